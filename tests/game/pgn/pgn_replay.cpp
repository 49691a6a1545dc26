/*
 * Replays one PGN game through the engine. The tags choose the start position, then the move-text
 * reader feeds the sink, which matches each token against the engine's legal moves, enters it and
 * records what the engine reports. The engine holds one current position outside these functions,
 * so one replay must finish before another begins. Export and square notation work from the
 * recorded history alone.
 */
#include "pgn_replay.h"

#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "game/core/move_hints.h"
#include "game/core/move_parser.h"
#include "game/core/move_text.h"

namespace {

class ReplaySink : public game::PgnMoveSink {
public:
  explicit ReplaySink(ReplayedGame& g) : g_(g) {}

  void AddComment(const std::string& text) override {
    if (!panel_.empty()) panel_ += "\n";
    panel_ += text;
  }
  bool PlayMove(const std::string& token, std::size_t) override {
    // After a mate, draw or resignation, further tokens count as accepted but are neither entered
    // nor listed as refused.
    if (g_.GameOver) return true;
    // Must run before Record, because StoreComment finds the ply from the history count and the
    // text belongs to the move before this one.
    StoreComment();
    game::THintList hints{};
    // Listed before the move is entered: parsing and SetDisambiguation below both need the choices
    // of the old position.
    EngineListMoves(TMoveRecord{}, hints.data(), game::kMaxHints);
    game::TParsePosition position;
    position.Hints = hints.data();
    position.SideToMove = EngineSideToMove();
    position.GameFile = true;
    TMoveRecord pattern{};
    if (!game::ParseMove(token, pattern, position, descriptive_) || !EngineEnterMove(pattern)) {
      g_.Refused.push_back(token);
      return false;
    }
    TMoveRecord move{};
    EngineLastMove(move);
    game::SetDisambiguation(move, hints.data());
    Record(move);
    return true;
  }
  void Result(const std::string& token, std::size_t) override {
    g_.ResultToken = token;
    if (g_.GameOver) return;
    // Side of the next ply: FirstPly 1 with two entries gives 3 % 2 = 1, Black.
    const int side = (g_.FirstPly + g_.History.Count()) % 2;
    if (!game::ResultTokenIsPly(token, side)) return;
    StoreComment();
    TMoveRecord entry{};
    entry.Status = token == "1/2-1/2" ? msDrawAgreed : msResign;
    Record(entry);
  }
  void Finish() { StoreComment(); }

private:
  void Record(const TMoveRecord& move) {
    g_.History.NewMoveRecord().Move = move;
    const uint8_t s = move.Status;
    g_.GameOver = s == msMate || s == msStalemate || s == msResign || s == msDrawAgreed || s == msFiftyMoves ||
                  s == msRepetition || s == msNoMaterial;
  }
  void StoreComment() {
    // Ply of the last entry; with an empty history it is FirstPly - 1, the place before the first
    // move.
    g_.History.StoreComment(g_.FirstPly, g_.FirstPly + g_.History.Count() - 1, panel_);
    panel_.clear();
  }

  ReplayedGame& g_;
  std::string panel_;
  uint8_t descriptive_ = game::kAlgebraicInput;
};

} // namespace

ReplayedGame ReplayPGN(const std::vector<std::string>& lines, int gameIndex) {
  // The static's initializer runs InitEngineUnit once, on the first call.
  static const bool engineReady = (InitEngineUnit(), true);
  (void)engineReady;
  ReplayedGame g;
  const game::TPgnGameTags tags = game::ReadPGNTags(lines, gameIndex);
  g.Info = tags.Info;
  g.ResultTag = tags.Result;
  g.SetUp = tags.SetUp;
  game::TFenPosition p;
  if (game::PGNStartPosition(tags, p)) {
    g.StartBoard = p.Board;
    g.StartInfo = p.Info;
    g.FirstPly = p.FirstPly;
    EngineInit(&g.StartBoard, &g.StartInfo);
    EngineSetSide(uint8_t(g.FirstPly % 2));
  } else {
    // The standard start is read back from the engine, so StartBoard and StartInfo are filled on
    // both paths.
    EngineInit(nullptr, nullptr);
    EngineGetStartBoard(g.StartBoard);
    EngineGetStartInfo(g.StartInfo);
  }
  if (!tags.Found) return g;
  ReplaySink sink(g);
  game::ReadPGNMoves(lines, tags.Span, sink);
  sink.Finish();
  return g;
}

game::TPgnGame ExportGame(const ReplayedGame& g) {
  game::TPgnGame out;
  out.Info = g.Info;
  out.FirstPly = g.FirstPly;
  out.InitialComment = g.History.InitialComment;
  if (g.SetUp) out.StartFen = game::BoardStartFEN(g.StartBoard, g.StartInfo, g.FirstPly, game::TLetters{});
  for (int i = 0; i < g.History.Count(); ++i) {
    const TMoveRecord& m = g.History[i].Move;
    const int side = (g.FirstPly + i) % 2;
    out.Plies.push_back({game::MoveText(game::TLetters{}, game::nsStandard, m, side), g.History[i].Comment,
                         m.Status == msResign || m.Status == msDrawAgreed});
  }
  const int n = g.History.Count();
  const uint8_t status = n ? g.History[n - 1].Move.Status : 0;
  const game::TPgnResult result = game::PgnGameResult(n > 0, status, (g.FirstPly + n - 1) % 2, White);
  out.Result = result.Tag;
  out.FinalToken = result.FinalToken;
  // A result the moves themselves do not carry (a resignation after the loser's own
  // move) is kept as read.
  if (result.Tag == "*" && game::IsPGNResultToken(g.ResultToken)) out.Result = out.FinalToken = g.ResultToken;
  return out;
}

std::vector<std::string> ComputerMoves(const ReplayedGame& g) {
  std::vector<std::string> moves;
  for (int i = 0; i < g.History.Count(); ++i) {
    const TMoveRecord& m = g.History[i].Move;
    if (m.Status == msResign || m.Status == msDrawAgreed) continue;
    // Files and ranks count from 1: file 5, rank 2 becomes e2.
    std::string uci = {char('a' + m.FromFile - 1), char('0' + m.FromRank), char('a' + m.ToFile - 1),
                       char('0' + m.ToRank)};
    // Piece codes start at 1 behind the blank, so 2 gives Q.
    if (m.Special == mkPromotion) uci += " KQRBNP"[m.Piece];
    moves.push_back(uci);
  }
  return moves;
}
