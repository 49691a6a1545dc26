// The About box's three animations without the window: the icon's slide, the title
// panel's colour cycle and the caption's rotation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamewindow {

// The slide in n = moveSpeed div 2 + 4 moves: the waits in milliseconds between them,
// longest at both ends (n = 7: 18 14 12 12 14 18).
int SlideMoves(int moveSpeed);
std::vector<int> SlideWaits(int moveSpeed);
// The icon's left edge at move i of n from a to b.
int SlideLeft(int a, int b, int i, int n);
// The new left edge: random(range) + 8 with range = dialog width - icon width - 16; the
// random source gets the range and returns 0 .. range - 1.
int SlideTarget(int dialogWidth, int imageWidth, std::int32_t (*random)(std::int32_t));

struct TRgb {
  int R, G, B;
  bool operator==(const TRgb& o) const { return R == o.R && G == o.G && B == o.B; }
};
inline constexpr int kColourPhases = 13;
inline constexpr int kColourSteps = 8;
// The 104 colours of the cycle from the panel's colour, each part within 0..255; the last
// is the starting colour.
std::vector<TRgb> ColourCycle(TRgb start);

// The caption after step i of its rotation: the characters after position i, then the
// first i characters; step length(s) gives s again.
std::string RotatedCaption(const std::string& s, std::size_t i);

} // namespace gamewindow
