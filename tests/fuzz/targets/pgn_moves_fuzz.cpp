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
  bool PlayMove(const std::string& token, std::size_t line) override {
    if (line >= lines_) std::abort();
    return game_.GameOver() || game_.EnterMove(token);
  }
  void Result(const std::string& token, std::size_t) override {
    if (!game_.GameOver() && game::ResultTokenIsPly(token, EngineSideToMove())) game_.EnterMove(token);
  }
  std::size_t lines_ = 0;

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
  sink.lines_ = lines.size();
  if (tags.Found) game::ReadPGNMoves(lines, tags.Span, sink);
  return 0;
}
