// The selection list of a PGN text: one summary line per game.
#pragma once

#include <string>
#include <vector>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_bounds.h"

namespace game {

// One line per game (PGNGameSpans), in file order, so that list index i is game i of the
// tag pass: "n. " + event, then as they stand in the file " at " site, " in "/" on "
// date, " round " round, "; " white, " vs " black and " " result.
std::vector<std::string> PGNGameList(const std::vector<std::string>& lines, const std::vector<TPgnGameSpan>& games);
std::vector<std::string> PGNGameList(const std::vector<std::string>& lines);

// The games of a store's text and their list, made again only when the text changed: a
// library kept open lists its games once however many of them are loaded.
class PgnGameIndex {
public:
  void Update(const GameTextStore& store);
  const std::vector<TPgnGameSpan>& Games() const { return games_; }
  const std::vector<std::string>& List() const { return list_; }

private:
  uint64_t revision_ = 0;
  std::vector<TPgnGameSpan> games_;
  std::vector<std::string> list_;
};

} // namespace game
