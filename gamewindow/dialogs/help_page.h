// The game's help: the pages under help/ in the program folder, shown in the program's
// own help window, from a dialog's Help button or from the Help menu.
#pragma once

#include <string>

#include "settings/help/help_window.h"

class QWidget;

namespace gamewindow {

// The help folder of a program folder ("<dir>help/").
std::string HelpFolder(const std::string& programDir);

// A dialog's help topic, or a message that its page is missing.
void ShowHelpPage(QWidget* dialog, const std::string& programDir, int helpContext);

// The Help menu's views (contents, index, search, a topic); false when the page is missing.
bool ShowProgramHelp(QWidget* parent, const std::string& programDir, const helpview::THelpRequest& request);

} // namespace gamewindow
