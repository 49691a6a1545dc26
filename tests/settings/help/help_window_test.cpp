// The help window over a small folder of pages: contents in order, the index, the search,
// links that stay inside the folder, and the modal use from a dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "settings/help/help_window.h"
#include "../qt/qt_app.h"

using namespace helpview;

namespace {

// Gives each test a fresh folder of four pages, three named by their help context and one by a
// word. Titles, keywords and body texts are chosen so that contents, index and search each have a
// known result.
class HelpWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is made.
    TestApp();
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path() + "/help";
    QDir().mkpath(folder_);
    Write("100.html", "<html><head><title>Contents</title><meta name=\"keywords\" content=\"menus, keys\"></head>"
                      "<body><p>The main window. <a href=\"5000.html\">Select</a> <a href=\"../secret.html\">x</a>"
                      " <a href=\"http://example.org/\">web</a></p></body></html>");
    Write("5000.html", "<html><head><title>Select Game</title><meta name=\"keywords\" content=\"library, PGN\">"
                       "</head><body><p>Choose a game from a PGN library.</p></body></html>");
    Write("300.html", "<html><head><title>Rules</title><meta name=\"keywords\" content=\"castling, Pawn\"></head>"
                      "<body><p>The king castles. A pawn promotes.</p></body></html>");
    Write("usinghelp.html", "<html><head><title>Using help</title></head><body>Tabs.</body></html>");
    // This page really exists beside the help folder, so a refused link to it is refused for its
    // place and not because the file is missing.
    QFile secret(dir_.path() + "/secret.html");
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("<html><body>outside</body></html>");
  }
  void TearDown() override {
    // A window opened without a dialog outlives ShowHelp, and the next test would find it still
    // open with the pages of this folder.
    if (THelpWindow* open = OpenHelpWindow()) delete open;
  }
  // Tests may add pages, but before they build the window, whose lists are filled by then.
  // ASSERT_TRUE requires the void return type and leaves this method only, not the calling test.
  void Write(const QString& name, const char* html) {
    QFile f(folder_ + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
  }
  // Returns the lines as displayed, including the leading blanks of index sub-lines.
  static QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
  }

  QTemporaryDir dir_;
  QString folder_;
};

TEST_F(HelpWindowTest, ContentsListContextsInOrderThenOtherPages) {
  THelpWindow window(folder_, {});
  EXPECT_EQ(Items(window.ContentsList), (QStringList{"Contents", "Rules", "Select Game", "Using help"}));
  // Emitting the signal directly stands in for a mouse click, so the window need not be shown. Row
  // 2 is "Select Game".
  window.ContentsList->itemClicked(window.ContentsList->item(2));
  EXPECT_EQ(window.CurrentPage(), "5000.html");
}

TEST_F(HelpWindowTest, IndexJumpsToTheTypedWord) {
  THelpWindow window(folder_, {});
  // Sorting ignores case, which puts "Pawn" between "menus" and "PGN", while each word keeps its
  // spelling.
  EXPECT_EQ(Items(window.IndexList), (QStringList{"castling", "keys", "library", "menus", "Pawn", "PGN"}));
  window.ShowView(THelpView::Index, "p");
  EXPECT_EQ(Items(window.IndexList), (QStringList{"Pawn", "PGN"}));
  // Return opens the page of the first line left in the list, here "Pawn" on 300.html.
  window.IndexEdit->returnPressed();
  EXPECT_EQ(window.CurrentPage(), "300.html");
}

// A keyword on two pages (in any case) is one line, with each page's title under it.
TEST_F(HelpWindowTest, AKeywordOfSeveralPagesIsListedOnce) {
  // "pawn" stands twice on this page and differs in case from the "Pawn" of 300.html, so both
  // kinds of duplicate must merge.
  Write("5800.html", "<html><head><title>Promotion</title><meta name=\"keywords\" content=\"pawn, queen, pawn\">"
                     "</head><body><p>A pawn becomes a queen.</p></body></html>");
  THelpWindow window(folder_, {});
  EXPECT_EQ(Items(window.IndexList), (QStringList{"castling", "keys", "library", "menus", "Pawn", "    Rules",
                                                  "    Promotion", "PGN", "queen"}));
  // Row 6 is the title "Promotion" below "Pawn". Row 4 is the keyword line itself, which opens the
  // first of its pages.
  window.IndexList->itemClicked(window.IndexList->item(6));
  EXPECT_EQ(window.CurrentPage(), "5800.html");
  window.IndexList->itemClicked(window.IndexList->item(4));
  EXPECT_EQ(window.CurrentPage(), "300.html");
  window.ShowView(THelpView::Index, "q");
  EXPECT_EQ(Items(window.IndexList), (QStringList{"queen"}));
}

// The shipped help: no line of its index appears twice.
TEST_F(HelpWindowTest, TheProgramsIndexListsEveryLineOnce) {
  THelpWindow window(QStringLiteral(VP_SOURCE_DIR "/data/help"), {});
  QStringList seen;
  QString keyword;
  for (const QString& item : Items(window.IndexList)) {
    if (!item.startsWith(QLatin1Char(' '))) keyword = item;
    // A page title may appear under several keywords, so a sub-line is compared together with its
    // keyword, for example "Pawn /    Rules".
    const QString line = item.startsWith(QLatin1Char(' ')) ? keyword + " /" + item : item;
    EXPECT_FALSE(seen.contains(line, Qt::CaseInsensitive)) << line.toStdString();
    seen << line;
  }
  // The loop would also pass on an empty index; these two words show that the pages were read.
  EXPECT_TRUE(seen.contains("bishop"));
  EXPECT_TRUE(seen.contains("contents"));
}

TEST_F(HelpWindowTest, SearchFindsPagesWithEveryWord) {
  THelpWindow window(folder_, {});
  window.ShowView(THelpView::Search, "pgn game");
  EXPECT_EQ(Items(window.SearchList), (QStringList{"Select Game"}));
  EXPECT_EQ(window.CurrentPage(), "5000.html"); // the first page found is shown
  // The first word typed is selected, though "game" comes earlier in the text.
  EXPECT_EQ(window.Browser->textCursor().selectedText(), QStringLiteral("PGN"));
  window.ShowView(THelpView::Search, "KING pawn");
  EXPECT_EQ(Items(window.SearchList), (QStringList{"Rules"}));
  // No page holds this word, and the previous result must not stay in the list.
  window.ShowView(THelpView::Search, "queen");
  EXPECT_TRUE(Items(window.SearchList).isEmpty());
}

TEST_F(HelpWindowTest, LinksStayInsideTheHelpFolder) {
  THelpWindow window(folder_, {});
  ASSERT_TRUE(window.ShowPage("100.html"));
  // Each refused link leaves the current page in place, first for a path out of the folder, then
  // for a web address.
  window.Browser->anchorClicked(QUrl("../secret.html"));
  EXPECT_EQ(window.CurrentPage(), "100.html");
  window.Browser->anchorClicked(QUrl("http://example.org/"));
  EXPECT_EQ(window.CurrentPage(), "100.html");
  window.Browser->anchorClicked(QUrl("5000.html"));
  EXPECT_EQ(window.CurrentPage(), "5000.html");
  EXPECT_FALSE(window.ShowPage("missing.html"));
}

TEST_F(HelpWindowTest, MissingPageShowsNothing) {
  THelpRequest request;
  // No page of the folder has this context, so ShowHelp reports failure and leaves no window
  // behind.
  request.Context = 4242;
  EXPECT_FALSE(ShowHelp(nullptr, folder_, request));
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, WithoutADialogOneWindowStaysOpenAndIsReused) {
  THelpRequest request;
  request.Context = 300;
  ASSERT_TRUE(ShowHelp(nullptr, folder_, request));
  THelpWindow* window = OpenHelpWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->CurrentPage(), "300.html");
  request.Context = 100;
  request.View = THelpView::Index;
  ASSERT_TRUE(ShowHelp(nullptr, folder_, request));
  // The same window object serves the second request, which changes both its page and its view;
  // tab 1 is the index.
  EXPECT_EQ(OpenHelpWindow(), window);
  EXPECT_EQ(window->CurrentPage(), "100.html");
  EXPECT_EQ(window->Tabs->currentIndex(), 1);
}

TEST_F(HelpWindowTest, FromADialogItRunsModallyOnTopOfIt) {
  QDialog dialog;
  QString shown, page;
  // Runs once dialog.exec() has started its event loop, so the dialog is already modal when help
  // is asked for.
  QTimer::singleShot(0, &dialog, [&] {
    THelpRequest request;
    request.Context = 5000;
    // Must be queued before ShowHelp, which blocks in an event loop of its own; the timer then
    // fires inside that loop, with the help window as the active modal widget.
    QTimer::singleShot(0, [&] {
      if (auto* window = qobject_cast<THelpWindow*>(QApplication::activeModalWidget())) {
        shown = window->Browser->toPlainText();
        page = window->CurrentPage();
        // Ends the help window's loop, so that ShowHelp returns and the dialog can be accepted.
        // The texts are copied first because the window is gone by the time they are checked.
        window->reject();
      }
    });
    ShowHelp(&dialog, folder_, request);
    dialog.accept();
  });
  dialog.exec();
  EXPECT_EQ(page, "5000.html");
  EXPECT_EQ(shown.trimmed(), "Choose a game from a PGN library.");
  // A window run from a dialog is not kept for reuse.
  EXPECT_EQ(OpenHelpWindow(), nullptr);
}

} // namespace
