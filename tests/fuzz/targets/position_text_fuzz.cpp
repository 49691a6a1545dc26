// The older program's position text ("WHITE TO PLAY" and piece lines), set up in the engine.
#include "engine/engine_api.h"
#include "game/oldformats/vintor_position.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  const game::TVintorPosition position = game::ReadVintorPosition(lines, game::TLetters{});
  for (int bad : position.BadLines)
    if (bad < 0 || bad >= int(lines.size())) std::abort();
  fuzz::FuzzGame game;
  if (game.Start(&position.Board, nullptr, position.FirstPly)) game.EnterMove("e4");
  return 0;
}
