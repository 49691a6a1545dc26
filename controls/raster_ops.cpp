/*
 * Draws images with raster operation codes by mapping each code to a QPainter composition mode.
 * drawImageRop first brings the source to the target's size and to opaque 32-bit pixels, then
 * paints it under the mode that findMode returns. The same table answers isSupportedRasterOp, so a
 * code added there becomes both supported and drawable. The numbered copy modes use a separate
 * table with its own order.
 */
#include "controls/raster_ops.h"

#include <array>

namespace orv {
namespace {

struct RopMode {
    TRasterOp rop;
    QPainter::CompositionMode mode;
};

// MERGECOPY has no mode of its own: its source is prepared first and then copied.
constexpr std::array<RopMode, 12> kModes = {{
    {SRCCOPY, QPainter::CompositionMode_Source},
    {SRCPAINT, QPainter::RasterOp_SourceOrDestination},
    {SRCAND, QPainter::RasterOp_SourceAndDestination},
    {SRCINVERT, QPainter::RasterOp_SourceXorDestination},
    {SRCERASE, QPainter::RasterOp_SourceAndNotDestination},
    {NOTSRCCOPY, QPainter::RasterOp_NotSource},
    {NOTSRCERASE, QPainter::RasterOp_NotSourceAndNotDestination},
    {MERGECOPY, QPainter::CompositionMode_Source},
    {MERGEPAINT, QPainter::RasterOp_NotSourceOrDestination},
    {DSTINVERT, QPainter::RasterOp_NotDestination},
    {BLACKNESS, QPainter::RasterOp_ClearDestination},
    {WHITENESS, QPainter::RasterOp_SetDestination},
}};

// Number n is stored at index n - 1, so the order here is fixed by the numbering.
constexpr std::array<TRasterOp, 9> kNumbered = {
    SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, SRCERASE, NOTSRCERASE, MERGEPAINT, MERGECOPY,
};

const RopMode* findMode(TRasterOp rop)
{
    for (const RopMode& m : kModes)
        if (m.rop == rop)
            return &m;
    return nullptr;
}

}  // namespace

bool isSupportedRasterOp(TRasterOp rop)
{
    return findMode(rop) != nullptr;
}

std::optional<TRasterOp> rasterOpOfNumber(int number)
{
    if (number < 1 || number > static_cast<int>(kNumbered.size()))
        return std::nullopt;
    return kNumbered[static_cast<std::size_t>(number - 1)];
}

void drawImageRop(QPainter& painter, const QRect& target, const QImage& src, TRasterOp rop,
                  const QColor& brush)
{
    if (src.isNull() || target.isEmpty())
        return;
    const RopMode* mode = findMode(rop);
    // SRCCOPY is in the table, so mode is not null from here on.
    if (!mode)
        mode = findMode(SRCCOPY);

    QImage img = src.size() == target.size() ? src : src.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // RGB32 has no transparency, so source alpha plays no part in the operation.
    img = img.convertToFormat(QImage::Format_RGB32);
    if (rop == MERGECOPY) {
        // Full alpha in the brush keeps the top byte of each pixel at FF: 0xFF8040C0 with a red
        // brush becomes 0xFF800000.
        const QRgb b = brush.rgb() | 0xFF000000u;
        for (int y = 0; y < img.height(); ++y) {
            // The non-const scanLine detaches the image, so the caller's src keeps its pixels even
            // if img still shares them.
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                line[x] &= b;
        }
    }
    // The composition mode belongs to the painter, so it is put back for the caller's later
    // drawing.
    painter.save();
    painter.setCompositionMode(mode->mode);
    painter.drawImage(target.topLeft(), img);
    painter.restore();
}

}  // namespace orv
