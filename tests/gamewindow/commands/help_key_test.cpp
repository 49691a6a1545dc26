// F1 shows the help of the window it is pressed in, as that window's Help button does:
// the main window's contents, and each dialog's own page.
#include "command_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "gamewindow/dialogs/board_set_dlg.h"
#include "gamewindow/dialogs/entry_dialogs.h"
#include "gamewindow/dialogs/modal_runner.h"
#include "gamewindow/dialogs/options_dlg.h"
#include "settings/help/help_window.h"

using namespace gamewindow;

namespace {

void PressF1(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// F1 in a dialog: the page of the modal help window it opens (which is then closed),
// empty when none opened.
std::string PageOnF1(QWidget* target) {
  std::string page;
  QTimer::singleShot(0, [&page] {
    if (auto* help = qobject_cast<helpview::THelpWindow*>(QApplication::activeModalWidget())) {
      page = help->CurrentPage().toStdString();
      help->reject();
    }
  });
  PressF1(target);
  QApplication::processEvents();
  return page;
}

// A dialog that the window runs with exec(): F1 in it once it shows, then it is closed.
void F1WhenShown(std::string& page) {
  QTimer::singleShot(0, [&page] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    page = PageOnF1(dialog->findChild<QPushButton*>());
    dialog->close();
  });
}

TEST_F(CommandTest, F1ShowsTheHelpOfTheWindowItIsPressedIn) {
  TChessForm& form = Open();
  PressF1(form.DrawGrid);
  helpview::THelpWindow* help = helpview::OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->CurrentPage(), "100.html");
  delete help;

  // Dialogs the window runs through its modal runner.
  std::string page;
  ModalRunner() = [&page](QDialog& dialog) {
    page = PageOnF1(dialog.findChild<QPushButton*>());
    return int(QDialog::Rejected);
  };
  form.Options1Click();
  EXPECT_EQ(page, "5400.html");
  page.clear();
  form.SetBoardState1Click();
  EXPECT_EQ(page, "5100.html");

  // Dialogs shown with exec().
  const struct {
    const char* name;
    std::function<void()> show;
    const char* page;
  } shown[] = {
      {"game information", [&] { form.GameInfo1Click(); }, "5200.html"},
      {"promotion", [&] { ShowPromoteDlg(&form); }, "5800.html"},
      {"enter position",
       [&] {
         std::string text;
         ShowEnterMoveDlg(&form, {"Enter Position", "FEN:", 5750, 0}, text);
       },
       "5750.html"},
  };
  for (const auto& s : shown) {
    page.clear();
    F1WhenShown(page);
    s.show();
    EXPECT_EQ(page, s.page) << s.name;
  }
  EXPECT_TRUE(presenter_.Requests.empty());
}

} // namespace
