/*
 * Tests the rules behind the board view as plain functions, with no window: piece sizes,
 * taken-piece rows, animation, the last-move marker, square borders, cursors and menu states. Most
 * tests walk a table of inputs and expected results and print the input or the row number on a
 * failure. Sizes and positions are whole pixels, so the expected values include the rounding.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/board_view_rules.h"

using namespace gamewindow;

namespace {

// The sheet has six cells across and two down, so 240 by 64 gives cells of 40 by 32. The last two
// numbers centre the piece: on a 50-pixel square a piece of 44 by 35 gets (50 - 44) / 2 = 3 and
// (50 - 35) / 2 = 7. Without scaling a cell keeps its size while it fits, even exactly, as 32 on
// 32 does.
TEST(PieceMetrics, FromTheSheetAndTheSquare) {
  struct Case {
    int w, h, square;
    bool scale;
    settings::TPieceMetrics m;
  };
  const Case cases[] = {
      {192, 64, 36, false, {32, 32, 32, 32, 2, 2}},
      {192, 64, 40, true, {32, 32, 32, 32, 4, 4}}, // four fifths of the square
      {240, 64, 50, true, {40, 32, 44, 35, 3, 7}},
      {192, 64, 32, false, {32, 32, 32, 32, 0, 0}},
      {192, 64, 20, false, {32, 32, 16, 16, 2, 2}}, // too large for the square: scaled down
      {240, 64, 36, false, {40, 32, 32, 25, 2, 5}},
  };
  for (const Case& c : cases) {
    const auto m = PieceMetricsFor(c.w, c.h, c.square, c.scale);
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, c.m) << c.w << "x" << c.h << " " << c.square;
  }
}

// Whole-number division makes a cell side 0 here: 5 / 6 across, or 1 / 2 down. An empty result
// tells the caller that there is nothing to draw.
TEST(PieceMetrics, EmptyCellsAreRefused) {
  EXPECT_FALSE(PieceMetricsFor(5, 64, 36, true));
  EXPECT_FALSE(PieceMetricsFor(192, 1, 36, false));
  EXPECT_FALSE(PieceMetricsFor(0, 0, 36, true));
}

TEST(TakenRows, BlackAboveWhite) {
  EXPECT_EQ(TakenRowTop(352, 32, 1), 352 + 4);
  // The black row ends at 356 + 32 = 388, so two pixels separate it from the white one at 390.
  EXPECT_EQ(TakenRowTop(352, 32, 0), 352 + 32 + 6);
}

// The speed is the number of steps, held between 1 and 16. A hidden board and the silent, quiet
// replay and setup states take a single step whatever the speed.
TEST(Animation, StepsByStateAndSpeed) {
  struct Case {
    int speed;
    TGameState state;
    bool visible;
    int steps;
  };
  const Case cases[] = {{6, gsPlaying, true, 6},    {1, gsPlaying, true, 1},      {6, gsSilent, true, 1},
                        {6, gsQuietReplay, true, 1}, {6, gsSetup, true, 1},       {6, gsReplay, true, 6},
                        {6, gsPlaying, false, 1},   {1000, gsPlaying, true, 16}, {0, gsPlaying, true, 1},
                        {-5, gsPlaying, true, 1}};
  for (const Case& c : cases) EXPECT_EQ(AnimationSteps(c.speed, c.state, c.visible), c.steps) << c.speed;
}

TEST(Animation, WaitsAddUpAndPointsRunStraight) {
  for (const int n : {2, 6, 16}) {
    int total = 0;
    // Waits lie between steps, so n steps have n - 1 of them. The total is twice the sum of the
    // squares from 1 to n - 1: for 6 steps, 2 * 55 = 110.
    for (int i = 1; i < n; ++i) total += AnimationWait(i, n);
    EXPECT_EQ(total, (n - 1) * n * (2 * n - 1) / 3) << n;
  }
  int sixteen = 0;
  for (int i = 1; i < 16; ++i) sixteen += AnimationWait(i, 16);
  EXPECT_EQ(sixteen, 2480);
  // One of four steps covers a quarter of the way: 10 + 80 / 4 = 30 and 100 - 80 / 4 = 80. The
  // last step must land exactly on the target.
  EXPECT_EQ(AnimationPoint({10, 100}, {90, 20}, 1, 4), (TPoint{30, 80}));
  EXPECT_EQ(AnimationPoint({10, 100}, {90, 20}, 4, 4), (TPoint{90, 20}));
}

TEST(Marker, PlacementBothWays) {
  // e2 to e4 in a 40-pixel board, arrow head 5: margin 10.
  const TMarkerPlacement up = MarkerPlacement(180, 260, 180, 180, 5);
  // Left, top, width and height. The margin goes on both sides: 180 - 10 = 170, and 80 + 20 = 100
  // high. Without it a straight arrow would have a box of no width.
  EXPECT_EQ(up.Bounds, (TRect{170, 170, 20, 100}));
  // Relative to the box and not to the board: 260 - 170 = 90.
  EXPECT_EQ(up.Start, (TPoint{10, 90}));
  EXPECT_EQ(up.Stop, (TPoint{10, 10}));
  const TMarkerPlacement right = MarkerPlacement(20, 20, 100, 60, 5);
  EXPECT_EQ(right.Bounds, (TRect{10, 10, 100, 60}));
  EXPECT_EQ(right.Start, (TPoint{10, 10}));
  EXPECT_EQ(right.Stop, (TPoint{90, 50}));
}

TEST(Marker, Visibility) {
  for (int state = 0; state <= 7; ++state) {
    // Walks the states by number, so renumbering TGameState changes what is tested here.
    const bool shown = state == 2 || state == 4 || state == 6 || state == 7;
    EXPECT_EQ(MarkerVisible(true, 0, TGameState(state)), shown) << state;
    EXPECT_FALSE(MarkerVisible(false, 0, TGameState(state)));
    EXPECT_FALSE(MarkerVisible(true, -1, TGameState(state)));
  }
}

// Highlight 1 goes with ShowAttacks and 2 with ShowJeopardies. If the matching option is off, or
// there is no highlight, the border is one pixel in the square's own colour, so BorderSize applies
// to highlights alone.
TEST(SquareBorders, OnlyWithTheMatchingOption) {
  settings::TSettings s;
  s.WhiteColor = 0xFFFFFF;
  s.BlackColor = 0x336699;
  s.AttackColor = 0x0000FF;
  s.JeopardyColor = 0x00FF00;
  s.BorderSize = 3;
  struct Case {
    bool attacks, jeopardies, dark;
    int highlight;
    TSquareBorder border;
  };
  const Case cases[] = {
      {true, true, false, 1, {0x0000FF, 3}},  {false, true, false, 1, {0xFFFFFF, 1}},
      {true, true, true, 2, {0x00FF00, 3}},   {true, false, true, 2, {0x336699, 1}},
      {true, true, true, 0, {0x336699, 1}},
  };
  for (const Case& c : cases) {
    s.ShowAttacks = c.attacks;
    s.ShowJeopardies = c.jeopardies;
    EXPECT_EQ(SquareBorder(s, c.dark, c.highlight), c.border) << c.attacks << c.jeopardies << c.highlight;
  }
}

// The fifth input picks the cursor, 888 for 0 and 889 for 1. In setup the other inputs do not
// matter; while playing, the fifth and sixth must be equal and the last one true, or the result is
// 0, no special cursor.
TEST(PieceCursors, WhoMayPickUpWhat) {
  struct Case {
    TCursorInput in;
    int cursor;
  };
  const Case cases[] = {
      {{gsSetup, true, true, true, 1, 0, false}, 889},
      {{gsSetup, false, false, false, 0, 1, false}, 888},
      {{gsPlaying, false, false, false, 0, 0, true}, 888},
      {{gsPlaying, false, false, false, 1, 1, true}, 889},
      {{gsPlaying, false, false, false, 1, 0, true}, 0},
      {{gsPlaying, false, false, false, 0, 0, false}, 0},
      {{gsPlaying, true, false, false, 0, 0, true}, 0},
      {{gsPlaying, false, true, false, 0, 0, true}, 0},
      {{gsReplay, false, false, false, 0, 0, true}, 0},
      {{gsStopped, false, false, true, 0, 0, true}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PieceCursor(c.in), c.cursor);
}

// The second and third rows differ in the fourth input and in the eighth, 2 against 4: Redo goes
// on while EnterMove and Resign go off. The fourth row changes just the mode to auto play, which
// turns off Undo and Redo as well.
TEST(Menus, TurnItems) {
  struct Case {
    TMenuInput in;
    TTurnMenus out;
  };
  //                 SetBoardState Opening SpeakMove Undo  Redo  EnterMove Resign
  const Case cases[] = {
      {{gsStopped, pmNone, false, false, true, false, 0, 0, -1}, {true, true, false, false, false, true, true}},
      {{gsPlaying, pmPlayWhite, false, false, true, false, 0, 2, 1},
       {false, false, true, true, false, true, true}},
      {{gsPlaying, pmPlayWhite, false, true, true, false, 0, 4, 1},
       {false, false, true, true, true, false, false}},
      {{gsPlaying, pmAutoPlay, false, true, true, false, 0, 4, 1}, {false, false, true, false, false, false, false}},
      {{gsPlaying, pmTwoPlayer, false, false, true, true, 0, 2, 1}, {false, false, true, false, false, true, true}},
      {{gsReplay, pmTwoPlayer, true, false, true, false, 0, 2, 1}, {false, false, true, true, false, false, false}},
      {{gsSetup, pmNone, false, false, false, false, 1, 1, 0}, {true, false, false, false, false, false, false}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(TurnMenuStates(cases[i].in), cases[i].out) << i;
}

// One input is changed step by step, so the order matters: GameOver is still set in the setup
// check and is reset before the analysis one. The second value of a pair marks the mode or state
// in force and outlasts the end of the game; the first drops to false for PlayBlack, yet stays
// true for BoardSetup.
TEST(Menus, ModeItems) {
  TMenuInput in;
  in.State = gsPlaying;
  in.Mode = pmPlayBlack;
  TModeMenus m = ModeMenuStates(in);
  EXPECT_EQ(m.PlayBlack, (TItemState{true, true}));
  EXPECT_EQ(m.PlayWhite, (TItemState{true, false}));
  EXPECT_EQ(m.BoardSetup, (TItemState{true, false}));
  in.GameOver = true;
  m = ModeMenuStates(in);
  EXPECT_EQ(m.PlayBlack, (TItemState{false, true}));
  EXPECT_EQ(m.BoardSetup, (TItemState{true, false}));
  in.State = gsSetup;
  m = ModeMenuStates(in);
  EXPECT_EQ(m.BoardSetup, (TItemState{true, true}));
  in.State = gsAnalyse;
  in.GameOver = false;
  EXPECT_EQ(ModeMenuStates(in).Analyse, (TItemState{true, true}));
  in.State = gsReplay;
  m = ModeMenuStates(in);
  EXPECT_EQ(m.BoardSetup, (TItemState{false, false}));
  EXPECT_EQ(m.AutoPlay, (TItemState{false, false}));
}

} // namespace
