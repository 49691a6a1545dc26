/*
 * Creates a named push button owned by the dialog and appends it to a row, with auto-default off
 * so focus alone never makes it the default.
 */
#include "gamewindow/dialogs/dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace gamewindow {

QPushButton* AddDialogButton(QDialog* dialog, QHBoxLayout* row, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), dialog);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  row->addWidget(button);
  return button;
}

} // namespace gamewindow
