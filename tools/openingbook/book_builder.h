// Builds the opening-library tree from lines of move indices.
#pragma once

#include <cstdint>
#include <vector>

struct TBookOptions {
  // White's first moves in their order (indices in the start position); `FirstChoices`
  // of them may be chosen, the rest are only followed.
  std::vector<int> RootMoves;
  int FirstChoices = 0;
  // Deeper down a continuation is rare (after the separator) when fewer lines pass
  // through it than 1/RareDivisor of its most common sibling.
  int RareDivisor = 4;
  // Plies kept of every line; 0 = all.
  int MaxPlies = 0;
};

// Lines that do not begin with one of the root moves are left out. Indices of 63 or
// more cannot be stored; a line ends before such a move.
std::vector<uint8_t> BuildBookTree(const std::vector<std::vector<int>>& lines, const TBookOptions& options);
