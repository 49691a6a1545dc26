// Methods of the main window whose full versions belong to the board view, the layout,
// the move input, the move acceptance, the computer move, the menu commands, the game
// files, the recent games, the tips and the sounds. Each body here does the least the
// game flow needs; the line above it says what the full version does.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "game/core/move_hints.h"
#include "game/core/taken_pieces.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;




// Full version: ends a half-made two-click move and its flashing.
void TChessForm::CancelClickMove() {
  ClickFrom = {0, 0};
  ClickTo = {0, 0};
  FlashTimer->stop();
}


// Full version: animation, sound, opening name, taken pieces and the grid.
void TChessForm::BoardExecuteMove(TMoveRecord& move) {
  game::SetDisambiguation(move, MoverHints.data());
  if (GameState != gsSilent) StoreComment();
  ++CurrentPly;
  if (MoveHistory.RecordMove(FirstPly, CurrentPly, move, LastPly)) Modified = true;
  if (move.Captures) AddTakenPiece(SideToMove(), move.Special == mkEnPassant ? ptPawn : move.Captured);
  ShowPlyComment();
  ComputeHints();
  UpdateTurnStatus();
  UpdateTurnMenus();
  ReportGameState(3);
}
// Full version: the retraction with animation, sound and the grid.
void TChessForm::BoardRetractMove(const TMoveRecord& move) {
  if (GameState != gsSilent) StoreComment();
  --CurrentPly;
  GameOver = false;
  if (PlayerMode == pmNone || PlayerMode == pmAutoPlay) PlayerMode = pmTwoPlayer;
  if (move.Captures) RemoveTakenPiece(OtherSide(), move.Special == mkEnPassant ? ptPawn : move.Captured);
  ShowPlyComment();
  ComputeHints();
  UpdateTurnStatus();
  UpdateTurnMenus();
}
// Full version: also shows or hides the comment panel.
void TChessForm::ShowPlyComment() {
  const std::string* text = CurrentPly < FirstPly ? &MoveHistory.InitialComment : PlyComment(CurrentPly);
  CommentMemo->setPlainText(text ? settings::ToQString(*text) : QString());
}
// Full version: also keeps the comment panel's visibility.
void TChessForm::StoreComment() {
  MoveHistory.StoreComment(FirstPly, CurrentPly, settings::FromQString(CommentMemo->toPlainText()));
  CommentMemo->clear();
}

// Full version: runs the engine's slices, accepts its move and refreshes the clocks.
void TChessForm::AppIdle() {
  if (!GameOver) RefreshGameState();
}
// Full version: the time budget from the time control and EngineThink.
void TChessForm::StartComputerMove() {}
// Full version: also the clock's click sound.
void TChessForm::ClockChange() { ClockPress = 0; }
// Full version: the same tests, with the user-limit rules of the time controls.
bool TChessForm::TimeExpired() {
  return GameTimeExpired() || TurnTimeExpired() || HourTimeExpired() || SandTimeExpired();
}
// Full version: the game-time limit by player mode and user limit.
bool TChessForm::GameTimeExpired() { return false; }
// Full version: the time per turn.
bool TChessForm::TurnTimeExpired() { return false; }
// Full version: moves per hour.
bool TChessForm::HourTimeExpired() { return false; }
// Full version: the sandclock.
bool TChessForm::SandTimeExpired() { return false; }
// Full version: the same comparison (equal times give black).
int TChessForm::PlayedLeastTime() const { return WhiteClockFace->fullTicks() < BlackClockFace->fullTicks() ? 0 : 1; }

// Full version: the same steps, with the player labels of the game information.
void TChessForm::New1Click() {
  if (!OkToCloseForm()) return;
  SetGameName("");
  RestartGame(0);
  CancelClickMove();
  InitAndRedrawGame(nullptr, nullptr);
  UpdateTurnStatus();
}
// Full version: the same, from the menu, the button and the mode label.
void TChessForm::AutoPlay1Click() {
  if (BusyCount > 0) return;
  ++BusyCount;
  SetGamePlay(pmAutoPlay);
  --BusyCount;
}
// Full version: the options dialog, then EffectOptions.
void TChessForm::Options1Click() {}

// Full version: detects the format and reads the game.
bool TChessForm::LoadGame(const std::string&) { return false; }
// Full version: reads a PGN game from the file or the clipboard.
bool TChessForm::LoadPGN(const std::string&) { return false; }
// Full version: the player labels from the game information.
void TChessForm::ShowPlayerNames() {}
// Full version: the game information of a new game for the player mode.
void TChessForm::InitGameInfo() {}
// Full version: empties the game information.
void TChessForm::ClearGameInfo() {}
// Full version: reads the recent-games list and builds its menu items.
void TChessForm::LoadGameHistory() {}
// Full version: puts the file first in the recent-games list and its menu.
void TChessForm::AddGameHistory(const std::string&) {}

// Full version: the tip-of-the-day dialog, modally.
void TChessForm::ShowTipOfTheDay() {}
// Full version: loads the place sound into memory.
void TChessForm::CreatePlaceSound() {}
// Full version: frees the place sound.
void TChessForm::FreePlaceSound() {}
// Full version: stops any playing sound.
void TChessForm::StopSounds() {}
// Full version: speaks the last move.
void TChessForm::SpeakLastMove() {}
// Full version: plays the sound of a game status.
void TChessForm::PlayStatusSound(int) {}

} // namespace gamewindow
