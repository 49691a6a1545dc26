// The selection list of a PGN library as the window makes it: the file read into the
// game text store, its games found and listed once per text. The games lie in order
// inside the text with no tag line in their move text; reading game by game finds as
// many games at the same lines; each summary comes from its game's own lines; and a
// second reading of the file lists the same.
#include <cstdio>
#include <cstdlib>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"
#include "settings/strings/text_functions.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

using Lines = std::vector<std::string>;

void Check(bool ok, const char* what, std::size_t game) {
  if (ok) return;
  std::fprintf(stderr, "game %zu: %s\n", game, what);
  std::abort();
}

bool SameSpan(const game::TPgnGameSpan& a, const game::TPgnGameSpan& b) {
  return a.TagBegin == b.TagBegin && a.TagEnd == b.TagEnd && a.End == b.End;
}

bool IsNeutralLine(const std::string& raw) {
  return (!raw.empty() && raw.front() == '%') || settings::TrimBoth(raw).empty();
}

// The summary without its "n. " number.
std::string Summary(const std::string& item) { return item.substr(item.find(". ") + 2); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  const std::string file = (drives.Drives() / "LIB.PGN").string();
  platform::WriteFileAtomic(file, fuzz::AsText(data, size));
  game::GameTextStore store;
  Check(store.OpenGameText(file), "the file cannot be read", 0);
  game::PgnGameIndex index;
  index.Update(store);
  const Lines& lines = store.Lines();
  const std::vector<game::TPgnGameSpan>& games = index.Games();
  const Lines& list = index.List();
  Check(list.size() == games.size(), "the list and the games differ in number", games.size());

  const std::size_t firstGame = games.empty() ? lines.size() : games.front().TagBegin;
  for (std::size_t i = 0; i < firstGame; ++i)
    Check(!game::IsPGNTagLine(lines[i]), "a tag line before the first game", 0);
  for (std::size_t k = 0; k < games.size(); ++k) {
    const game::TPgnGameSpan& g = games[k];
    Check(g.TagBegin < g.TagEnd && g.TagEnd <= g.End && g.End <= lines.size(), "lines out of order or outside the file",
          k);
    Check(k + 1 < games.size() ? g.End == games[k + 1].TagBegin : g.End == lines.size(), "a gap between games", k);
    Check(game::IsPGNTagLine(lines[g.TagBegin]), "a game that begins with no tag line", k);
    for (std::size_t i = g.TagBegin; i < g.TagEnd; ++i)
      Check(game::IsPGNTagLine(lines[i]) || IsNeutralLine(lines[i]), "move text among the tags", k);
    for (std::size_t i = g.TagEnd; i < g.End; ++i)
      Check(!game::IsPGNTagLine(lines[i]), "a tag line in the move text", k);
    Check(list[k].rfind(std::to_string(k + 1) + ". ", 0) == 0, "a list item without its number", k);

    const game::TPgnGameTags tags = game::ReadPGNTags(lines, int(k));
    Check(tags.Found && SameSpan(tags.Span, g), "the tag pass finds another game", k);

    // The game alone is one game with the same summary.
    const Lines own(lines.begin() + std::ptrdiff_t(g.TagBegin), lines.begin() + std::ptrdiff_t(g.End));
    const std::vector<game::TPgnGameSpan> alone = game::PGNGameSpans(own);
    Check(alone.size() == 1 && SameSpan(alone[0], {0, g.TagEnd - g.TagBegin, g.End - g.TagBegin}),
          "the game read alone has other bounds", k);
    Check(Summary(game::PGNGameList(own, alone)[0]) == Summary(list[k]), "the game read alone has another summary", k);
  }
  Check(!game::ReadPGNTags(lines, int(games.size())).Found, "the tag pass finds a game past the list", games.size());

  game::GameTextStore again;
  Check(again.OpenGameText(file), "the file cannot be read again", 0);
  Check(again.Lines() == lines && game::PGNGameList(again.Lines()) == list, "a second reading lists otherwise", 0);
  return 0;
}
