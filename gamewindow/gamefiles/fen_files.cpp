// FEN and EPD of the main window: the FEN texts of the start and current positions, a
// typed FEN position, and the position files from which the user picks one line.
#include <QPlainTextEdit>

#include "game/core/fen.h"
#include "game/files/game_info.h"
#include "gamewindow/gamefiles/game_select.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/game_modes.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"
#include "settings/strings/text_functions.h"

namespace gamewindow {

using settings::Settings;

// Board and info come from the engine's record of the start, and FirstPly is the ply still to be
// played from it.
std::string TChessForm::BoardStartFEN() {
  TBoard start{};
  TPositionInfo info{};
  EngineGetStartBoard(start);
  EngineGetStartInfo(info);
  return game::BoardStartFEN(start, info, FirstPly, game::LettersOf(Settings));
}

std::string TChessForm::BoardCurrentFEN() {
  TBoard board{};
  TPositionInfo info{};
  EngineGetBoard(board);
  EngineGetPositionInfo(info);
  // CurrentPly is the last ply played, where BoardStartFEN passes the first one to play: in a new
  // game from ply 0 the two pass -1 and 0.
  return game::BoardCurrentFEN(board, info, CurrentPly, game::LettersOf(Settings));
}

std::string TChessForm::BoardEPD() {
  TBoard board{};
  TPositionInfo info{};
  EngineGetBoard(board);
  EngineGetPositionInfo(info);
  const game::TGameInfo& gameInfo = GameInfo();
  game::TEpdExtras extras;
  extras.Comment = settings::FromQString(CommentMemo->toPlainText());
  extras.Eco = gameInfo[game::giECO];
  extras.Opening = gameInfo[game::giOpening];
  extras.Event = gameInfo[game::giEvent];
  // This is the status stored by the latest full ReportGameState, not one computed here.
  extras.LastStatus = LastStatus;
  return game::BoardEPD(board, info, CurrentPly, game::LettersOf(Settings), extras);
}

void TChessForm::EnterFENPosition(const std::string& text) {
  if (settings::TrimBoth(text).empty()) {
    FirstPly = 0; // the standard start is white's first move
    InitAndRedrawGame(nullptr, nullptr);
    return;
  }
  game::TFenPosition position;
  game::FENBoard(text, game::LettersOf(Settings), position);
  // Checked before Board, PositionInfo and FirstPly are overwritten, so a refused text leaves the
  // game on the board untouched.
  if (!PositionFitsEngine(position)) return;
  Board = position.Board;
  PositionInfo = position.Info;
  FirstPly = position.FirstPly;
  InitAndRedrawGame(&Board, &PositionInfo);
}

// True means that the file could be opened, not that a position was loaded: a cancelled choice and
// a refused position return true as well, with the old game kept.
bool TChessForm::LoadPositionFile(const std::string& fileName, bool epd) {
  ConnectGameFileCommands();
  if (!GameText.OpenGameText(fileName)) return false;
  const int chosen = ChooseFromList(this, game::PositionListItems(GameText.Lines()));
  if (chosen >= 0) {
    // The index in the list serves as the line number, so PositionListItems must give one entry
    // per line, in the file's order.
    GameText.SeekGameLine(chosen);
    const std::string line = settings::CutText(GameText.ReadGameLine());
    const game::TLetters letters = game::LettersOf(Settings);
    game::TFenPosition position;
    game::TEpdFields fields;
    if (epd)
      game::EPDBoard(line, letters, position, fields);
    else
      game::FENBoard(line, letters, position);
    // Read before the game on the board is given up, which stays when the engine
    // cannot take the new position.
    if (!PositionFitsEngine(position)) {
      if (!KeepLibrary()) GameText.ClearGameText();
      return true;
    }
    // Named before the restart, which enables the reopen command from GameName.
    SetGameName(fileName);
    RestartGame(0);
    // Filled in after RestartGame, which sets FirstPly to 0 and clears the game info and the
    // comment; set earlier, the position's own values would be lost.
    Board = position.Board;
    PositionInfo = position.Info;
    FirstPly = position.FirstPly;
    if (epd) {
      game::TGameInfo& info = GameInfo();
      // Opening and ECO code are written only when the line has them; Event is assigned in either
      // case, even when empty.
      if (fields.Opening) info[game::giOpening] = *fields.Opening;
      if (fields.Eco) info[game::giECO] = *fields.Eco;
      info[game::giEvent] = fields.Event;
    }
    InitAndRedrawGame(&Board, &PositionInfo);
    // Added before FinaliseLoad, which shows the comment panel only if there is text in it.
    if (epd && !fields.Comment.empty()) AddToComment(fields.Comment);
    FinaliseLoad();
  }
  if (!KeepLibrary()) GameText.ClearGameText();
  return true;
}

bool TChessForm::PositionFitsEngine(const game::TFenPosition& position) {
  return PositionFitsEngine(position.Board, position.Info);
}

// Reports the refusal itself, so callers only have to return.
bool TChessForm::PositionFitsEngine(const TBoard& board, const TPositionInfo& info) {
  if (EngineAcceptsPosition(&board, &info)) return true;
  settings::ShowErrorMsg(kMsgEngineRefusesPosition, "");
  return false;
}

bool TChessForm::LoadFEN(const std::string& fileName) { return LoadPositionFile(fileName, false); }

bool TChessForm::LoadEPD(const std::string& fileName) { return LoadPositionFile(fileName, true); }

bool TChessForm::SaveFEN(const std::string& fileName) {
  // The prompt decides what GameText holds, the file's present lines or nothing, so the line
  // written next is either appended or stands alone. A false result leaves the game marked as
  // modified in SaveGame.
  if (!FileAppendReplaceOrNew(fileName)) return false;
  GameText.WriteGameLine(BoardCurrentFEN());
  return GameText.SaveGameText();
}

bool TChessForm::SaveEPD(const std::string& fileName) {
  if (!FileAppendReplaceOrNew(fileName)) return false;
  GameText.WriteGameLine(BoardEPD());
  return GameText.SaveGameText();
}

} // namespace gamewindow
