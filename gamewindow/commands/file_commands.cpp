// The File menu's game commands: a new game, leaving the program, the game and a
// position through the clipboard, and a typed position.
#include <QApplication>
#include <QClipboard>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/command_rules.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

void TChessForm::New1Click() {
  TCommandGuard guard(*this);
  if (!guard || !OkToCloseForm()) return;
  SetGameName("");
  RestartGame(0);
  CancelClickMove();
  InitAndRedrawGame(nullptr, nullptr);
  UpdateTurnStatus();
}

void TChessForm::Exit1Click() {
  if (BusyCount > 0) return;
  close();
}

void TChessForm::CopyGame1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  SavePGN("");
}

void TChessForm::PasteGame1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  const std::string text = settings::FromQString(QApplication::clipboard()->text());
  if (text.empty() || !OkToCloseForm()) return;
  // A position copied from elsewhere is one FEN line; anything else is read as PGN.
  if (LooksLikeFEN(text)) {
    SetGameName("");
    RestartGame(0);
    EnterFENPosition(text);
  } else {
    LoadPGN("");
  }
}

void TChessForm::EnterPosition1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  std::string text;
  if (!AskPositionText(0, text) || !OkToCloseForm()) return;
  RestartGame(0);
  EnterFENPosition(text);
}

} // namespace gamewindow
