/*
 * Lets the user pick one game out of a file that holds several. The chooser skips the dialog when
 * there is nothing to choose, and otherwise calls a replaceable selector, which starts out as the
 * Qt dialog. The "keep library" choice lives for the whole run and is handed to the selector by
 * reference.
 */
#include "game/form/game_select.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "settings/qt/qt_text.h"

namespace gamewindow {

namespace {

// Runs modally and returns the chosen row, or -1 on cancel.
int RunSelectDialog(QWidget* parent, const std::vector<std::string>& items, bool& keep) {
  QDialog dialog(parent);
  dialog.setObjectName("SelectDlg");
  dialog.setWindowTitle("Select Game");
  auto* layout = new QVBoxLayout(&dialog);
  auto* heading = new QLabel("This file is a library of games. Select the game you wish to open:", &dialog);
  heading->setObjectName("Heading");
  auto* list = new QListWidget(&dialog);
  list->setObjectName("ListBox1");
  for (const std::string& item : items) list->addItem(settings::ToQString(item));
  // Preselects the first game, so OK works without a click.
  list->setCurrentRow(0);
  auto* keepBox = new QCheckBox("Keep library in memory", &dialog);
  keepBox->setObjectName("KeepBox");
  keepBox->setChecked(keep);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  layout->addWidget(heading);
  layout->addWidget(list);
  layout->addWidget(keepBox);
  layout->addWidget(buttons);
  list->setFocus();
  const bool ok = dialog.exec() == QDialog::Accepted;
  // Read back after a cancel too, so a changed tick is remembered either way.
  keep = keepBox->isChecked();
  return ok ? list->currentRow() : -1;
}

} // namespace

// Returned by reference, so a caller can assign another selector and choose without a window.
TGameSelector& GameSelector() {
  static TGameSelector selector = RunSelectDialog;
  return selector;
}

bool& KeepLibrary() {
  static bool keep = false;
  return keep;
}

int ChooseFromList(QWidget* parent, const std::vector<std::string>& items) {
  if (items.empty()) return -1;
  if (items.size() == 1) return 0;
  const int chosen = GameSelector()(parent, items, KeepLibrary());
  // A selector can be replaced, so its index is checked here; callers get -1 or a valid index into
  // items.
  return chosen >= 0 && chosen < int(items.size()) ? chosen : -1;
}

} // namespace gamewindow
