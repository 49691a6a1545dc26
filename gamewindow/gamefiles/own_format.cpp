// The program's own text game format: reading it in two passes (header and start
// position, then the moves replayed like typed ones) and writing it.
#include <QApplication>
#include <QPlainTextEdit>

#include "game/core/move_text.h"
#include "game/files/own_format.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/gamefiles/line_error_boxes.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_record.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace gamewindow {

using settings::Settings;

bool TChessForm::TurnIsPly(const std::string& word) const { return game::TurnIsPly(word, LastPly); }

// Both passes run over the same lines in GameText. The first takes times, game information, board
// and settings; the second plays the moves, which need that start position and those settings in
// place. A file that cannot be opened returns before the current game is touched.
bool TChessForm::LoadVardel3(const std::string& fileName) {
  ConnectGameFileCommands();
  if (!GameText.OpenGameText(fileName)) return false;
  SetGameName(fileName);
  RestartGame(0);
  PlayerMode = pmNone;
  Board = TBoard{};
  PositionInfo = StandardPositionInfo;
  const game::TLetters letters = game::LettersOf(Settings);
  bool ok = true;
  TLineErrorBoxes boxes;
  game::TOwnFormatSections sections;
  GameText.SeekGameLine(1);
  while (!GameText.GameTextEnd()) {
    const std::string line = settings::TrimBoth(GameText.ReadGameLine());
    if (!sections.Take(line, FirstPly)) continue;
    std::string rest = line;
    const std::string word = settings::NextWord(rest);
    switch (sections.Part()) {
    case game::TOwnPart::Header: {
      double days = 0;
      bool rotated = false;
      if (game::MatchKeyReal(word, "WhiteTime", rest, days)) {
        WhiteClockFace->setFullTimeDays(days);
      } else if (game::MatchKeyReal(word, "BlackTime", rest, days)) {
        BlackClockFace->setFullTimeDays(days);
      } else if (game::MatchKeyBool(word, "Rotated", rest, rotated)) {
        // RotateBoard is given no target state, so it is called only when the file and the live
        // setting differ.
        if (rotated != Settings.Rotated) RotateBoard();
      } else {
        ReadGameInfoKey(word, rest);
      }
      break;
    }
    case game::TOwnPart::Board:
      // A bad line is reported and makes the result false, but reading goes on with the next line.
      if (!game::ReadBoardLine(line, letters, Board, PositionInfo, FirstPly)) {
        boxes.Show(game::kMsgBadBoardLine);
        ok = false;
      }
      break;
    case game::TOwnPart::Settings: ReadGameSetting(word, rest); break;
    case game::TOwnPart::Moves: break;
    }
  }

  // The first pass wrote the file's settings straight into the live ones, so they are brought up
  // to date before the board is drawn.
  settings::UpgradeSettings();
  settings::ApplyLanguageObjects();
  if (sections.BoardSeen())
    InitAndRedrawGame(&Board, &PositionInfo);
  else
    InitAndRedrawGame(nullptr, nullptr);
  if (settings::GameSettingsLoaded) {
    ResizeForm();
    QApplication::processEvents();
  }
  // Without OpenToEnd the replay is silent, whatever FastOpen says. With it, FastOpen picks the
  // quiet replay; otherwise each move is followed by a pause.
  GameState = !Settings.OpenToEnd ? gsSilent : Settings.FastOpen ? gsQuietReplay : gsReplay;

  bool inMoves = false;
  bool refused = false;
  // A comment's lines are gathered and put into the panel at once, before the move
  // after it.
  std::string comment;
  auto flushComment = [&] {
    if (comment.empty()) return;
    AddToComment(comment);
    comment.clear();
  };
  // Pieces are joined by one space: "a good" and "move" become "a good move".
  auto addComment = [&](const std::string& text) {
    if (text.empty()) return;
    if (!comment.empty()) comment += ' ';
    comment += text;
  };
  // The moves are written with the letters of the settings.
  TFileMove fileMove{game::LettersOf(Settings), 0};
  // The store's current line index goes along with each move, so it must be set before EnterMove.
  auto enter = [&](const std::string& move) {
    fileMove.Line = std::size_t(GameText.GameLineIndex());
    return EnterMove(move, &fileMove);
  };
  GameText.SeekGameLine(1);
  while (!GameText.GameTextEnd() && !Terminating()) {
    const std::string raw = GameText.ReadGameLine();
    const std::string line = settings::TrimBoth(raw);
    const game::TOwnSection section = game::OwnSectionOf(line);
    // From this mark on the moves are replayed with pauses. A silent replay has listed only what
    // its next move needs, so the lists are completed here.
    if (section == game::TOwnSection::Demo) {
      GameState = gsReplay;
      CompleteHints();
      continue;
    }
    if (section == game::TOwnSection::Moves) {
      inMoves = true;
      continue;
    }
    // Another section before the moves was handled by the first pass; after them it ends the
    // replay, as [EndGame] does.
    if (section != game::TOwnSection::None) {
      if (inMoves) break;
      continue;
    }
    if (!inMoves || line.empty()) continue;
    std::string rest = line;
    const std::string word = settings::NextWord(rest);
    // A comment counts as open while text is gathered or the panel still shows some.
    const bool commentOpen = !comment.empty() || !CommentMemo->toPlainText().isEmpty();
    if (settings::UpperText(word) == "COMMENT") {
      addComment(rest);
      continue;
    }
    // Older files indented the continuation lines of a comment; such a line is comment
    // text even when it begins with a move number.
    if (commentOpen && game::IsIndentedLine(raw)) {
      addComment(line);
      continue;
    }
    // The word must match LastPly to count as a move number; any other line falls through to the
    // comment test below.
    if (!GameOver && TurnIsPly(word)) {
      // The gathered text belongs to the position before this move, so it has to be in the panel
      // before the move is entered.
      flushComment();
      ShowComment();
      if (!enter(settings::NextWord(rest))) {
        refused = true;
        break;
      }
      // Emptied only after the move was accepted, so the next position starts without a comment.
      CommentMemo->clear();
      if (GameState == gsReplay) MoveDelayPause();
      // What is left after the first move is the other side's reply. It is absent when the line
      // holds one move, and skipped when the first move ended the game.
      if (!GameOver && !rest.empty() && !Terminating()) {
        if (!enter(rest)) {
          refused = true;
          break;
        }
        if (GameState == gsReplay) MoveDelayPause();
      }
      continue;
    }
    if (commentOpen) addComment(line);
  }
  // A comment after the last move has no later move to put it into the panel.
  flushComment();
  // A game cut short at a move that cannot be read is no copy of the file.
  if (refused) {
    SetGameName("");
    SetFormCaption();
  }
  GameText.ClearGameText();
  FinaliseLoad();
  return ok;
}

// Nothing is written when FileReplaceOrNew refuses. The lines then gather in GameText until
// SaveGameText at the end, whose answer is the result.
bool TChessForm::SaveVardel3(const std::string& fileName) {
  if (!FileReplaceOrNew(fileName)) return false;
  game::GameTextStore& text = GameText;
  text.WriteGameLine(game::kOwnFormatHeader);
  WriteGameInfo();
  text.WriteKeyReal("WhiteTime", WhiteClockFace->fullTimeDays());
  text.WriteKeyReal("BlackTime", BlackClockFace->fullTimeDays());
  text.WriteKeyBool("Rotated", Settings.Rotated);
  // A standard start is left out; the loader sets it up itself when it saw no board section.
  if (!StandardStart) {
    EngineGetStartBoard(Board);
    EngineGetStartInfo(PositionInfo);
    game::WriteBoardSection(text, Board, PositionInfo, FirstPly, game::LettersOf(Settings));
    // Board and PositionInfo were borrowed for the start position. They are filled again from the
    // engine, or the window would go on with the start instead of the current position.
    EngineGetBoard(Board);
    EngineGetPositionInfo(PositionInfo);
  }
  WriteGameSettings();
  const std::string& initial = MoveHistory.InitialComment;
  if (MoveHistory.Count() > 0 || !initial.empty()) {
    text.WriteGameLine("[Moves]");
    text.WriteCommentLines(initial);
    // Always the long notation, whatever style the user has chosen for display, with the letters
    // of the settings in force.
    game::WriteMoveLines(
        text, FirstPly, LastPly, [this](int ply) { return PlyMoveColumnText(game::nsLong, ply); },
        [this](int ply) { return PlyComment(ply); });
  }
  text.WriteGameLine("[EndGame]");
  return text.SaveGameText();
}

} // namespace gamewindow
