// PGN games of the main window: writing the game to a PGN file or the clipboard, and
// reading one game of a PGN text with its tags, comments and moves replayed like typed
// ones.
#include <QApplication>
#include <QPlainTextEdit>

#include "game/core/fen.h"
#include "game/core/game_status.h"
#include "game/core/move_text.h"
#include "game/files/game_info.h"
#include "gamewindow/gamefiles/game_select.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "game/pgn/pgn_writer.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "settings/language/language_file.h"
#include "settings/language/template_format.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/language_objects.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {

constexpr std::uint16_t kMsgChessVariant = 1071;
constexpr std::uint16_t kMsgUnclosedComment = 1072;
constexpr std::uint16_t kMsgUnclosedVariation = 1073;
constexpr std::uint16_t kMsgFileMoveAtLine = 2078;

// The move pass's moves and comments go to the window as typed moves and comment lines.
// A comment's lines are gathered and put into the panel at once, before the move after
// it, so a long comment costs no more than its length.
class WindowMoveSink : public game::PgnMoveSink {
public:
  explicit WindowMoveSink(TChessForm& form) : form_(form) {}

  void AddComment(const std::string& text) override {
    if (!comment_.empty()) comment_ += ' ';
    comment_ += text;
  }
  bool PlayMove(const std::string& token, std::size_t line) override {
    FlushComment();
    // Closing the window ends the load at the move it has reached, in the middle of a
    // line too.
    if (Stopped()) return false;
    form_.ShowComment();
    if (form_.GameOver) return true;
    if (!Enter(token, line)) return false;
    form_.CommentMemo->clear();
    if (form_.GameState == gsReplay) form_.MoveDelayPause();
    return true;
  }
  void Result(const std::string& token, std::size_t line) override {
    FlushComment();
    result = token;
    if (form_.GameOver || !game::ResultTokenIsPly(token, form_.SideToMove())) return;
    form_.ShowComment();
    if (Enter(token, line)) {
      form_.CommentMemo->clear();
      result.clear();
    }
  }
  void Unclosed(char mark, std::size_t line) override {
    refused = true;
    const std::string named = settings::FormatTemplate(
        settings::GetMessageText(kMsgFileMoveAtLine),
        {settings::TextArg(std::string(1, mark)), settings::IntArg(std::int64_t(line + 1))});
    settings::ShowErrorMsg(mark == '{' ? kMsgUnclosedComment : kMsgUnclosedVariation, named);
  }
  bool Stopped() override { return form_.Terminating(); }
  void FlushComment() {
    if (comment_.empty()) return;
    form_.AddToComment(comment_);
    comment_.clear();
  }

  std::string result; // a closing result no ply of the game carries
  bool refused = false;

private:
  bool Enter(const std::string& token, std::size_t line) {
    // PGN is written with the English letters whatever the settings say.
    const TChessForm::TFileMove move{game::TLetters{}, line + 1};
    if (form_.EnterMove(token, &move)) return true;
    refused = true;
    return false;
  }

  TChessForm& form_;
  std::string comment_;
};

} // namespace

bool TChessForm::SavePGN(const std::string& fileName) {
  if (!FileAppendReplaceOrNew(fileName)) return false;
  // PGN is read by other programs: its moves and FEN always use the English letters.
  const game::TLetters english;
  game::TPgnGame pgn;
  const game::TGameInfo& info = GameInfo();
  for (int i = 0; i < game::kGameInfoCount; ++i) pgn.Info.emplace_back(game::kGameInfoFields[i].Key, info[i]);
  if (!StandardStart) {
    TBoard start{};
    TPositionInfo startInfo{};
    EngineGetStartBoard(start);
    EngineGetStartInfo(startInfo);
    pgn.StartFen = game::BoardStartFEN(start, startInfo, FirstPly, english);
  }
  pgn.InitialComment = MoveHistory.InitialComment;
  pgn.FirstPly = FirstPly;
  for (int ply = FirstPly; ply < LastPly; ++ply) {
    const game::THistoryEntry* entry = MoveHistory.EntryOfPly(FirstPly, ply);
    if (!entry) break;
    const bool closing = ply == LastPly - 1 && (entry->Move.Status == msResign || entry->Move.Status == msDrawAgreed);
    pgn.Plies.push_back({game::MoveText(english, game::nsStandard, entry->Move, ply & 1), entry->Comment, closing});
  }
  // The result of the whole game, whichever ply the board shows.
  const int count = int(pgn.Plies.size());
  std::uint8_t status = count ? MoveHistory[count - 1].Move.Status : std::uint8_t(msNormal);
  // A game lost on time ends in the window's status, not in a ply.
  if (!game::IsFinalStatus(status) && GameOver && TimeExpired()) status = msTimeExpired;
  const game::TPgnResult result = game::PgnGameResult(count > 0, status, (FirstPly + count - 1) & 1, Winner);
  pgn.Result = result.Tag;
  pgn.FinalToken = result.FinalToken;
  if (result.Tag == "*" && !LoadedPGNResult.empty() && !Modified && LoadedPGNResultPly == LastPly)
    pgn.Result = pgn.FinalToken = LoadedPGNResult;
  game::WritePGNGame(GameText, pgn);
  return GameText.SaveGameText();
}

bool TChessForm::LoadPGN(const std::string& fileName) {
  // A visible load pauses between its moves; the clipboard's game comes here directly.
  const TBusyScope busy(*this);
  ConnectGameFileCommands();
  if (!GameText.OpenGameText(fileName)) return false;
  const std::vector<std::string>& lines = GameText.Lines();
  static game::PgnGameIndex index;
  index.Update(GameText);
  const std::vector<game::TPgnGameSpan>& games = index.Games();
  game::TPgnGameTags tags;
  for (;;) {
    const int chosen = ChooseFromList(this, index.List());
    if (chosen < 0 || std::size_t(chosen) >= games.size()) {
      if (!KeepLibrary()) GameText.ClearGameText();
      return true;
    }
    tags = game::ReadPGNTags(lines, games[std::size_t(chosen)]);
    if (game::IsStandardChessVariant(tags.Variant)) break;
    // A variant's start position and castling mean something else in standard chess:
    // read as a standard game, it would be saved as a different game. The list comes
    // back so that another of the file's games can be chosen.
    settings::ShowErrorMsg(kMsgChessVariant, tags.Variant);
    if (games.size() < 2) {
      if (!KeepLibrary()) GameText.ClearGameText();
      return true;
    }
  }

  SetGameName(fileName);
  RestartGame(0);
  PlayerMode = pmNone;
  for (const auto& [key, value] : tags.Info) ReadGameInfoKey(key + ":", value);
  game::TFenPosition start;
  const bool setUp = game::PGNStartPosition(tags, start);
  if (setUp) {
    Board = start.Board;
    PositionInfo = start.Info;
    FirstPly = start.FirstPly;
  }
  settings::ApplyLanguageObjects();
  if (setUp)
    InitAndRedrawGame(&Board, &PositionInfo);
  else
    InitAndRedrawGame(nullptr, nullptr);
  GameState = !Settings.OpenToEnd ? gsSilent : Settings.FastOpen ? gsQuietReplay : gsReplay;

  WindowMoveSink sink(*this);
  game::ReadPGNMoves(lines, tags.Span, sink);
  sink.FlushComment();
  // A game cut short at a move that cannot be read is no copy of the file: saving it
  // asks for a name rather than replace the file with less than it holds.
  if (sink.refused) {
    SetGameName("");
    SetFormCaption();
  }
  LoadedPGNResult = sink.result == "*" ? std::string() : sink.result;
  LoadedPGNResultPly = LastPly;
  if (!KeepLibrary()) GameText.ClearGameText();
  FinaliseLoad();
  return true;
}

} // namespace gamewindow
