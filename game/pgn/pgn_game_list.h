// The selection list of a PGN text: one summary line per game.
#pragma once

#include <string>
#include <vector>

#include "game/pgn/pgn_game_bounds.h"

namespace game {

// One line per game (PGNGameSpans), in file order, so that list index i is game i of the
// tag pass: "n. " + event, then as they stand in the file " at " site, " in "/" on "
// date, " round " round, "; " white, " vs " black and " " result.
std::vector<std::string> PGNGameList(const std::vector<std::string>& lines, const std::vector<TPgnGameSpan>& games);
std::vector<std::string> PGNGameList(const std::vector<std::string>& lines);

} // namespace game
