#pragma once

#include <cstdint>
#include <optional>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

// Block transfers with the raster operations of the original platform (its ternary codes),
// on top of QPainter's composition modes.

namespace orv {

using TRasterOp = std::uint32_t;

inline constexpr TRasterOp SRCCOPY = 0x00CC0020;      // S
inline constexpr TRasterOp SRCPAINT = 0x00EE0086;     // S or D
inline constexpr TRasterOp SRCAND = 0x008800C6;       // S and D
inline constexpr TRasterOp SRCINVERT = 0x00660046;    // S xor D
inline constexpr TRasterOp SRCERASE = 0x00440328;     // S and not D
inline constexpr TRasterOp NOTSRCCOPY = 0x00330008;   // not S
inline constexpr TRasterOp NOTSRCERASE = 0x001100A6;  // not (S or D)
inline constexpr TRasterOp MERGECOPY = 0x00C000CA;    // S and brush
inline constexpr TRasterOp MERGEPAINT = 0x00BB0226;   // not S or D
inline constexpr TRasterOp DSTINVERT = 0x00550009;    // not D
inline constexpr TRasterOp BLACKNESS = 0x00000042;
inline constexpr TRasterOp WHITENESS = 0x00FF0062;

// True for the operations drawImageRop performs as named.
bool isSupportedRasterOp(TRasterOp rop);

// The numbered copy modes of an installer script's picture: 1 SRCCOPY, 2 SRCAND,
// 3 SRCPAINT, 4 SRCINVERT, 5 NOTSRCCOPY, 6 SRCERASE, 7 NOTSRCERASE, 8 MERGEPAINT,
// 9 MERGECOPY; none for any other number.
std::optional<TRasterOp> rasterOpOfNumber(int number);

// Draws src over target (scaled to it by dropping or repeating pixels when the sizes
// differ) with the raster operation. MERGECOPY ANDs each source pixel with the brush
// colour. An unsupported code draws as SRCCOPY.
void drawImageRop(QPainter& painter, const QRect& target, const QImage& src, TRasterOp rop,
                  const QColor& brush = Qt::white);

}  // namespace orv
