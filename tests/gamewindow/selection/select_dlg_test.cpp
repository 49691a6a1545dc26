/*
 * Checks the dialog that picks one game out of a library file, from the list lines built from a
 * game store to the row handed back by ChooseFromList. Tests of the modal path go through
 * WhileShown, which acts on the dialog from inside its own event loop. The keep-library flag, the
 * game selector and the message box presenter are shared by the whole process, so whatever a test
 * changes there is put back afterwards. Message boxes are recorded instead of shown, and the
 * language and help files are written into the test's own directory.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/game_text_store.h"
#include "gamewindow/gamefiles/game_select.h"
#include "gamewindow/dialogs/select_dlg.h"
#include "settings/messages/message_boxes.h"
#include "settings/qt/qt_text.h"
#include "tests/settings/language/language_fixture.h"

using gamewindow::TSelectDlg;
using Lines = std::vector<std::string>;

namespace {

// Widgets need a QApplication, and a process may have only one, so the first call makes it and
// later calls return the same one. QApplication keeps references to argc and argv, which is why
// they are static. The object is never deleted, so no destructor runs at exit.
QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "gamewindow_select_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Answers each message box at once with its first button's result, or 0 if it has no buttons, so a
// box never blocks a test, and keeps the text for the checks.
class KeptBoxes : public settings::MessageBoxPresenter {
public:
  int Present(const settings::MessageBoxRequest& request) override {
    Texts.push_back(request.text);
    return request.buttons.empty() ? 0 : request.buttons.front().modalResult;
  }
  std::vector<std::string> Texts;
};

Lines Items(const QListWidget& list) {
  Lines items;
  for (int i = 0; i < list.count(); ++i) items.push_back(settings::FromQString(list.item(i)->text()));
  return items;
}

// The games differ in ways the tag reader has to cope with: a UTF-8 byte order mark before the
// first tag, an Event tag inside a move comment, a tag with spaces around it, White ahead of Site,
// and a lower-case event tag. Three games must come out, not four.
const char* const kThreeGames =
    "\xEF\xBB\xBF[Event \"Club\"]\r\n"
    "[Site \"Town\"]\r\n"
    "[Date \"1998.??.??\"]\r\n"
    "[Round \"3\"]\r\n"
    "[White \"Alpha\"]\r\n"
    "[Black \"Beta\"]\r\n"
    "[Result \"1-0\"]\r\n"
    "\r\n"
    "1. e4 e5 {[Event \"not a tag\"]} 2. Nf3 1-0\r\n"
    "\r\n"
    "  [Event \"Open\"]  \r\n"
    "[White \"Gamma\"]\r\n"
    "[Site \"?\"]\r\n"
    "[Date \"1998.05.??\"]\r\n"
    "[Round \"-\"]\r\n"
    "[Black \"Delta\"]\r\n"
    "[Result \"*\"]\r\n"
    "\r\n"
    "1. d4 *\r\n"
    "\r\n"
    "[event \"Final\"]\r\n"
    "[Site \"\"]\r\n"
    "[Date \"1998.05.17\"]\r\n"
    "[Round \"?\"]\r\n"
    "[Result \"1/2-1/2\"]\r\n"
    "\r\n"
    "1. c4 1/2-1/2\r\n";

class SelectDlgTest : public LanguageDir {
protected:
  void SetUp() override {
    // The application must exist before parent_ is made, since a QWidget cannot be built without
    // one.
    TestApp();
    LanguageDir::SetUp();
    previous_ = settings::SetMessageBoxPresenter(&boxes_);
    gamewindow::KeepLibrary() = false;
    parent_ = std::make_unique<QWidget>();
  }
  void TearDown() override {
    // The window goes first, while boxes_ is still the presenter. The former presenter must be
    // back before the fixture dies, because boxes_ is a member of it.
    parent_.reset();
    gamewindow::KeepLibrary() = false;
    settings::SetMessageBoxPresenter(previous_);
    LanguageDir::TearDown();
  }

  // Runs act on the dialog once it is shown modally by run; a dialog still open after
  // that is cancelled, so that no test can wait for ever.
  int WhileShown(const std::function<void(TSelectDlg&)>& act, const std::function<int()>& run) {
    // This must be the dialog that run shows, so run has to use parent_ too.
    TSelectDlg& dialog = gamewindow::SelectDlg(parent_.get());
    bool acted = false;
    // A zero timer fires only when an event loop runs, which here is the modal loop that run
    // enters. If the dialog is not visible and modal at that moment, acted stays false and the
    // check below fails.
    QTimer::singleShot(0, &dialog, [&] {
      acted = dialog.isVisible() && dialog.isModal();
      act(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
    const int result = run();
    EXPECT_TRUE(acted);
    return result;
  }

  KeptBoxes boxes_;
  std::unique_ptr<QWidget> parent_;

private:
  settings::MessageBoxPresenter* previous_ = nullptr;
};

TEST_F(SelectDlgTest, ListsEveryGameOfTheStoreNumberedByItsEventTags) {
  WriteFile("three.pgn", kThreeGames);
  game::GameTextStore store;
  ASSERT_TRUE(store.OpenGameText((dir_ / "three.pgn").string()));
  TSelectDlg dialog;
  ASSERT_TRUE(dialog.LoadListFromStore(store));
  EXPECT_EQ(Items(*dialog.ListBox1), (Lines{"1. Club at Town in 1998 round 3; Alpha vs Beta 1-0",
                                          "2. Open; Gamma in 1998.05 vs Delta *",
                                          "3. Final at  on 1998.05.17 1/2-1/2"}));
  EXPECT_EQ(dialog.Selection(), 0);
  EXPECT_EQ(dialog.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);

  // A new file replaces the list; a text without a tag line gives none.
  WriteFile("moves.pgn", "1. e4 e5 2. Nf3 *\r\n");
  ASSERT_TRUE(store.OpenGameText((dir_ / "moves.pgn").string()));
  EXPECT_FALSE(dialog.LoadListFromStore(store));
  EXPECT_EQ(dialog.ListBox1->count(), 0);
  EXPECT_EQ(dialog.Selection(), -1);
}

// The list shows its longest line whole, and the dialog stays within the screen.
TEST_F(SelectDlgTest, TheListIsAsWideAsItsLongestLine) {
  const std::string line = "12. Zonal Tournament at Some Long Town Name in 1998; Alphason vs Betason 1/2-1/2";
  struct Case {
    Lines items;
    bool wide; // the longest line does not fit the first size
    bool screenWide; // nor the screen
  } const cases[] = {{{"1. Club; Alpha vs Beta 1-0"}, false, false},
                     {{"1. Short", line}, true, false},
                     {{"1. Short", std::string(400, 'W')}, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items.back());
    TSelectDlg dialog;
    ASSERT_TRUE(dialog.SetListItems(c.items));
    dialog.show();
    QApplication::processEvents();
    const QRect screen = dialog.screen()->availableGeometry();
    // Each case keeps its longest line last, so back() is the one to measure. It is measured in
    // the list's own font, as the width depends on it.
    const int longest = dialog.ListBox1->fontMetrics().horizontalAdvance(settings::ToQString(c.items.back()));
    if (!c.wide) {
      EXPECT_EQ(dialog.width(), TSelectDlg::kMinWidth);
    }
    // A line of 400 W's cannot be shown whole, so here only the limits count: wider than the
    // minimum, frame included no wider than the screen. Otherwise the viewport is measured,
    // because the list's full width also includes its frame.
    if (c.screenWide) {
      EXPECT_LE(dialog.frameGeometry().width(), screen.width());
      EXPECT_GT(dialog.width(), TSelectDlg::kMinWidth);
    } else {
      EXPECT_GE(dialog.ListBox1->viewport()->width(), longest);
    }
    EXPECT_GE(dialog.height(), TSelectDlg::kMinHeight);
  }
}

TEST_F(SelectDlgTest, FormTextsAndShowingFocusesTheList) {
  TSelectDlg dialog;
  EXPECT_EQ(dialog.objectName(), "SelectDlg");
  EXPECT_EQ(dialog.windowTitle(), "Select Game");
  EXPECT_EQ(dialog.Heading->text(), "This file is a library of games. Select the game you wish to open:");
  EXPECT_EQ(dialog.KeepBox->text(), "Keep library in memory");
  EXPECT_EQ(dialog.OKBtn->text(), "&OK");
  EXPECT_TRUE(dialog.OKBtn->isDefault());
  EXPECT_EQ(dialog.CancelBtn->text(), "Cancel");
  EXPECT_EQ(dialog.HelpBtn->text(), "&Help");
  EXPECT_EQ(TSelectDlg::kHelpContext, 5000);
  dialog.SetListItems({"1. a", "2. b"});
  dialog.show();
  // The focusWidget call names the child that has the focus or would get it, so the check holds
  // even if the window is not active.
  EXPECT_EQ(dialog.focusWidget(), dialog.ListBox1);
  dialog.hide();
}

TEST_F(SelectDlgTest, DoubleClickOpensThatGameAndTheKeepBoxIsTakenBack) {
  const Lines items{"1. a", "2. b", "3. c"};
  Lines shown;
  // Starts as the opposite of what is expected, so the check below fails if the dialog was never
  // reached.
  bool keepShown = true;
  const int chosen = WhileShown(
      [&](TSelectDlg& dialog) {
        shown = Items(*dialog.ListBox1);
        keepShown = dialog.KeepBox->isChecked();
        EXPECT_EQ(dialog.Selection(), 0);
        dialog.KeepBox->click();
        dialog.ListBox1->setCurrentRow(2);
        // The signal is emitted directly, without mouse events, so the row is made current first,
        // as a real double click would do.
        emit dialog.ListBox1->itemDoubleClicked(dialog.ListBox1->item(2));
      },
      [&] { return gamewindow::ChooseFromList(parent_.get(), items); });
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(shown, items);
  EXPECT_FALSE(keepShown);
  EXPECT_TRUE(gamewindow::KeepLibrary());
}

TEST_F(SelectDlgTest, OKTakesTheSelectionAndCancelNone) {
  struct Case {
    const char* Button;
    int Row;
    bool KeepBefore;
    int Expected;
  };
  // Each button is tried with the flag off and on. The box must show the flag as it was, and since
  // no case clicks the box, the flag must come out unchanged. Cancel gives -1 whatever row is
  // selected.
  const Case kCases[] = {{"OKBtn", 0, false, 0}, {"OKBtn", 1, true, 1}, {"CancelBtn", 1, true, -1},
                         {"CancelBtn", 0, false, -1}};
  for (const Case& c : kCases) {
    gamewindow::KeepLibrary() = c.KeepBefore;
    bool keepShown = !c.KeepBefore;
    const int chosen = WhileShown(
        [&](TSelectDlg& dialog) {
          keepShown = dialog.KeepBox->isChecked();
          dialog.ListBox1->setCurrentRow(c.Row);
          // The button is found by its object name, so the names in the table must match those the
          // dialog gives its buttons.
          dialog.findChild<QPushButton*>(c.Button)->click();
        },
        [&] { return gamewindow::ChooseFromList(parent_.get(), {"1. a", "2. b"}); });
    EXPECT_EQ(chosen, c.Expected) << c.Button << " " << c.Row;
    EXPECT_EQ(keepShown, c.KeepBefore);
    EXPECT_EQ(gamewindow::KeepLibrary(), c.KeepBefore);
  }
}

// With the selector set to null, ChooseFromList falls back to the dialog; OK without choosing a
// row returns the first game, 0.
TEST_F(SelectDlgTest, ASelectorTakenAwayLeavesTheDialog) {
  const gamewindow::TGameSelector saved = gamewindow::GameSelector();
  gamewindow::GameSelector() = nullptr;
  const int chosen = WhileShown([](TSelectDlg& dialog) { dialog.OKBtn->click(); },
                                [&] { return gamewindow::ChooseFromList(parent_.get(), {"1. a", "2. b"}); });
  gamewindow::GameSelector() = saved;
  EXPECT_EQ(chosen, 0);
}

TEST_F(SelectDlgTest, OneGameIsOpenedWithoutTheDialog) {
  int calls = 0;
  const gamewindow::TGameSelector saved = gamewindow::GameSelector();
  gamewindow::GameSelector() = [&](QWidget*, const Lines&, bool&) { return ++calls, 1; };
  EXPECT_EQ(gamewindow::ChooseFromList(parent_.get(), {"1. a"}), 0);
  EXPECT_EQ(gamewindow::ChooseFromList(parent_.get(), {}), -1);
  EXPECT_EQ(gamewindow::ChooseFromList(parent_.get(), {"1. a", "2. b"}), 1);
  gamewindow::GameSelector() = saved;
  EXPECT_EQ(calls, 1);
}

TEST_F(SelectDlgTest, TheLanguageFileGivesItsTexts) {
  // The file holds single-byte text, in which \xE4 must be read as U+00E4. The keepbox key is in
  // lower case to show that case does not matter, and the text after "|" becomes the tooltip. The
  // OptionsDlg line names a button of another dialog and must not change this one.
  WriteFile("English.lng",
            "[Objects]\r\n"
            "SelectDlg=Partie w\xE4hlen\r\n"
            "SelectDlg.Heading=Diese Datei enth\xE4lt mehrere Partien:\r\n"
            "selectdlg.keepbox=Datei &behalten|Die Datei bleibt geladen\r\n"
            "SelectDlg.OKBtn=&Gut\r\n"
            "SelectDlg.CancelBtn=Abbrechen\r\n"
            "SelectDlg.HelpBtn=&Hilfe\r\n"
            "OptionsDlg.OKBtn=&Nicht hier\r\n");
  // The language file is opened before the dialog is first asked for, so the dialog finds the
  // texts when it is built.
  settings::OpenLanguageFile();
  TSelectDlg& dialog = gamewindow::SelectDlg(parent_.get());
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Partie w\u00e4hlen"));
  EXPECT_EQ(dialog.Heading->text(), QString::fromUtf8("Diese Datei enth\u00e4lt mehrere Partien:"));
  EXPECT_EQ(dialog.KeepBox->text(), "Datei &behalten");
  EXPECT_EQ(dialog.KeepBox->toolTip(), "Die Datei bleibt geladen");
  EXPECT_EQ(dialog.OKBtn->text(), "&Gut");
  EXPECT_EQ(dialog.CancelBtn->text(), "Abbrechen");
  EXPECT_EQ(dialog.HelpBtn->text(), "&Hilfe");
  // The same dialog serves every selection of its window.
  EXPECT_EQ(&gamewindow::SelectDlg(parent_.get()), &dialog);
}

TEST_F(SelectDlgTest, HelpWithoutItsPageSaysSo) {
  TSelectDlg dialog;
  // The page path is ProgramDir followed directly by "help/", the help context 5000 and ".html",
  // so the directory needs its closing slash.
  dialog.ProgramDir = dir_.string() + "/";
  dialog.HelpBtn->click();
  ASSERT_EQ(boxes_.Texts.size(), 1u);
  EXPECT_EQ(boxes_.Texts[0], "There is no help page for this dialog (" + dir_.string() + "/help/5000.html).");
}

TEST_F(SelectDlgTest, HelpShowsItsPage) {
  std::filesystem::create_directories(dir_ / "help");
  WriteFile("help/5000.html", "<html><body><p>Choosing a game</p></body></html>");
  TSelectDlg dialog;
  dialog.ProgramDir = dir_.string() + "/";
  QString shown;
  // HelpBtnClick does not return while the viewer is open, so the timer is set beforehand and runs
  // inside the viewer's event loop, where it reads the text and closes the viewer. If no dialog is
  // active then, shown stays empty and the last check fails.
  QTimer::singleShot(0, &dialog, [&] {
    if (auto* viewer = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (auto* browser = viewer->findChild<QTextBrowser*>()) shown = browser->toPlainText();
      viewer->reject();
    }
  });
  dialog.HelpBtnClick();
  EXPECT_TRUE(boxes_.Texts.empty());
  EXPECT_EQ(shown.trimmed(), "Choosing a game");
}

} // namespace
