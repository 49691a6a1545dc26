// The choice of one game or position from a list (a PGN library, the lines of a FEN or
// EPD file), and the "Keep library in memory" choice that goes with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace gamewindow {

// The chosen index, or -1 when the user cancelled. keep is shown and taken back.
using TGameSelector = std::function<int(QWidget* parent, const std::vector<std::string>& items, bool& keep)>;

// The modal selection list of the program (TSelectDlg); tests put their own chooser in
// its place.
TGameSelector& GameSelector();

// Whether the store keeps a library's lines after a load ("Keep library in memory").
bool& KeepLibrary();

// One item: index 0 without asking; several: the selector.
int ChooseFromList(QWidget* parent, const std::vector<std::string>& items);

} // namespace gamewindow
