// The arithmetic of the installer window: placing an element by offset and percent,
// the 128-band background gradient, and the button menu for a state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TMainWindow1;

struct TPlacement {
    int16_t Position = 0;
    int16_t Size = 0;
};

// offset a, position percent b, size c, size percent d, own size e, room f. When c and
// d are both 0 the size is e, otherwise c + f * d / 100; the position is
// a + b * (f - size) / 100.
TPlacement PlacePercent(int32_t offset, int32_t percent, int32_t size, int32_t sizePercent,
                        int32_t ownSize, int32_t room);

inline constexpr int kGradientBands = 128;

// The colour (0x00BBGGRR) of gradient band 0..127 between colour1 at the top and
// colour2 at the bottom, bent by curve.
uint32_t GradientBandColour(int band, uint32_t colour1, uint32_t colour2, int32_t curve);
// The first row of band i in a client area of the height.
int GradientBandTop(int band, int height);

// One menu button as laid out.
struct TMenuButton {
    int Tag = 0;                // 1..10
    std::string Caption;
    std::string Description;    // macros expanded
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int LabelLeft = 0, LabelTop = 0;
    bool Default = false;
};

// The buttons offered in the window's state, in their order down the window.
std::vector<TMenuButton> BuildMenu(TMainWindow1& w);

// The tag of the visible button whose key is the first character of w.Function, that
// character taken off; 0 (and Function unchanged) when no visible button has it.
int TakeFunctionKey(TMainWindow1& w, const std::vector<int>& visibleTags);

// The window's bounds from the WINDOW numbers against the screen (a normal window) and
// its border: 0 sizeable, 1 to 3 single, 4 or more none; the icons offered.
struct TWindowFrame {
    bool Maximised = true;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Border = false;
    bool Sizeable = false;
    bool SystemMenu = false;
    bool MinimiseBox = false;
    bool MaximiseBox = false;
};
TWindowFrame WindowFrame(const TMainWindow1& w, int screenWidth, int screenHeight);
