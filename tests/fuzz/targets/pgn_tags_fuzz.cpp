// The tag pass of a PGN text, for the games of its selection list: list entry i must be
// the game the tag pass loads as game i, or the user gets another game than the one chosen.
#include <cstdio>
#include <cstdlib>

#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  const std::vector<std::string> list = game::PGNGameList(lines);
  std::size_t eventLines = 0;
  for (const std::string& line : lines) eventLines += game::IsPGNEventLine(line);
  if (list.size() != eventLines) {
    std::fprintf(stderr, "the list shows %zu games, the tag pass counts %zu\n", list.size(), eventLines);
    std::abort();
  }
  for (std::size_t i = 0; i <= list.size() && i < 64; ++i) {
    const game::TPgnGameTags tags = game::ReadPGNTags(lines, int(i));
    if (tags.Found != (i < list.size())) {
      std::fprintf(stderr, "game %zu of %zu: the tag pass found %d\n", i, list.size(), tags.Found);
      std::abort();
    }
  }
  game::ReadPGNTags(lines, -1);
  for (const std::string& line : lines)
    if (game::IsPGNResultToken(line)) game::ResultTokenIsPly(line, 0);
  return 0;
}
