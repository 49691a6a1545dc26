/*
 * Builds one numbered summary per game from the tag lines of a PGN text. An Event tag closes the
 * summary before it and opens the next, and the tags that follow append their parts in file order.
 */
#include "game/pgn/pgn_game_list.h"

#include "game/core/game_text_store.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

std::string DatePart(const std::string& date) {
  if (date.size() >= 10 && date.compare(4, 6, ".??.??") == 0) return " in " + date.substr(0, 4);
  if (date.size() >= 10 && date.compare(7, 3, ".??") == 0) return " in " + date.substr(0, 7);
  return " on " + date;
}

} // namespace

std::vector<std::string> PGNGameList(const std::vector<std::string>& lines) {
  std::vector<std::string> list;
  std::string summary;
  bool inGame = false;
  // The number is the list size plus one; before the first Event tag there is nothing to add.
  auto flush = [&] {
    if (inGame) list.push_back(std::to_string(list.size() + 1) + ". " + summary);
  };
  for (const std::string& raw : lines) {
    const std::string line = settings::TrimBoth(raw);
    if (line.empty() || line.front() != '[' || line.back() != ']') continue;
    if (settings::IsTagLine(line, "Event")) {
      flush();
      inGame = true;
      summary = PGNTagLineValue(line);
      continue;
    }
    if (!inGame) continue;
    const std::string v = PGNTagLineValue(line);
    if (settings::IsTagLine(line, "Site")) {
      if (v != "?") summary += " at " + v;
    } else if (settings::IsTagLine(line, "Date")) {
      summary += DatePart(v);
    } else if (settings::IsTagLine(line, "Round")) {
      if (v != "?" && v != "-") summary += " round " + v;
    } else if (settings::IsTagLine(line, "White")) {
      summary += "; " + v;
    } else if (settings::IsTagLine(line, "Black")) {
      summary += " vs " + v;
    } else if (settings::IsTagLine(line, "Result")) {
      summary += " " + v;
    }
  }
  // No Event tag follows the last game, so its summary is added here.
  flush();
  return list;
}

} // namespace game
