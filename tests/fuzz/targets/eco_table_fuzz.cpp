// The openings table eco.dat as the program reads it: its lines into the openings list,
// sorted and searched as the dialog does, the lookup of a game's opening, and a chosen
// opening's moves played onto the board. The input is the file, optionally followed by
// a line "--8<--" and the dialog actions: digits 0 to 2 sort by that column, any other
// character is typed into the grid (8 is Backspace), and "!" plays the selected line.
//
// Every sort shows each line once; the same column again shows the rows reversed; the
// lookup, which stops early in the sorted table, finds what a scan of every line finds.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/core/eco_table.h"
#include "gamewindow/core/openings_list.h"
#include "platform/path_text.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

using Lines = std::vector<std::string>;

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: \"%s\"\n", what, detail.c_str());
  std::abort();
}

std::vector<int> Rows(const gamewindow::TOpeningsList& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.Count(); ++row) rows.push_back(list.LineOfRow(row));
  if (list.LineOfRow(list.Count()) != -1 || list.LineOfRow(-1) != -1)
    Fail("a row beyond the openings shows a line", "");
  std::vector<bool> seen(rows.size());
  for (const int line : rows) {
    if (line < 0 || line >= int(rows.size()) || seen[std::size_t(line)]) Fail("a sort shows a line twice or never", "");
    seen[std::size_t(line)] = true;
  }
  return rows;
}

// The game texts a game can have that begin like a key: its leading moves in the bare
// key notation (four characters each), each followed by a blank.
std::string GameTextOf(const std::string& key) {
  std::string text;
  std::size_t at = 0;
  while (at + 4 <= key.size()) {
    const std::string_view word = std::string_view(key).substr(at, 4);
    if (!(word[0] >= 'a' && word[0] <= 'h' && word[1] >= '1' && word[1] <= '8' && word[2] >= 'a' && word[2] <= 'h' &&
          word[3] >= '1' && word[3] <= '8'))
      break;
    text += word;
    text += ' ';
    at += 4;
    if (at < key.size() && key[at] != ' ') break;
    ++at;
  }
  return text;
}

// The lookup by a scan of every line: the longest key, the first in order among equals.
const std::string* ScanEco(const Lines& lines, std::string_view text) {
  const std::string* best = nullptr;
  int longest = 0;
  for (const std::string& line : lines) {
    const int n = game::MatchEcoKey(text, line);
    if (n > longest) {
      best = &line;
      longest = n;
    }
  }
  return best;
}

void CheckLookup(const Lines& lines, const std::string& text) {
  constexpr int kEcoMax = 8, kNameMax = 255;
  std::string eco = "?", name = "?";
  const bool found = game::FindEco(lines, text, eco, kEcoMax, name, kNameMax);
  const std::string* best = ScanEco(lines, text);
  if (found != (best != nullptr)) Fail("the lookup and a scan disagree on a match for", text);
  if (!best) return;
  const game::TEcoFields fields = game::SplitEcoLine(*best);
  if (eco != fields.Code.substr(0, kEcoMax) || name != fields.Name.substr(0, kNameMax))
    Fail("the lookup finds another line than a scan for", text);
}

void PlayLine(const std::string& line) {
  fuzz::FuzzGame game;
  if (!game.Start()) return;
  std::string key = game::SplitEcoLine(line).Key;
  for (std::size_t at = 0; at < key.size() && !game.GameOver();) {
    const std::size_t blank = std::min(key.find(' ', at), key.size());
    if (blank > at && !game.EnterMove(key.substr(at, blank - at))) break;
    at = blank + 1;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 2);
  const Lines fileLines = game::EcoTableLines(parts[0]);
  gamewindow::TOpeningsList list;
  list.Load(fileLines);
  const Lines& lines = list.Lines();
  if (lines.size() != fileLines.size() || list.Count() != int(lines.size())) Fail("lines lost on loading", parts[0]);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (platform::CompareIgnoreCase(lines[i - 1], lines[i]) > 0) Fail("the table is not sorted at", lines[i]);
  Rows(list);

  // Every key's own game text and that text with one more move; the empty game.
  CheckLookup(lines, "");
  for (std::size_t i = 0; i < lines.size() && i < 64; ++i) {
    const std::string text = GameTextOf(game::SplitEcoLine(lines[i]).Key);
    CheckLookup(lines, text);
    CheckLookup(lines, text + "e2e4 ");
  }

  const std::string actions = parts.size() > 1 ? parts[1] : "1120si\b";
  int selected = 0;
  int played = 0;
  for (const char c : actions.substr(0, 64)) {
    if (c >= '0' && c <= '2') {
      const bool same = c - '0' == list.SortColumn();
      const std::vector<int> before = Rows(list);
      const bool reversed = list.Reversed();
      list.SortList(c - '0');
      const std::vector<int> after = Rows(list);
      if (same) {
        if (list.Reversed() == reversed) Fail("the same column again does not reverse", actions);
        for (std::size_t r = 0; r < after.size(); ++r)
          if (after[r] != before[before.size() - 1 - r]) Fail("the reversed rows are not the rows reversed", actions);
      }
    } else if (c == '!') {
      if (played++ < 2 && list.LineOfRow(selected) >= 0) PlayLine(lines[std::size_t(list.LineOfRow(selected))]);
    } else {
      const int row = list.KeyPress(c);
      if (row < -1 || row >= list.Count()) Fail("a search selects a row beyond the openings", actions);
      if (row >= 0) selected = row;
    }
  }
  return 0;
}
