// Methods of the main window whose full versions belong to the board view, the layout,
// the move input, the move acceptance, the computer move, the menu commands, the game
// files and the recent games. Each body here does the least the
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

#include "game/core/move_parser.h"
#include "game/core/move_hints.h"
#include "game/core/taken_pieces.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"
#include "settings/strings/text_functions.h"
#include "settings/messages/message_boxes.h"

namespace gamewindow {

using settings::Settings;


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


} // namespace gamewindow
