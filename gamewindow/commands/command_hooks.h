// What the commands hand to the world outside the window: a second copy of the program,
// the web browser, the printer and its dialogs. Each is a replaceable function, so tests
// see what would be started, opened or printed without it happening.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QUrl;
class QWidget;

namespace gamewindow {

// Starts a program with an argument vector (never a command string); its result is not
// checked.
using TProgramStarter = std::function<void(const std::string& program, const std::vector<std::string>& args)>;
TProgramStarter& VariationStarter();

// Opens a web page in the desktop's browser.
using TWebPageOpener = std::function<bool(const QUrl& address)>;
TWebPageOpener& WebPageOpener();

// The print dialog: true when confirmed; offerSelection turns its selection range on;
// selection tells whether the user chose it.
struct TPrintChoice {
  bool Selection = false;
  int Copies = 1;
};
using TPrintPrompt = std::function<bool(QWidget* parent, QPrinter& printer, bool offerSelection, TPrintChoice& choice)>;
TPrintPrompt& PrintPrompt();
// The printer set-up dialog.
using TPrintSetupPrompt = std::function<void(QWidget* parent, QPrinter& printer)>;
TPrintSetupPrompt& PrintSetupPrompt();

// The program's one printer, as the set-up dialog leaves it.
QPrinter& FormPrinter();

} // namespace gamewindow
