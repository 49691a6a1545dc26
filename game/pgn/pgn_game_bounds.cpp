/*
 * Splits the lines of a PGN text into games by finding runs of neighbouring tag lines. PGNTagName
 * decides what a tag line is; PGNGameSpans goes over the text once, reads each run whole and then
 * opens a new game or extends the last one. The spans are line indexes, so they hold only for the
 * lines they were made from.
 */
#include "game/pgn/pgn_game_bounds.h"

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace game {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// An escape line (a "%" in the first column) and an empty line are no part of a game's
// structure.
bool IsNeutralLine(const std::string& raw) {
  return (!raw.empty() && raw.front() == '%') || settings::TrimBoth(raw).empty();
}

} // namespace

std::string PGNTagName(std::string_view raw) {
  const std::string line = settings::TrimBoth(raw);
  if (line.size() < 3 || line.front() != '[' || line.back() != ']') return {};
  const char first = line[1];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return {};
  std::size_t end = 1;
  while (end < line.size() && IsNameChar(line[end])) ++end;
  // The closing "]" is no name character, so the scan stops there at the latest and line[end] is
  // in range. For [Event "x"] end is 6.
  const char after = line[end];
  if (!(settings::IsBlank(after) || after == '"' || end == line.size() - 1)) return {};
  return line.substr(1, end - 1);
}

bool IsPGNTagLine(std::string_view line) { return !PGNTagName(line).empty(); }

std::vector<TPgnGameSpan> PGNGameSpans(const std::vector<std::string>& lines) {
  std::vector<TPgnGameSpan> games;
  bool moveTextSince = false;
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string name = PGNTagName(lines[i]);
    if (name.empty()) {
      if (!IsNeutralLine(lines[i])) moveTextSince = true;
      ++i;
      continue;
    }
    const std::size_t runBegin = i;
    bool hasEvent = false;
    for (; i < lines.size(); ++i) {
      const std::string tag = PGNTagName(lines[i]);
      if (tag.empty()) break;
      hasEvent = hasEvent || platform::EqualsIgnoreCase(tag, "Event");
    }
    // An empty or escape line ends a run without setting moveTextSince, so tags after it without
    // an Event move TagEnd past it.
    if (games.empty() || hasEvent || moveTextSince) {
      if (!games.empty()) games.back().End = runBegin;
      games.push_back({runBegin, i, lines.size()});
    } else {
      games.back().TagEnd = i;
    }
    moveTextSince = false;
  }
  return games;
}

} // namespace game
