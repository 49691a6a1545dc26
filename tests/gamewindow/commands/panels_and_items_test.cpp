// The panels' clicks and double-clicks, the comment memo's keys, the web-site item, the
// help items, printing and the file items.
#include "command_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>

#include "gamewindow/commands/command_hooks.h"
#include "settings/help/help_window.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

// Sends input to the window's panels, memo, grid and menu items and checks the result in the form,
// the global settings, the clipboard and the fixture's counters. DoubleClick delivers a single
// double-click event at a widget's centre through sendEvent, so the handler has finished when it
// returns. Key tests must first activate the window and set the focus, because the same key means
// different things in the memo and in the move grid. Settings and clipboard outlive a single step,
// so each test sets the values it depends on.
void DoubleClick(QWidget* w) {
  const QPoint c = w->rect().center();
  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(c), QPointF(w->mapToGlobal(c)), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(CommandTest, WebSiteItemOpensOnlyAWebPageFromTheSettingsFile) {
  TChessForm& form = Open();
  struct Case {
    const char* address;
    bool shown;
  } const cases[] = {{"", false},
                     {"file:///etc/passwd", false},
                     {"javascript:alert(1)", false},
                     {"/usr/bin/xterm", false},
                     {"https://www.example.org/vardel", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    opened_.clear();
    settings::Settings.WebSite = c.address;
    // The item's visibility is worked out when the Help menu is about to show, so the signal must
    // come after the new address is set.
    emit form.HelpMenu1->aboutToShow();
    EXPECT_EQ(form.VardelWebSite1->isVisible(), c.shown);
    // The handler is called directly, even while the item is hidden, so it has to check the
    // address itself and not rely on the menu.
    form.VardelWebSite1Click();
    if (c.shown) {
      ASSERT_EQ(opened_.size(), 1u);
      EXPECT_EQ(opened_[0], QUrl(QString::fromLatin1(c.address)));
    } else {
      EXPECT_TRUE(opened_.empty());
    }
  }
}

TEST_F(CommandTest, AGamesSettingsBlockNeverSetsTheWebAddress) {
  TChessForm& form = Open();
  settings::Settings.WebSite = "https://www.example.org/";
  const std::string game = PathOf("evil.vrd");
  WriteText(game, "[Vardel Game]\r\n[Settings]\r\nWebSite: file:///etc/passwd\r\nStoreDisplay: Y\r\n"
                  "[Moves]\r\n[EndGame]\r\n");
  form.LoadGame(game);
  // The same setting is also handed over directly, so the result does not depend on how the file's
  // block was parsed.
  form.ReadGameSetting("WebSite", "javascript:alert(1)");
  EXPECT_EQ(settings::Settings.WebSite, "https://www.example.org/");
}

TEST_F(CommandTest, OnlyThePanelAndTheClockFacesPressTheClock) {
  TChessForm& form = TwoPlayerGame({});
  settings::Settings.AutoPress = false;
  Drag("e2", "e4");
  // With AutoPress off, a move leaves ClockPress at 2 and the mover's clock still active. A press
  // then sets it to 1 and hands the time to the other side.
  ASSERT_EQ(form.ClockPress, 2);
  form.CommentMemo->show();
  // Scroll areas receive their mouse events on the viewport, so that is the widget to press; the
  // name for the trace comes from its parent.
  for (QWidget* w : {static_cast<QWidget*>(form.DrawGrid->viewport()), form.CommentMemo->viewport(),
                     static_cast<QWidget*>(form.MessageMemo->viewport())}) {
    SCOPED_TRACE(w->parentWidget()->objectName().toStdString());
    Press(w);
    EXPECT_EQ(form.ClockPress, 2);
    EXPECT_EQ(form.ActiveClock, form.WhiteClockFace);
  }
  Press(form.StatusPanel);
  EXPECT_EQ(form.ClockPress, 1);
  EXPECT_EQ(form.ActiveClock, form.BlackClockFace);
  Drag("e7", "e5");
  ASSERT_EQ(form.ClockPress, 2);
  Press(form.GameClockFace);
  EXPECT_EQ(form.ClockPress, 1);
}

TEST_F(CommandTest, TheCommentMemoKeepsItsEditingKeys) {
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5"});
  QApplication::setActiveWindow(&form);
  // Key events reach the memo as they would for a user only when the window is active and the memo
  // has the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  form.Comment1Click();
  ASSERT_TRUE(form.CommentMemo->isVisible());
  form.CommentMemo->setFocus();
  Flush();
  ASSERT_TRUE(form.CommentMemo->hasFocus());
  QTest::keyClicks(form.CommentMemo, QStringLiteral("good"));
  QTest::keyClick(form.CommentMemo, Qt::Key_A, Qt::ControlModifier); // select all, not Save As
  QTest::keyClick(form.CommentMemo, Qt::Key_C, Qt::ControlModifier); // copy the comment, not the game
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("good"));
  // Moving to the end drops the selection. Without this the Return below would replace the
  // selected "good" instead of adding a line after it.
  QTest::keyClick(form.CommentMemo, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(form.CommentMemo, Qt::Key_Return); // a new line, not the move prompt
  QTest::keyClick(form.CommentMemo, Qt::Key_V, Qt::ControlModifier); // paste text, not a game
  // The second "good" comes from the clipboard: the copy above replaced "pasted", so copy and
  // paste are both proved by this one text.
  EXPECT_EQ(form.CommentMemo->toPlainText(), QStringLiteral("good\ngood"));
  EXPECT_EQ(prompts_, 0);
  EXPECT_EQ(form.LastPly, 2);
  EXPECT_EQ(form.CurrentPly, 1);

  // Elsewhere the same keys are the menu's.
  form.DrawGrid->setFocus();
  Flush();
  QTest::keyClick(form.DrawGrid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("e5")));
  QTest::keyClick(form.DrawGrid, Qt::Key_Return);
  EXPECT_EQ(prompts_, 1);
}

TEST_F(CommandTest, DoubleClicksOnThePanels) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  settings::Settings.SearchDepth = 1;
  const bool rotated = settings::Settings.Rotated;
  QLabel* label = nullptr;
  // Takes the last visible label lying directly on the board panel; FreezePanel is passed over
  // because it is a label there too.
  for (QLabel* l : form.BoardPanel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l != form.FreezePanel && l->isVisible()) label = l;
  ASSERT_NE(label, nullptr);
  DoubleClick(label);
  EXPECT_NE(settings::Settings.Rotated, rotated);
  // Each double-click toggles the rotation, so this second one, on the panel itself, brings back
  // the starting value.
  DoubleClick(form.BoardPanel);
  EXPECT_EQ(settings::Settings.Rotated, rotated);

  // Each clock face selects a mode: black's plays Black, the game clock gives two players, white's
  // plays White. ModesAgree then checks the state after the last switch.
  DoubleClick(form.BlackClockFace);
  EXPECT_EQ(form.PlayerMode, pmPlayBlack);
  DoubleClick(form.GameClockFace);
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  DoubleClick(form.WhiteClockFace);
  EXPECT_EQ(form.PlayerMode, pmPlayWhite);
  EXPECT_TRUE(ModesAgree());
  DoubleClick(form.TurnPanel); // a new game; the changed game asks first
  EXPECT_EQ(form.LastPly, 0);
  EXPECT_EQ(form.GameState, gsStopped);
  DoubleClick(form.ModeLabel);
  EXPECT_EQ(form.PlayerMode, pmAutoPlay);
  EXPECT_TRUE(ModesAgree());
}

TEST_F(CommandTest, HelpItemsOpenTheirPages) {
  TChessForm& form = Open();
  struct Case {
    QAction* item;
    const char* page;
    int tab;
  } const cases[] = {{form.HelpHelp1, "100.html", 0},      {form.HelpIndex1, "100.html", 1},
                     {form.SearchHelpfor1, "100.html", 2}, {form.BeginnersInfo1, "200.html", 0},
                     {form.Rules1, "300.html", 0},         {form.HelpUsing1, "usinghelp.html", 0}};
  // Three of the items share the page 100.html and differ only in the tab they select, so both
  // page and tab are compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    c.item->trigger();
    helpview::THelpWindow* help = helpview::OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage(), c.page);
    EXPECT_EQ(help->Tabs->currentIndex(), c.tab);
    EXPECT_FALSE(help->Browser->toPlainText().isEmpty());
  }
  form.HelpButton->click();
  EXPECT_EQ(helpview::OpenHelpWindow()->CurrentPage(), "100.html");
  EXPECT_TRUE(presenter_.Requests.empty());
}

TEST_F(CommandTest, PrintBoardDrawsTheWindowOnThePage) {
  TChessForm& form = Open();
  const std::string pdf = PathOf("board.pdf");
  // The settings are made through one call of FormPrinter and used by the later print commands, so
  // the printer is shared state. PDF output lets the test look for a file.
  FormPrinter().setOutputFormat(QPrinter::PdfFormat);
  FormPrinter().setOutputFileName(QString::fromStdString(pdf));
  form.BoardPrint1->trigger(); // cancelled: nothing printed
  EXPECT_EQ(printPrompts_, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  printAnswer_ = true;
  form.BoardPrint1->trigger();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
  // A busy cursor set for the printing must have been removed again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  form.PrintSetup1->trigger();
  form.PrintButton->click();
  // Four prompts: the cancelled print, the accepted one, the printer set-up and the print button.
  EXPECT_EQ(printPrompts_, 4);
  // Later users of the shared printer must not go on writing to this test's file.
  FormPrinter().setOutputFileName(QString());
}

TEST_F(CommandTest, PasteTakesAGameOrAPositionAndNothingElse) {
  TChessForm& form = Open();
  QApplication::clipboard()->clear();
  form.PasteGame1Click();
  // A clipboard without text is passed over silently, with no message box and the game unchanged.
  EXPECT_TRUE(presenter_.Requests.empty());
  EXPECT_EQ(form.LastPly, 0);
  QApplication::clipboard()->setText(QStringLiteral("[Event \"Club\"]\n\n1. d4 d5 2. c4 *\n"));
  form.PasteButton->click();
  // The moves d4, d5 and c4 are plies 0 to 2, so LastPly is 3.
  EXPECT_EQ(form.LastPly, 3);
  QApplication::clipboard()->setText(QStringLiteral("8/8/8/4k3/8/8/8/4K2R w K - 0 1\n"));
  form.PasteGame1->trigger();
  // A pasted position replaces the whole game and starts without moves, which makes both ends
  // equal; the pawn on d4 is gone with the old game.
  EXPECT_EQ(form.LastPly, form.FirstPly);
  EXPECT_NE(PieceAt("h1"), nullptr);
  EXPECT_EQ(PieceAt("d4"), nullptr);
}

TEST_F(CommandTest, TheComputerDeclinesAnEarlyDrawAndTwoPlayersAgree) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  Drag("e2", "e4");
  // Ply 1 is the computer's reply to e2e4. The draw is offered only after it, when the human is to
  // move.
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  form.OfferDraw1Click();
  EXPECT_TRUE(presenter_.Showed(1024));
  EXPECT_FALSE(form.GameOver);
  form.TwoPlayer1Click();
  form.OfferDraw1->trigger();
  EXPECT_TRUE(form.GameOver);
  TMoveRecord last{};
  // The agreement must also stand in the record of the current ply, not just in the GameOver flag.
  form.GetPlyMove(form.CurrentPly, last);
  EXPECT_EQ(last.Status, msDrawAgreed);
}

TEST_F(CommandTest, ResignAndExit) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  form.Resign1->trigger();
  EXPECT_TRUE(form.GameOver);
  EXPECT_EQ(form.Winner, 0); // black, to move, resigned
  form.FileExit1->trigger();
  Flush();
  EXPECT_FALSE(form.isVisible());
}

} // namespace

namespace {

TEST_F(CommandTest, AltShortcutsWithPieceLettersRunTheirCommands) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.DrawGrid->setFocus();
  Flush();
  const bool rotated = settings::Settings.Rotated;
  QTest::keyClick(form.DrawGrid, Qt::Key_Q, Qt::AltModifier); // Rotate Board, not the move prompt
  EXPECT_NE(settings::Settings.Rotated, rotated);
  QTest::keyClick(form.DrawGrid, Qt::Key_B, Qt::AltModifier); // Play Black
  // Black is to move after e2e4, so playing Black leaves the computer no move to make, and the
  // single Undo below reaches the start.
  EXPECT_EQ(form.PlayerMode, pmPlayBlack);
  QTest::keyClick(form.DrawGrid, Qt::Key_T, Qt::AltModifier); // Two Players
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  QTest::keyClick(form.DrawGrid, Qt::Key_U, Qt::AltModifier); // Undo
  EXPECT_EQ(form.CurrentPly, -1);
  // Q and B are also piece letters; with Alt held they must not begin a typed move.
  EXPECT_EQ(prompts_, 0);
}

} // namespace
