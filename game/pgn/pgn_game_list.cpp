/*
 * Turns game spans into the numbered summary lines a game is picked from. PGNGameList adds the
 * text of each tag it knows in the order of the file, except that the event comes first wherever
 * it stands. PgnGameIndex rebuilds the spans and the list together from one store, so that the
 * same index means the same game in both.
 */
#include "game/pgn/pgn_game_list.h"

#include "game/core/game_text_store.h"
#include "settings/strings/text_functions.h"
#include "platform/path_text.h"

namespace game {

namespace {

std::string DatePart(const std::string& date) {
  if (date.size() >= 10 && date.compare(4, 6, ".??.??") == 0) return " in " + date.substr(0, 4);
  if (date.size() >= 10 && date.compare(7, 3, ".??") == 0) return " in " + date.substr(0, 7);
  return " on " + date;
}

} // namespace

std::vector<std::string> PGNGameList(const std::vector<std::string>& lines, const std::vector<TPgnGameSpan>& games) {
  std::vector<std::string> list;
  list.reserve(games.size());
  for (const TPgnGameSpan& game : games) {
    std::string event, rest;
    for (std::size_t i = game.TagBegin; i < game.TagEnd; ++i) {
      const std::string line = settings::TrimBoth(lines[i]);
      const std::string name = PGNTagName(line);
      auto is = [&](const char* tag) { return platform::EqualsIgnoreCase(name, tag); };
      const std::string v = PGNTagLineValue(line);
      if (is("Event")) {
        event = v;
      } else if (is("Site")) {
        if (v != "?") rest += " at " + v;
      } else if (is("Date")) {
        rest += DatePart(v);
      } else if (is("Round")) {
        if (v != "?" && v != "-") rest += " round " + v;
      } else if (is("White")) {
        rest += "; " + v;
      } else if (is("Black")) {
        rest += " vs " + v;
      } else if (is("Result")) {
        rest += " " + v;
      }
    }
    list.push_back(std::to_string(list.size() + 1) + ". " + event + rest);
  }
  return list;
}

std::vector<std::string> PGNGameList(const std::vector<std::string>& lines) {
  return PGNGameList(lines, PGNGameSpans(lines));
}

void PgnGameIndex::Update(const GameTextStore& store) {
  // Revision 0 means never filled, so a store at revision 0 is read again on each call.
  if (revision_ != 0 && revision_ == store.Revision()) return;
  revision_ = store.Revision();
  games_ = PGNGameSpans(store.Lines());
  list_ = PGNGameList(store.Lines(), games_);
}

} // namespace game
