// Printing the game: the score on the window's printer.
#include <QApplication>
#include <QPrinter>

#include "game/core/game_status.h"
#include "game/print/game_printer.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/printing/qt_print_surface.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

QPrinter& TChessForm::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

bool TChessForm::PrintGame(bool selectionOnly, int copies) {
  StoreComment();
  game::TPrintedGame printed;
  printed.Title = GameTitle();
  printed.Info = &GameInfo();
  printed.History = &MoveHistory;
  printed.FirstPly = FirstPly;
  printed.CurrentPly = CurrentPly;
  printed.Board = &Board;
  QtPrintSurface surface(Printer());
  game::TGamePrinter printer(surface, settings::Settings, Texts());
  return printer.PrintGame(printed, selectionOnly, copies);
}

} // namespace gamewindow
