// The tag pass of a PGN text, for the games of its selection list: list entry i must be
// the game the tag pass loads as game i, or the user gets another game than the one chosen.
#include <cstdio>
#include <cstdlib>

#include "game/pgn/pgn_game_bounds.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  const std::vector<game::TPgnGameSpan> games = game::PGNGameSpans(lines);
  const std::vector<std::string> list = game::PGNGameList(lines);
  if (list.size() != games.size()) {
    std::fprintf(stderr, "the list shows %zu games, the tag pass counts %zu\n", list.size(), games.size());
    std::abort();
  }
  std::size_t previousEnd = 0;
  for (std::size_t i = 0; i <= games.size() && i < 64; ++i) {
    const game::TPgnGameTags tags = game::ReadPGNTags(lines, int(i));
    if (tags.Found != (i < games.size())) {
      std::fprintf(stderr, "game %zu of %zu: the tag pass found %d\n", i, games.size(), tags.Found);
      std::abort();
    }
    if (!tags.Found) break;
    const game::TPgnGameSpan& span = tags.Span;
    // Games follow each other without overlapping, each inside the text.
    if (span.TagBegin < previousEnd || span.TagBegin > span.TagEnd || span.TagEnd > span.End ||
        span.End > lines.size()) {
      std::fprintf(stderr, "game %zu spans %zu %zu %zu\n", i, span.TagBegin, span.TagEnd, span.End);
      std::abort();
    }
    previousEnd = span.End;
  }
  game::ReadPGNTags(lines, -1);
  for (const std::string& line : lines)
    if (game::IsPGNResultToken(line)) game::ResultTokenIsPly(line, 0);
  return 0;
}
