// The selection list of a PGN text: one summary line per game.
#pragma once

#include <string>
#include <vector>

namespace game {

// One line per Event tag line, in file order, so that list index i is the game the tag
// pass counts as i: "n. " + event, then as they stand in the file " at " site,
// " in "/" on " date, " round " round, "; " white, " vs " black and " " result. Lines
// are trimmed; tag lines before the first Event tag line are ignored.
std::vector<std::string> PGNGameList(const std::vector<std::string>& lines);

} // namespace game
