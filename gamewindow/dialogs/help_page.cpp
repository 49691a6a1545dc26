/*
 * Shows a dialog's local HTML help page in a modal viewer, or an error text when the page does not
 * exist.
 */
#include "gamewindow/dialogs/help_page.h"

#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

void ShowHelpPage(QWidget* dialog, const std::string& programDir, int helpContext) {
  // The folder is joined without a separator, so programDir must already end in one; context 5000
  // gives "help/5000.html" below it.
  const QString page = settings::ToQString(programDir) + QStringLiteral("help/%1.html").arg(helpContext);
  if (!QFile::exists(page)) {
    settings::ShowErrorText("There is no help page for this dialog (" + settings::FromQString(page) + ").");
    return;
  }
  QDialog viewer(dialog);
  viewer.setWindowTitle(dialog ? dialog->windowTitle() : QString());
  auto* browser = new QTextBrowser(&viewer);
  browser->setSource(QUrl::fromLocalFile(page));
  auto* layout = new QVBoxLayout(&viewer);
  layout->addWidget(browser);
  viewer.resize(560, 420);
  viewer.exec();
}

} // namespace gamewindow
