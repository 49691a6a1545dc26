// The Play menu's commands: the player modes, analysis, board set-up, rotation, the
// variation window and the freeze. The mode items and buttons are set from the game's
// mode after each command, so they show what the game does even when a command was
// refused.
#include <QAction>
#include <QApplication>
#include <QToolButton>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/commands/command_hooks.h"
#include "gamewindow/core/command_rules.h"
#include "platform/process.h"
#include "settings/store/settings_record.h"
#include "settings/strings/command_line.h"

namespace gamewindow {

using settings::Settings;

TProgramStarter& VariationStarter() {
  static TProgramStarter starter = settings::RunProgram;
  return starter;
}

namespace {
void ChoosePlay(TChessForm& form, TPlayerMode mode) {
  TCommandGuard guard(form);
  if (guard) form.SetGamePlay(mode);
  form.UpdateModeMenus();
}
} // namespace

void TChessForm::AutoPlay1Click() { ChoosePlay(*this, pmAutoPlay); }
void TChessForm::PlayWhite1Click() { ChoosePlay(*this, pmPlayWhite); }
void TChessForm::PlayBlack1Click() { ChoosePlay(*this, pmPlayBlack); }
void TChessForm::TwoPlayer1Click() { ChoosePlay(*this, pmTwoPlayer); }

void TChessForm::Analyse1Click() {
  TCommandGuard guard(*this);
  if (guard) {
    SetGameMode(gsAnalyse);
    SetStrength();
    EngineCancel();
    StartComputerMove();
  }
  UpdateModeMenus();
}

void TChessForm::BoardSetup1Click() {
  TCommandGuard guard(*this);
  if (guard) {
    if (GameState != gsSetup) {
      BoardSetupMode(false);
    } else if (SetupBoard()) {
      SetGameMode(gsStopped);
      UpdatePieces();
    }
  }
  // A refused position leaves the set-up button down.
  UpdateModeMenus();
}

void TChessForm::Clear1Click() {
  TCommandGuard guard(*this);
  if (guard) BoardSetupMode(true);
  UpdateModeMenus();
}

void TChessForm::Rotate1Click() {
  TCommandGuard guard(*this);
  if (guard) RotateBoard();
  // The item and the button have toggled themselves; they show the board as it is.
  Rotate1->setChecked(Settings.Rotated);
  RotateButton->setChecked(Settings.Rotated);
}

void TChessForm::Variation1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The second copy reads the game from the clipboard and goes to the same ply.
  if (SavePGN("")) VariationStarter()(platform::ProgramFileName(), VariationArguments(CurrentPly, Settings.SquareSize));
  QApplication::restoreOverrideCursor();
}

void TChessForm::Freeze1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  if (Freeze1->isChecked())
    ResetFreeze();
  else
    SetFreeze();
}

} // namespace gamewindow
