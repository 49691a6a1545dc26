// A FEN record read into a start position, the engine set up at it, and the position
// written back as FEN and EPD. The FEN written reads back to the same start ply, and
// the engine set up from it writes the same FEN again.
#include <cstdio>
#include <cstdlib>

#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& fen) {
  std::fprintf(stderr, "%s: \"%s\"\n", what, fen.c_str());
  std::abort();
}

// The FEN of the engine's position as a game saved there writes it.
std::string EngineFEN(int firstPly) {
  TBoard board{};
  TPositionInfo info{};
  EngineGetBoard(board);
  EngineGetPositionInfo(info);
  return game::BoardStartFEN(board, info, firstPly, game::TLetters{});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  game::TFenPosition position;
  game::FENBoard(text, game::TLetters{}, position);
  if (position.FirstPly < 0 || position.FirstPly > 2 * game::kMaxFenMoveNumber) std::abort();
  fuzz::FuzzGame game;
  if (!game.Start(&position.Board, &position.Info, position.FirstPly)) return 0;
  const std::string saved = EngineFEN(position.FirstPly);
  {
    TBoard board{};
    TPositionInfo info{};
    EngineGetBoard(board);
    EngineGetPositionInfo(info);
    game::BoardEPD(board, info, position.FirstPly, game::TLetters{}, game::TEpdExtras{text, text, text, text, 4});
  }

  game::TFenPosition again;
  if (!game::FENBoard(saved, game::TLetters{}, again)) Fail("the move number written does not read back", saved);
  if (again.FirstPly != position.FirstPly) Fail("the start ply written reads back otherwise", saved);
  fuzz::FuzzGame second;
  if (!second.Start(&again.Board, &again.Info, again.FirstPly)) Fail("the engine refuses the FEN written", saved);
  if (EngineFEN(again.FirstPly) != saved) Fail("the FEN written, read and written again, changes", saved);
  second.EnterMove("e4");
  return 0;
}
