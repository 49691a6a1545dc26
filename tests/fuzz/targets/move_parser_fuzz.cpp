// A typed or loaded move read against one of a few positions (castling, en passant and
// promotions among their moves), in either notation first; a move the parser accepts
// must be one legal move, which the engine then plays.
#include "game/core/fen.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

constexpr const char* kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "8/2P3k1/8/8/8/8/1p4K1/8 b - - 0 60",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  const uint8_t choice = in.Byte();
  game::TFenPosition position;
  game::FENBoard(kPositions[choice % std::size(kPositions)], game::TLetters{}, position);
  fuzz::FuzzGame game;
  game.Descriptive = (choice >> 6) & 1;
  if (choice & 0x80) game.Letters.PieceChars = {' ', 'R', 'D', 'T', 'L', 'S', 'B'};
  if (!game.Start(&position.Board, &position.Info, position.FirstPly)) std::abort();
  std::string text(in.Rest());
  // Up to three moves, blank-separated, each read against the position the last one left.
  for (int i = 0; i < 3 && !text.empty(); ++i) {
    const std::size_t blank = text.find(' ');
    const std::string move = text.substr(0, blank);
    text = blank == std::string::npos ? "" : text.substr(blank + 1);
    if (!game.EnterMove(move)) break;
  }
  return 0;
}
