/*
 * Works out positions, gradient colours and the window frame from plain numbers, keeping nothing
 * between calls. WindowFrame puts both axes through PlacePercent, and the band functions split a
 * height into strips and colour each one.
 */
#include "installer/window/window_geometry.h"

#include <algorithm>

#include "installer/core/main_window.h"

TPlacement PlacePercent(int32_t offset, int32_t percent, int32_t size, int32_t sizePercent,
                        int32_t ownSize, int32_t room) {
    // 64 bits inside, so that no script number overflows; results as 16-bit coordinates.
    int64_t s = (size == 0 && sizePercent == 0) ? ownSize
                                                : int64_t(size) + int64_t(room) * sizePercent / 100;
    // The percent shares out the free room: 0 is the near edge, 100 the far one. An element 100
    // wide in a room of 640 with offset 10 and 50 percent lands at 10 + 50 * 540 / 100 = 280.
    int64_t p = int64_t(offset) + int64_t(percent) * (int64_t(room) - s) / 100;
    // Keeps the low 16 bits and reads them as signed, so 40000 becomes -25536.
    return {int16_t(uint16_t(uint64_t(p))), int16_t(uint16_t(uint64_t(s)))};
}

uint32_t GradientBandColour(int band, uint32_t colour1, uint32_t colour2, int32_t curve) {
    if (band <= 0) return colour1 & 0x00FFFFFF;
    const int32_t i = band;
    // Each turn shrinks h until it stays put (at the latest after 255 turns), so the
    // turns stop there: every further one would leave it as it is.
    const int64_t turns = curve < 0 ? -int64_t(curve) : int64_t(curve);
    uint32_t out = 0;
    for (int b = 0; b < 3; ++b) {
        const int32_t p = int32_t((colour1 >> (8 * b)) & 0xFF);
        const int32_t q = int32_t((colour2 >> (8 * b)) & 0xFF);
        int32_t byte;
        if (curve >= 0) {
            int32_t h = (q - p) * i / 127;
            for (int64_t t = 0; t < turns; ++t) {
                // Scales h by (i + 127) / 254, which holds the colour near colour1 for longer.
                // From 0 to 200 at band 64, h starts at 100 and one turn makes it 191 * 100 / 127
                // / 2 = 75.
                const int32_t next = ((i + 127) * h / 127) / 2;
                if (next == h) break;
                h = next;
            }
            byte = p + h;
        } else {
            // A negative curve shrinks the distance to colour2 instead: in the same example h goes
            // from 99 to 74, giving 200 - 74 = 126.
            int32_t h = (127 - i) * (q - p) / 127;
            for (int64_t t = 0; t < turns; ++t) {
                const int32_t next = ((254 - i) * h / 127) / 2;
                if (next == h) break;
                h = next;
            }
            byte = q - h;
        }
        out |= uint32_t(byte & 0xFF) << (8 * b);
    }
    return out;
}

// Band 128 gives the height itself, so the bands meet without gaps.
int GradientBandTop(int band, int height) { return int(int64_t(height) * band / kGradientBands); }

TWindowFrame WindowFrame(const TMainWindow1& w, int screenWidth, int screenHeight) {
    const auto& n = w.WindowNumbers;
    TWindowFrame f;
    const int32_t b = n[1];
    // Border 2, for example, gives a fixed frame with system menu and minimise box but no maximise
    // box.
    if (b <= 3) {
        f.Border = f.SystemMenu = true;
        f.Sizeable = b <= 0;
        f.MinimiseBox = b <= 2;
        f.MaximiseBox = b <= 1;
    }
    f.Maximised = n[0] != 0;
    if (!f.Maximised) {
        // No own size exists here, so size and percent both 0 give a width of 0.
        const TPlacement x = PlacePercent(n[2], n[4], n[6], n[8], 0, screenWidth);
        const TPlacement y = PlacePercent(n[3], n[5], n[7], n[9], 0, screenHeight);
        f.Left = x.Position;
        f.Width = x.Size;
        f.Top = y.Position;
        f.Height = y.Size;
    }
    return f;
}
