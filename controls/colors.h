#pragma once

#include <cstdint>

#include <QColor>

// Colours as the program stores them: 0x00BBGGRR, with negative values naming the colours
// of the system scheme (0x80000000 + index). This is the one place that turns them into Qt
// colours and back.

namespace orv {

using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// No colour (the see-through colour of an image that has none).
inline constexpr TColor clNone = -1;

// System scheme colours.
inline constexpr TColor systemColor(int index)
{
    return static_cast<TColor>(0x80000000u | static_cast<std::uint32_t>(index));
}
inline constexpr TColor clWindow = systemColor(5);
inline constexpr TColor clWindowText = systemColor(8);
inline constexpr TColor clBtnFace = systemColor(15);
inline constexpr TColor clBtnShadow = systemColor(16);
inline constexpr TColor clBtnText = systemColor(18);
inline constexpr TColor clBtnHighlight = systemColor(20);

// True for a plain 0x00BBGGRR colour (0 to 0x00FFFFFF).
inline constexpr bool isRgbColor(TColor c) { return c >= 0 && c <= 0x00FFFFFF; }

// A plain colour as it is; a system colour from the classic scheme; anything else (an
// unknown system index, the top byte of a palette reference) by its low 24 bits, or black
// when negative and unknown.
QColor toQColor(TColor c);

// The 0x00BBGGRR value of a Qt colour (alpha dropped).
TColor fromQColor(const QColor& c);

}  // namespace orv
