// Printing the game: the score on the window's printer.
#include <QApplication>
#include <QPrinter>

#include "game/core/game_status.h"
#include "game/print/game_printer.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_hooks.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/printing/qt_print_surface.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

bool TChessForm::PrintGame(bool selectionOnly, int copies) {
  StoreComment();
  game::TPrintedGame printed;
  printed.Title = GameTitle();
  printed.Info = &GameInfo();
  printed.History = &MoveHistory;
  printed.FirstPly = FirstPly;
  printed.CurrentPly = CurrentPly;
  printed.Board = &Board;
  QPrinter& target = FormPrinter();
  // The copies are separate jobs of their own, each numbered from page 1.
  target.setCopyCount(1);
  QtPrintSurface surface(target);
  game::TGamePrinter printer(surface, settings::Settings, Texts());
  return printer.PrintGame(printed, selectionOnly, copies);
}

} // namespace gamewindow
