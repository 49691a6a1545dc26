// How the window runs its own modal dialogs (board settings, options, the file dialogs):
// exec() in the program, a script of their own in tests, which fill the controls and
// close the dialog with a result without blocking.
#pragma once

#include <functional>

class QDialog;

namespace gamewindow {

using TModalRunner = std::function<int(QDialog& dialog)>;
TModalRunner& ModalRunner();

} // namespace gamewindow
