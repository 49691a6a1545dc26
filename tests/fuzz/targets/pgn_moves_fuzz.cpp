// The move pass of every game of a PGN text (the first 32): the game's tags (a FEN start
// included), then its move text replayed move by move as the reader does. Every move
// comes from a line of the game's move text, and the pass ends inside the game.
#include <cstdio>
#include <cstdlib>

#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "game/pgn/pgn_game_bounds.h"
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
    Within(line);
    return game_.GameOver() || game_.EnterMove(token);
  }
  void Result(const std::string& token, std::size_t line) override {
    Within(line);
    if (!game_.GameOver() && game::ResultTokenIsPly(token, EngineSideToMove())) game_.EnterMove(token);
  }
  void Within(std::size_t line) const {
    if (line >= span_.TagEnd && line < span_.End) return;
    std::fprintf(stderr, "a move from line %zu, outside the move text %zu to %zu\n", line, span_.TagEnd, span_.End);
    std::abort();
  }
  game::TPgnGameSpan span_;

private:
  fuzz::FuzzGame& game_;
  std::size_t comments_ = 0;
};

constexpr std::size_t kMaxGames = 32;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  const std::vector<game::TPgnGameSpan> games = game::PGNGameSpans(lines);
  for (std::size_t k = 0; k < games.size() && k < kMaxGames; ++k) {
    const game::TPgnGameTags tags = game::ReadPGNTags(lines, games[k]);
    fuzz::FuzzGame game;
    bool started = false;
    if (!tags.Fen.empty()) {
      game::TFenPosition start;
      game::FENBoard(tags.Fen, game::TLetters{}, start);
      started = game.Start(&start.Board, &start.Info, start.FirstPly);
    } else {
      started = game.Start();
    }
    if (!started) continue;
    Sink sink(game);
    sink.span_ = tags.Span;
    const std::size_t after = game::ReadPGNMoves(lines, tags.Span, sink);
    if (after < tags.Span.TagEnd || after > tags.Span.End) {
      std::fprintf(stderr, "game %zu: the move pass ended at line %zu, outside %zu to %zu\n", k, after,
                   tags.Span.TagEnd, tags.Span.End);
      std::abort();
    }
  }
  return 0;
}
