// The push buttons of the game's dialogs: named for the language file, never the default
// button by focus alone.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace gamewindow {

QPushButton* AddDialogButton(QDialog* dialog, QHBoxLayout* row, const char* name, const char* caption);

} // namespace gamewindow
