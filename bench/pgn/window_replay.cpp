#include "window_replay.h"

#include <cstdlib>
#include <filesystem>

#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "game/core/move_hints.h"
#include "game/core/position_lists.h"
#include "game/core/move_parser.h"
#include "game/pgn/pgn_game_bounds.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace {

class WindowSink : public game::PgnMoveSink {
public:
  WindowSink(TLibraryReplay& r, int firstPly) : r_(r), ply_(firstPly) {
    game::ListPosition(lists_, game::TListed::All); // InitAndRedrawGame
  }

  void AddComment(const std::string&) override {}
  bool PlayMove(const std::string& token, std::size_t) override {
    game::CompleteLists(lists_, game::TListed::Mover); // EnterMove
    game::TParsePosition position;
    position.Hints = lists_.Mover.data();
    position.SideToMove = uint8_t(ply_ % 2);
    position.GameFile = true;
    TMoveRecord pattern{};
    if (!game::ParseMove(token, pattern, position, descriptive_) || !EngineEnterMove(pattern)) {
      ++r_.Refused;
      return false;
    }
    EngineCancel(); // AcceptLastMove
    TMoveRecord move{};
    EngineLastMove(move);
    EngineCancel(); // BoardExecuteMove
    game::SetDisambiguation(move, lists_.Mover.data());
    ++ply_;
    game::ListPosition(lists_, game::TListed::Mover); // a silent move lists only the mover's moves
    moves_.push_back(move);
    ++r_.Plies;
    return true;
  }
  // A closing resignation or draw is entered as a ply of its own (EnterMove,
  // BoardExecuteMove); the engine makes no move for it.
  void Result(const std::string& token, std::size_t) override {
    if (!game::ResultTokenIsPly(token, ply_ % 2)) return;
    TMoveRecord record{};
    record.Status = token == "1/2-1/2" ? msDrawAgreed : msResign;
    game::SetDisambiguation(record, lists_.Mover.data());
    ++ply_;
    game::ListPosition(lists_, game::TListed::Mover);
    moves_.push_back(record);
  }

  // FinaliseLoad: every move taken back silently, then the start position listed once.
  void Finish() {
    while (!moves_.empty()) {
      EngineCancel(); // UndoMove
      const uint8_t status = moves_.back().Status;
      if (status != msResign && status != msDrawAgreed) EngineTakeBack(moves_.back());
      moves_.pop_back();
      game::ListPosition(lists_, game::TListed::Nothing); // BoardRetractMove
    }
    game::CompleteLists(lists_);
  }

private:
  TLibraryReplay& r_;
  int ply_;
  uint8_t descriptive_ = game::kAlgebraicInput;
  game::TPositionLists lists_;
  std::vector<TMoveRecord> moves_;
};

} // namespace

std::string MakeLibraryText(int games, const std::string& folder) {
  std::vector<std::vector<std::string>> found;
  // VP_PGN_FOLDER names another folder, for a larger library than the fixtures.
  const char* env = std::getenv("VP_PGN_FOLDER");
  const fs::path dir = !folder.empty() ? fs::path(folder)
                       : env && *env  ? fs::path(env)
                                      : fs::path(VP_PGN_FIXTURES_DIR);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() != ".pgn") continue;
    const auto bytes = platform::ReadFileBytes(entry.path().string());
    if (!bytes) continue;
    const std::vector<std::string> lines = platform::SplitLines(*bytes);
    for (const game::TPgnGameSpan& span : game::PGNGameSpans(lines))
      found.emplace_back(lines.begin() + std::ptrdiff_t(span.TagBegin), lines.begin() + std::ptrdiff_t(span.End));
  }
  std::string text;
  for (int i = 0; i < games && !found.empty(); ++i)
    for (const std::string& line : found[std::size_t(i) % found.size()]) text += line + "\r\n";
  return text;
}

TLibraryReplay ReplayLibrary(const std::vector<std::string>& lines) {
  static const bool engineReady = (InitEngineUnit(), true);
  (void)engineReady;
  TLibraryReplay r;
  for (const game::TPgnGameSpan& span : game::PGNGameSpans(lines)) {
    ++r.Games;
    EngineInit(nullptr, nullptr);
    int firstPly = 0;
    // A set-up game starts from its FEN tag as the window reads it; a position the engine
    // refuses leaves the standard start, as in the window.
    game::TFenPosition start;
    if (game::PGNStartPosition(game::ReadPGNTags(lines, span), start) && EngineInit(&start.Board, &start.Info) == 0) {
      EngineSetSide(uint8_t(start.FirstPly % 2));
      firstPly = start.FirstPly;
    }
    WindowSink sink(r, firstPly);
    game::ReadPGNMoves(lines, span, sink);
    sink.Finish();
  }
  EngineDone();
  return r;
}
