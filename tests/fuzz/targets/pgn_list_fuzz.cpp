// The selection list of a PGN text.
#include "game/pgn/pgn_game_list.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game::PGNGameList(platform::SplitTextLines(fuzz::AsText(data, size)));
  return 0;
}
