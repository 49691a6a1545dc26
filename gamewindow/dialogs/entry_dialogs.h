// The small modal dialogs of the game: the promotion piece, the typed move and the typed
// position. Tests replace the prompts with their own answers.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace gamewindow {

// The promotion dialog's answer: 2 queen, 3 rook, 4 bishop, 5 knight; closing it is a queen.
using TPromotionPrompt = std::function<int(QWidget* parent)>;
TPromotionPrompt& PromotionPrompt();
int ShowPromoteDlg(QWidget* parent);

// The one-line prompt: caption, heading and help context per use, the first character
// typed in (0: empty); true with the text on OK.
struct TEntryRequest {
  std::string Caption, Heading;
  int HelpContext = 5700;
  char First = 0;
};
using TEntryPrompt = std::function<bool(QWidget* parent, const TEntryRequest& request, std::string& text)>;
TEntryPrompt& EntryPrompt();
bool ShowEnterMoveDlg(QWidget* parent, const TEntryRequest& request, std::string& text);

} // namespace gamewindow
