// Printing: the game score with the print dialog's selection and copies, the window's
// own image on one page, and the printer set-up.
#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/commands/command_hooks.h"

namespace gamewindow {

namespace {

bool RunPrintDialog(QWidget* parent, QPrinter& printer, bool offerSelection, TPrintChoice& choice) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, offerSelection);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.Selection = offerSelection && dialog.printRange() == QAbstractPrintDialog::Selection;
  choice.Copies = std::max(1, printer.copyCount());
  return true;
}

void RunPrintSetupDialog(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  dialog.exec();
}

// The hourglass while printing, the default cursor afterwards, also when printing failed.
class TWaitCursor {
public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TPrintPrompt& PrintPrompt() {
  static TPrintPrompt prompt = RunPrintDialog;
  return prompt;
}

TPrintSetupPrompt& PrintSetupPrompt() {
  static TPrintSetupPrompt prompt = RunPrintSetupDialog;
  return prompt;
}

namespace {
std::unique_ptr<QPrinter>& PrinterSlot() {
  static std::unique_ptr<QPrinter> printer;
  return printer;
}
} // namespace

QPrinter& FormPrinter() {
  std::unique_ptr<QPrinter>& printer = PrinterSlot();
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The printer needs the application: it goes with it, not with the program's statics.
    qAddPostRoutine([] { PrinterSlot().reset(); });
  }
  return *printer;
}

void TChessForm::PrintMoves1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  StoreComment();
  TPrintChoice choice;
  if (!PrintPrompt()(this, FormPrinter(), true, choice)) return;
  TWaitCursor wait;
  PrintGame(choice.Selection, choice.Copies);
}

void TChessForm::PrintBoard1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  QPrinter& printer = FormPrinter();
  TPrintChoice choice;
  if (!PrintPrompt()(this, printer, false, choice)) return;
  TWaitCursor wait;
  // The window's image, scaled to the page's width and kept in proportion.
  const QPixmap image = grab();
  QPainter painter;
  if (image.isNull() || !painter.begin(&printer)) return;
  const QRect page = painter.viewport();
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
  painter.end();
}

void TChessForm::PrintSetup1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  PrintSetupPrompt()(this, FormPrinter());
}

} // namespace gamewindow
