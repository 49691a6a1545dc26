// A FEN record read into a start position, the engine set up at it, and the position
// written back as FEN and EPD.
#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  game::TFenPosition position;
  game::FENBoard(text, game::TLetters{}, position);
  if (position.FirstPly < 0 || position.FirstPly > 2 * game::kMaxFenMoveNumber) std::abort();
  fuzz::FuzzGame game;
  if (!game.Start(&position.Board, &position.Info, position.FirstPly)) return 0;
  TBoard board{};
  TPositionInfo info{};
  EngineGetBoard(board);
  EngineGetPositionInfo(info);
  game::BoardStartFEN(board, info, position.FirstPly, game::TLetters{});
  game::BoardEPD(board, info, position.FirstPly, game::TLetters{}, game::TEpdExtras{text, text, text, text, 4});
  game.EnterMove("e4");
  return 0;
}
