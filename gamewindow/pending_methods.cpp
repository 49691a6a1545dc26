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

namespace {
QColor ColorOf(settings::TColorRef c) {
  return QColor(int(settings::RedOf(c)), int(settings::GreenOf(c)), int(settings::BlueOf(c)));
}
} // namespace

// Full version: piece set, textures, board geometry and every board control, then ResizeForm.
void TChessForm::RedrawForm() {
  const int square = ClampSquareSize(Settings.SquareSize > 0 ? Settings.SquareSize : kDefaultSquareSize);
  QPixmap squares(2 * square, 2 * square);
  QPainter p(&squares);
  const QColor light = Settings.WhiteColor ? ColorOf(Settings.WhiteColor) : QColor(240, 220, 180);
  const QColor dark = Settings.BlackColor ? ColorOf(Settings.BlackColor) : QColor(180, 130, 90);
  p.fillRect(0, 0, square, square, light);
  p.fillRect(square, square, square, square, light);
  p.fillRect(square, 0, square, square, dark);
  p.fillRect(0, square, square, square, dark);
  p.end();
  QPalette palette = BoardPanel->palette();
  palette.setBrush(QPalette::Window, QBrush(squares));
  BoardPanel->setPalette(palette);
  BoardPanel->setAutoFillBackground(true);
  RedrawClocks();
}
// Full version: every piece image placed from Board.
void TChessForm::RedrawBoard() { BoardPanel->update(); }
// Full version: also lays out the taken rows; mode 1 redraws them from scratch.
void TChessForm::RedrawTaken(int) { game::RebuildTakenPieces(Taken, Board); }
// Full version: clock faces placed and styled from the display settings.
void TChessForm::RedrawClocks() {
  for (orv::TClockFace* clock : {WhiteClockFace, BlackClockFace, GameClockFace}) {
    clock->setDigital(Settings.ShowDigital && !Settings.ShowAnalogue);
    clock->setShowHunds(Settings.ShowHundredths);
  }
}
// Full version: moves the piece images to the squares of Board.
void TChessForm::UpdatePieces() { BoardPanel->update(); }
// Full version: repaints the attack and jeopardy highlights of the squares.
void TChessForm::ResetSquares() {}
// Full version: turns the board view and its labels.
void TChessForm::RotateBoard() {
  Settings.Rotated = !Settings.Rotated;
  RedrawBoard();
}
// Full version: refreshes the board from the engine to show a disagreement.
void TChessForm::DebugBoard() {
  ComputeHints();
  RedrawBoard();
}
// Full version: takes the set-up position from the piece images into the engine.
bool TChessForm::SetupBoard() { return EngineValidatePosition(); }
// Full version: takes the piece image with that index off the board.
void TChessForm::TakePieceNo(int) {}
// Full version: enables every move command by the ply and the game state.
void TChessForm::UpdateTurnMenus() {
  const bool canUndo = CurrentPly >= FirstPly, canRedo = CurrentPly + 1 < LastPly;
  for (QAction* a : {Undo1, UndoAll1}) a->setEnabled(canUndo);
  for (QAction* a : {Redo1, RedoAll1}) a->setEnabled(canRedo);
  UndoButton->setEnabled(canUndo);
  UndoAllButton->setEnabled(canUndo);
  RedoButton->setEnabled(canRedo);
  RedoAllButton->setEnabled(canRedo);
}
// Full version: checks the Play menu item and button of the player mode.
void TChessForm::UpdateModeMenus() {}
// Full version: the pause between replayed moves (MoveDelay).
void TChessForm::MoveDelayPause() {}

// Full version: ends a half-made two-click move and its flashing.
void TChessForm::CancelClickMove() {
  ClickFrom = {0, 0};
  ClickTo = {0, 0};
  FlashTimer->stop();
}

// Full version: the whole window layout from the display settings.
void TChessForm::ResizeForm() { ApplyStartLayout(); }
// Full version: turn panel, move grid row and the player labels.
void TChessForm::UpdateTurnStatus() {
  TurnPanel->setText(settings::ToQString(game::ColorName(Texts(), SideToMove())));
  UpdateModeStatus();
}
// Full version: also the time and search texts.
void TChessForm::UpdateModeStatus() {
  std::string text;
  if (const int message = ModeLabelMessage(GameState, PlayerMode, GameOver)) text = Texts().Text(message);
  if (!GameOver && (GameState == gsPlaying || GameState == gsHint) && PlayerMode != pmNone)
    text += " - " + Texts().Text(ComputersTurn() ? 2074 : 2075);
  ModeLabel->setText(settings::ToQString(text));
}
// Full version: also the search line, the score and the node count.
void TChessForm::UpdateTimeStatus() {
  if (ActiveClock) ActiveClock->updateTime();
  GameClockFace->setFullTime(WhiteClockFace->fullTime() + BlackClockFace->fullTime());
}
// Full version: the grid's current cell follows CurrentPly.
void TChessForm::FocusGrid() {}
// Full version: the grid's rows follow the history.
void TChessForm::ResetMoveGrid() { DrawGrid->setRowCount(1); }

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
