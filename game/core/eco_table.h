// The openings table (eco.dat): lines "move key,ECO code,name", the key being the
// opening's moves in the bare key notation. The lookup finds the opening of a game by
// the longest key its moves begin with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/move_history.h"

namespace game {

struct TEcoFields {
  std::string Key;  // before the first comma (the whole line when it has none)
  std::string Code; // between the first and second comma, leading blanks dropped
  std::string Name; // the rest, commas included, leading blanks dropped
};

TEcoFields SplitEcoLine(std::string_view line);

// The table's lines as the file holds them: every line that is not empty, unsorted.
std::vector<std::string> EcoTableLines(std::string_view fileText);

// The table's lines in the order every list of it is kept: ascending, ignoring case.
void SortEcoLines(std::vector<std::string>& lines);

// The key length of line when text begins with its key (ignoring case), else 0.
int16_t MatchEcoKey(std::string_view text, std::string_view line);

// The plies firstPly..lastPly of the game in the bare key notation, each followed by a
// blank (the ply lastPly itself has no entry, so its text is empty).
std::string EcoGameText(const MoveHistory& history, int firstPly, int lastPly);

// The best line of the sorted table for the game text: the longest key that the text
// begins with, the first in order among equal lengths; true and eco and name set (cut
// to their maximum lengths) when one matched, otherwise both left as they are.
bool FindEco(const std::vector<std::string>& sortedLines, std::string_view gameText, std::string& eco,
             int ecoMax, std::string& name, int nameMax);

} // namespace game
