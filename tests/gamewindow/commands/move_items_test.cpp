// The Move and Play menu items that prompt, hint and set up: typed moves and positions,
// the quick hint, board set-up and the cleared board.
#include "command_fixture.h"

#include <QAction>
#include <QToolButton>

#include "gamewindow/dialogs/entry_dialogs.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

// Drives the window through its menu items and buttons, then reads piece positions, ply counters
// and game state back from the form. The typed text comes from a replaced prompt hook, which
// writes the answer into the string it is handed and returns true. CurrentPly is the index of the
// last move on the board, so it is -1 before the first move of a normal game. LastPly is one past
// the last recorded move. The set-up button and its menu item must both agree with GameState.
TEST_F(CommandTest, EnterMoveAndEnterPositionTakeTheTypedText) {
  TChessForm& form = TwoPlayerGame({});
  std::string answer = "Nf3";
  int asked = 0;
  EntryPrompt() = [&](QWidget*, const TEntryRequest& r, std::string& text) {
    ++asked;
    EXPECT_EQ(r.First, 0);
    text = answer;
    return true;
  };
  form.EnterMove1->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_NE(PieceAt("f3"), nullptr);

  answer = "8/8/8/4k3/8/8/8/4K2R b K - 0 40";
  form.EnterPosition1->trigger(); // the changed game is given up: the box says OK
  EXPECT_EQ(asked, 2);
  // Black to move at move 40 gives ply 2 * (40 - 1) + 1 = 79. LastPly equals it because a typed
  // position starts with no recorded moves.
  EXPECT_EQ(form.FirstPly, 79);
  EXPECT_EQ(form.LastPly, 79);
  EXPECT_NE(PieceAt("h1"), nullptr);
  EXPECT_EQ(PieceAt("f3"), nullptr);
}

TEST_F(CommandTest, QuickHintShowsAMoveAndTakesItBack) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  form.PlayWhite1Click();
  ASSERT_FALSE(form.ComputersTurn());
  form.HintButton->click();
  EXPECT_EQ(form.GameState, gsHint);
  EXPECT_EQ(EngineStatus(), esThinking);
  EXPECT_TRUE(IdleUntil([&] { return form.GameState == gsPlaying && !form.ShowingHint; }, 5000));
  // Further idle passes give any leftover work its chance to play a move, so the counters below
  // prove that the hint left no record.
  for (int i = 0; i < 20; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_EQ(form.LastPly, 0);
  EXPECT_EQ(form.PlayerMode, pmPlayWhite);
  EXPECT_TRUE(ModesAgree());
}

TEST_F(CommandTest, ClearBoardAndBoardSetupMode) {
  TChessForm& form = Open();
  form.Clear1->trigger();
  EXPECT_EQ(form.GameState, gsSetup);
  EXPECT_TRUE(form.SetupButton->isChecked());
  EXPECT_TRUE(form.BoardSetup1->isChecked());
  EXPECT_EQ(form.BoardPieces().size(), 2u); // the kings
  EXPECT_NE(PieceAt("e1"), nullptr);
  EXPECT_EQ(PieceAt("d1"), nullptr);
  form.SetupButton->click(); // the position is taken
  EXPECT_EQ(form.GameState, gsStopped);
  EXPECT_FALSE(form.SetupButton->isChecked());
  EXPECT_FALSE(form.BoardSetup1->isChecked());
  form.BoardSetup1->trigger();
  EXPECT_EQ(form.GameState, gsSetup);
  EXPECT_TRUE(form.SetupButton->isChecked());
}

TEST_F(CommandTest, ARefusedSetUpPositionKeepsTheSetupButtonDown) {
  TChessForm& form = Open();
  settings::Settings.ValidateBoard = true;
  form.BoardSetup1Click();
  ASSERT_EQ(form.GameState, gsSetup);
  // File 5, rank 8 is e8. With ValidateBoard on, leaving set-up is refused and the mode stays as
  // it was.
  form.TakePieceAt(MakeSquare(5, 8)); // no black king: not a position
  form.SetupButton->click();
  EXPECT_EQ(form.GameState, gsSetup);
  EXPECT_TRUE(form.SetupButton->isChecked());
  EXPECT_TRUE(form.BoardSetup1->isChecked());
}

} // namespace
