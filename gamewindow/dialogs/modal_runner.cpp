/*
 * Holds the replaceable function that runs a modal dialog, exec() by default.
 */
#include "gamewindow/dialogs/modal_runner.h"

#include <QDialog>

namespace gamewindow {

TModalRunner& ModalRunner() {
  static TModalRunner runner = [](QDialog& dialog) { return dialog.exec(); };
  return runner;
}

} // namespace gamewindow
