// The move pass of a PGN game: the first game's tags (a FEN start included), then its
// move text replayed move by move as the reader does.
#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

class Sink : public game::PgnMoveSink {
public:
  explicit Sink(fuzz::FuzzGame& game) : game_(game) {}
  void AddComment(const std::string& text) override { comments_ += text.size(); }
  bool IsPlyNumber(const std::string& token) override { return game_.TurnIsPly(token); }
  bool PlayMove(const std::string& token) override { return game_.GameOver() || game_.EnterMove(token); }
  void Result(const std::string& token) override { game::ResultTokenIsPly(token, EngineSideToMove()); }

private:
  fuzz::FuzzGame& game_;
  std::size_t comments_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  const game::TPgnGameTags tags = game::ReadPGNTags(lines, 0);
  fuzz::FuzzGame game;
  bool started = false;
  if (!tags.Fen.empty()) {
    game::TFenPosition start;
    game::FENBoard(tags.Fen, game::TLetters{}, start);
    started = game.Start(&start.Board, &start.Info, start.FirstPly);
  } else {
    started = game.Start();
  }
  if (!started) return 0;
  Sink sink(game);
  game::ReadPGNMoves(lines, tags.Found ? tags.EventLine + 1 : 0, sink);
  return 0;
}
