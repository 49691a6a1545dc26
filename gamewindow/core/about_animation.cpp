/*
 * Works out positions, pauses, colours and text for animations from the arguments alone, keeping
 * nothing between calls. SlideMoves gives the number of moves that SlideWaits builds its pauses
 * on; SlideLeft takes that number as n, and the two must agree for pauses and positions to match.
 */
#include "gamewindow/core/about_animation.h"

#include <algorithm>

namespace gamewindow {

// The clamp keeps the result within 4..36, so a slide has at least one pause.
int SlideMoves(int moveSpeed) { return std::clamp(moveSpeed, 0, 64) / 2 + 4; }

std::vector<int> SlideWaits(int moveSpeed) {
  const int n = SlideMoves(moveSpeed);
  std::vector<int> waits;
  for (int i = 1; i < n; ++i) waits.push_back(((n - i) * (n - i) + i * i) / 2);
  return waits;
}

// Multiplying before dividing makes i = n land exactly on b.
int SlideLeft(int a, int b, int i, int n) { return n > 0 ? a + (b - a) * i / n : b; }

int SlideTarget(int dialogWidth, int imageWidth, std::int32_t (*random)(std::int32_t)) {
  // The 16 leaves at least 8 pixels free on either side; without room or a random source the
  // result is 8.
  const std::int32_t range = dialogWidth - imageWidth - 16;
  return (range > 0 && random ? random(range) : 0) + 8;
}

std::vector<TRgb> ColourCycle(TRgb start) {
  struct Phase {
    int dr, dg, db; // per step 1 to 7
    TRgb target;    // step 8
  };
  const int r0 = start.R, g0 = start.G, b0 = start.B;
  const Phase kPhases[7] = {
      {-(r0 / 8), -(g0 >> 3), (b0 >> 3) ^ 31, {0, 0, 255}},
      {0, 32, 0, {0, 255, 255}},
      {0, 0, -32, {0, 255, 0}},
      {32, 0, 0, {255, 255, 0}},
      {0, -32, 0, {255, 0, 0}},
      {0, 0, 32, {255, 0, 255}},
      {-((255 - r0) >> 3), g0 >> 3, -((b0 >> 3) ^ 31), start},
  };
  std::vector<TRgb> colours;
  TRgb c = start;
  for (int phase = 1; phase <= kColourPhases; ++phase) {
    for (int step = 1; step <= kColourSteps; ++step) {
      if (phase % 2 == 1) {
        // Odd phases 1 to 13 pick entries 0 to 6; even phases repeat the colour reached. Step 8
        // sets the target itself, since seven steps of 32 reach only 224.
        const Phase& p = kPhases[phase / 2];
        if (step < kColourSteps) {
          c.R += p.dr;
          c.G += p.dg;
          c.B += p.db;
        } else {
          c = p.target;
        }
      }
      colours.push_back({std::clamp(c.R, 0, 255), std::clamp(c.G, 0, 255), std::clamp(c.B, 0, 255)});
    }
  }
  return colours;
}

std::string RotatedCaption(const std::string& s, std::size_t i) {
  if (s.empty()) return s;
  // The empty text has returned already, as this would divide by zero.
  i %= s.size();
  return s.substr(i) + s.substr(0, i);
}

} // namespace gamewindow
