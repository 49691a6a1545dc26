/*
 * Turns the text of an openings table into sorted lines and finds the line whose key is the
 * longest start of a game's moves. The path runs from EcoTableLines through SortEcoLines to
 * FindEco, which also takes the moves as text from EcoGameText. FindEco measures lines with
 * MatchEcoKey and splits just the winner with SplitEcoLine. It leaves its loop early by comparing
 * order, so it must be given sorted lines.
 */
#include "game/core/eco_table.h"

#include <algorithm>

#include "game/core/move_text.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace game {

TEcoFields SplitEcoLine(std::string_view line) {
  TEcoFields fields;
  const std::size_t first = line.find(',');
  fields.Key = std::string(line.substr(0, first));
  if (first == std::string_view::npos) return fields;
  const std::string_view rest = line.substr(first + 1);
  // Only two commas divide the line: "e2e4,C20,Pawn, Open" gives Code "C20" and Name "Pawn, Open".
  const std::size_t second = rest.find(',');
  fields.Code = settings::TrimLeft(rest.substr(0, second));
  if (second != std::string_view::npos) fields.Name = settings::TrimLeft(rest.substr(second + 1));
  return fields;
}

std::vector<std::string> EcoTableLines(std::string_view fileText) {
  std::vector<std::string> lines;
  for (std::string& line : platform::SplitLines(fileText))
    if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void SortEcoLines(std::vector<std::string>& lines) {
  // Stable, so lines that differ in case alone keep the order they came in.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return platform::CompareIgnoreCase(a, b) < 0;
  });
}

int16_t MatchEcoKey(std::string_view text, std::string_view line) {
  const std::string_view key = line.substr(0, line.find(','));
  if (key.empty() || text.size() < key.size()) return 0;
  // The cap keeps the length within int16_t, whose largest value is 32767.
  return platform::EqualsIgnoreCase(text.substr(0, key.size()), key) ? int16_t(std::min<std::size_t>(key.size(), 32767))
                                                                      : int16_t(0);
}

std::string EcoGameText(const MoveHistory& history, int firstPly, int lastPly) {
  const TLetters letters;
  std::string text;
  for (int ply = firstPly; ply < lastPly; ++ply) {
    text += PlyMoveText(letters, nsBareKey, ply, history, firstPly, "");
    text += ' ';
  }
  return text;
}

bool FindEco(const std::vector<std::string>& sortedLines, std::string_view gameText, std::string& eco,
             int ecoMax, std::string& name, int nameMax) {
  const std::string* best = nullptr;
  int longest = 0;
  const std::string_view head = gameText.substr(0, 4);
  for (const std::string& line : sortedLines) {
    const int n = MatchEcoKey(gameText, line);
    if (n > longest) {
      best = &line;
      longest = n;
    } else if (platform::CompareIgnoreCase(head, std::string_view(line).substr(0, 4)) < 0) {
      break; // the sorted list holds no further candidates
    }
  }
  if (!best) return false;
  const TEcoFields fields = SplitEcoLine(*best);
  // A negative limit counts as 0; cast to size_t directly it would become a huge length and cut
  // nothing.
  eco = fields.Code.substr(0, std::size_t(std::max(ecoMax, 0)));
  name = fields.Name.substr(0, std::size_t(std::max(nameMax, 0)));
  return true;
}

} // namespace game
