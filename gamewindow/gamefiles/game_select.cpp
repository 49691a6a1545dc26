#include "gamewindow/gamefiles/game_select.h"

#include "gamewindow/dialogs/select_dlg.h"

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
  const int chosen = selector(parent, items, KeepLibrary());
  return chosen >= 0 && chosen < int(items.size()) ? chosen : -1;
}

} // namespace gamewindow
