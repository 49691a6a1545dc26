#include "window_replay.h"

#include <cstdlib>
#include <filesystem>

#include "engine/engine_api.h"
#include "game/core/fen.h"
#include "game/core/move_hints.h"
#include "game/core/move_parser.h"
#include "game/pgn/pgn_game_bounds.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace {

class WindowSink : public game::PgnMoveSink {
public:
  WindowSink(TLibraryReplay& r, int firstPly) : r_(r), ply_(firstPly) { ComputeHints(); }

  void AddComment(const std::string&) override {}
  bool PlayMove(const std::string& token, std::size_t) override {
    game::TParsePosition position;
    position.Hints = mover_.data();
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
    game::SetDisambiguation(move, mover_.data());
    ++ply_;
    ComputeHints(); // BoardExecuteMove; the board check lists nothing again in a silent load
    ++r_.Plies;
    return true;
  }
  void Result(const std::string&, std::size_t) override {}

private:
  void ComputeHints() {
    const TMoveRecord any{};
    EngineListOpponentMoves(any, opponent_.data(), game::kMaxHints);
    EngineListMoves(any, mover_.data(), game::kMaxHints);
    EngineGetBoard(board_);
    EngineGetPositionInfo(info_);
    game::SetHighlights(board_, mover_.data(), opponent_.data());
  }

  TLibraryReplay& r_;
  int ply_;
  uint8_t descriptive_ = game::kAlgebraicInput;
  game::THintList mover_{};
  game::THintList opponent_{};
  TBoard board_{};
  TPositionInfo info_{};
};

} // namespace

std::string MakeLibraryText(int games, const std::string& folder) {
  std::vector<std::vector<std::string>> found;
  // VP_PGN_FOLDER names another folder, for a tree that is not beside the shared data.
  const char* env = std::getenv("VP_PGN_FOLDER");
  const fs::path dir = !folder.empty() ? fs::path(folder)
                       : env && *env  ? fs::path(env)
                                      : fs::path(VP_SHARED_DIR) / "data" / "pgn";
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
    // A set-up game starts from its FEN tag.
    for (std::size_t j = span.TagBegin; j < span.TagEnd; ++j) {
      if (lines[j].rfind("[FEN \"", 0) != 0) continue;
      const std::string fen = lines[j].substr(6, lines[j].rfind('"') - 6);
      game::TFenPosition p;
      if (game::FENBoard(fen, game::TLetters{}, p)) {
        EngineInit(&p.Board, &p.Info);
        EngineSetSide(uint8_t(p.FirstPly % 2));
        firstPly = p.FirstPly;
      }
    }
    WindowSink sink(r, firstPly);
    game::ReadPGNMoves(lines, span, sink);
  }
  EngineDone();
  return r;
}
