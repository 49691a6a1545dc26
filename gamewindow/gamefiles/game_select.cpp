#include "gamewindow/gamefiles/game_select.h"

#include <algorithm>

#include "game/core/utf8_text.h"
#include "gamewindow/dialogs/select_dlg.h"
#include "platform/cp1252.h"

namespace gamewindow {

TGameSelector& GameSelector() {
  static TGameSelector selector = ShowSelectDlg;
  return selector;
}

bool& KeepLibrary() {
  static bool keep = false;
  return keep;
}

int ChooseFromList(QWidget* parent, const std::vector<std::string>& items) {
  if (items.empty()) return -1;
  if (items.size() == 1) return 0;
  // A selector taken away (a test putting its own back to nothing) leaves the dialog.
  const TGameSelector& selector = GameSelector() ? GameSelector() : TGameSelector(ShowSelectDlg);
  // The dialog shows Windows-1252 text; a game file's UTF-8 is shown as far as that goes.
  const bool anyUtf8 = std::any_of(items.begin(), items.end(), [](const std::string& s) { return game::IsUtf8Text(s); });
  std::vector<std::string> shown;
  if (anyUtf8) {
    shown = items;
    for (std::string& item : shown)
      if (game::IsUtf8Text(item)) item = platform::Utf8ToCp1252(item);
  }
  const int chosen = selector(parent, anyUtf8 ? shown : items, KeepLibrary());
  return chosen >= 0 && chosen < int(items.size()) ? chosen : -1;
}

} // namespace gamewindow
