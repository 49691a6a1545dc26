// The older program's position text ("*.CHS"): a side line "WHITE TO PLAY" or "BLACK TO
// PLAY" and one line per piece, colour and piece letter, a blank and the square (WK E1).
#pragma once

#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "game/core/vocabulary.h"

namespace game {

struct TVintorPosition {
  TBoard Board{};
  int FirstPly = 0;            // 1 when black moves first
  std::vector<int> BadLines;   // indexes of the lines that are neither side nor piece lines
};

TVintorPosition ReadVintorPosition(const std::vector<std::string>& lines, const TLetters& letters);

} // namespace game
