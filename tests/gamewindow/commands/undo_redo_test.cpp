// Undo and redo in the window by keys, buttons and items: against the computer a step
// takes back the computer's reply and the human's move together.
#include "command_fixture.h"

#include <QAction>
#include <QToolButton>

#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

TEST_F(CommandTest, LeftAgainstTheComputerTakesBackTheReplyAndTheMove) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  Drag("e2", "e4");
  ASSERT_EQ(form.PlayerMode, pmPlayWhite);
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Left));
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_EQ(form.LastPly, 2);
  // The human is to move: the computer does not reply again.
  for (int i = 0; i < 50; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_FALSE(form.ComputersTurn());
  EXPECT_NE(PieceAt("e2"), nullptr);
  // Right plays both plies again.
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Right));
  EXPECT_EQ(form.CurrentPly, 1);
  EXPECT_FALSE(form.ComputersTurn());
}

TEST_F(CommandTest, UndoAndRedoButtonsAndItemsInTwoPlayerMode) {
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5", "g1f3", "b8c6"});
  ASSERT_EQ(form.CurrentPly, 3);
  form.UndoButton->click(); // one ply in two-player mode
  EXPECT_EQ(form.CurrentPly, 2);
  form.Undo1->trigger();
  EXPECT_EQ(form.CurrentPly, 1);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Up)); // a whole move
  EXPECT_EQ(form.CurrentPly, -1);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Up)); // nothing left to undo
  EXPECT_EQ(form.CurrentPly, -1);
  form.RedoButton->click();
  EXPECT_EQ(form.CurrentPly, 0);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Down));
  EXPECT_EQ(form.CurrentPly, 2);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Down)); // only one ply left: one
  EXPECT_EQ(form.CurrentPly, 3);
  form.UndoAllButton->click();
  EXPECT_EQ(form.CurrentPly, -1);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_End));
  EXPECT_EQ(form.CurrentPly, 3);
  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Home));
  EXPECT_EQ(form.CurrentPly, -1);
  form.RedoAll1->trigger();
  EXPECT_EQ(form.CurrentPly, 3);
  EXPECT_EQ(form.LastPly, 4);
}

TEST_F(CommandTest, ReplayShowsTheLastMoveAgain) {
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5"});
  form.AnimationDelay = [](std::int32_t) {};
  form.ReplayButton->click();
  EXPECT_EQ(form.CurrentPly, 1);
  EXPECT_EQ(form.LastPly, 2);
  EXPECT_NE(PieceAt("e5"), nullptr);
  EXPECT_EQ(PieceAt("e7"), nullptr);
}

TEST_F(CommandTest, ReplayWithNothingOnTheBoardPlaysNothing) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  form.UndoAll1Click();
  ASSERT_EQ(form.CurrentPly, -1);
  form.Replay1Click();
  EXPECT_EQ(form.CurrentPly, -1); // not the recorded move played forward
  EXPECT_NE(PieceAt("e2"), nullptr);
}

} // namespace
