// The help page of a dialog: help/<context>.html in the program folder, shown in a small
// viewer, or a message that there is none.
#pragma once

#include <string>

class QWidget;

namespace gamewindow {

void ShowHelpPage(QWidget* dialog, const std::string& programDir, int helpContext);

} // namespace gamewindow
