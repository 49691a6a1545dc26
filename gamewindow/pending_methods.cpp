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


// Full version: prints the game score with its board diagram on FormPrinter() (the
// copies are counted here, so the printer's own copy count is set to 1), only the
// selected plies of the move list when selectionOnly is set.
void TChessForm::PrintGame(bool, int) {}


} // namespace gamewindow
