#include <gtest/gtest.h>

#include "gamewindow/core/window_layout.h"

using namespace gamewindow;

namespace {

const TComponentSizes kSizes{24, 22, 100, 14};

TEST(WindowLayout, SquareSizeFromTheWindow) {
  settings::TSettings s;
  s.EdgeSize = 16;
  s.ShowStatus = true;   // 116 wide
  s.ShowButtons = 2;     // 22 high
  const BoardGeometry g(s, kSizes);
  struct Case {
    int w, h;
    bool maximised;
    int size;
  };
  const Case cases[] = {
      {116 + 32 + 320, 22 + 32 + 320, false, 40}, // 320 x 320 free: squares of 40
      {116 + 32 + 400, 22 + 32 + 240, false, 40}, // the mean of both, a multiple of 4
      {116 + 32 + 401, 22 + 32 + 241, false, 40},
      {116 + 32 + 800, 22 + 32 + 320, true, 40},  // maximised: the smaller side
      {116 + 32 + 300, 22 + 32 + 900, true, 36},
      {50, 50, false, 20},                        // never below 20
      {50, 50, true, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SquareSizeFromClient(g, c.w, c.h, c.maximised), c.size) << c.w << "x" << c.h << c.maximised;
}

TEST(WindowLayout, SquareSizeFitsTheScreen) {
  settings::TSettings s;
  s.EdgeSize = 16;
  s.ShowStatus = true;
  const BoardGeometry g(s, kSizes);
  EXPECT_EQ(MaxSquareSizeForScreen(g, 1024, 768), (768 - 32) / 8);
  EXPECT_EQ(MaxSquareSizeForScreen(g, 100, 100), kLayoutMinSquareSize);
}

TEST(WindowLayout, CoordinateLabels) {
  EXPECT_EQ(CoordinateLabelStyle(true, 7), (TLabelStyle{false, 7, true, 4}));
  EXPECT_EQ(CoordinateLabelStyle(true, 8), (TLabelStyle{true, 8, true, 5}));
  EXPECT_EQ(CoordinateLabelStyle(true, 13), (TLabelStyle{true, 13, true, 7}));
  EXPECT_EQ(CoordinateLabelStyle(true, 14), (TLabelStyle{true, 14, false, 0}));
  EXPECT_EQ(CoordinateLabelStyle(false, 16), (TLabelStyle{false, 14, false, 0}));
}

TEST(MoveGrid, FocusFollowsTheNextPly) {
  // After black's 12th move (ply 23 played) the white cell of move 13; after white's 13th
  // the black cell of the same row.
  EXPECT_EQ(GridFocus(23, 0), (TGridFocus{{1, 12}, 13}));
  EXPECT_EQ(GridFocus(24, 0), (TGridFocus{{2, 12}, 13}));
  EXPECT_EQ(GridFocus(-1, 0), (TGridFocus{{1, 0}, 1}));
  EXPECT_EQ(GridMoveNumber(12, 0), 13);
  // A game begun by black: its first ply (1) is the black cell of row 0.
  EXPECT_EQ(GridFocus(0, 1), (TGridFocus{{2, 0}, 1}));
}

TEST(MoveGrid, CellsAndPlies) {
  EXPECT_TRUE(GridCellSelectable(1, 0, 0));
  EXPECT_FALSE(GridCellSelectable(2, 0, 0));
  EXPECT_FALSE(GridCellSelectable(0, 0, 10));
  EXPECT_TRUE(GridCellSelectable(2, 4, 9));
  EXPECT_FALSE(GridCellSelectable(1, 5, 9));
  EXPECT_TRUE(GridRowShown(4, 9));
  EXPECT_FALSE(GridRowShown(5, 9));
  EXPECT_EQ(GridCellPly(2, 4, 0), 9);
  EXPECT_EQ(GridClickPly(2, 4, 0, 9), 9);
  EXPECT_EQ(GridClickPly(1, 6, 0, 9), std::nullopt);
  // A game begun by black: the empty white cell of the first row goes to its start.
  EXPECT_EQ(GridClickPly(1, 0, 1, 5), 1);
}

TEST(MoveGrid, SelectedRowStaysInView) {
  EXPECT_EQ(GridTopRowFor(12, 0, 10), 3);
  EXPECT_EQ(GridTopRowFor(5, 0, 10), 0);
  EXPECT_EQ(GridTopRowFor(5, 5, 1), 5);
}

TEST(WorkingPanel, RoomForThreeRows) {
  EXPECT_TRUE(WorkingPanelShown(false, true, 200, 140, 18));
  EXPECT_FALSE(WorkingPanelShown(true, true, 199, 140, 18));
  EXPECT_FALSE(WorkingPanelShown(false, false, 400, 140, 18));
}

} // namespace

namespace {

// The layout shrinks a board the screen cannot hold, and the choice survives every later
// layout and the window's own resizes below it.
TEST(SquareSizeChoice, TheChoiceOutlivesAShrinkForTheScreen) {
  TSquareSizeChoice choice;
  EXPECT_EQ(FitSquareSize(choice, 40, 80), 40);
  EXPECT_EQ(SquareSizeToSave(choice, 40), 40);

  EXPECT_EQ(FitSquareSize(choice, 100, 64), 64);
  EXPECT_EQ(SquareSizeToSave(choice, 64), 100);
  EXPECT_EQ(FitSquareSize(choice, 64, 64), 64); // laid out again
  EXPECT_EQ(SquareSizeToSave(choice, 64), 100);
  FollowWindowSquareSize(choice, 64, 60);       // the window rounds the squares down
  EXPECT_EQ(FitSquareSize(choice, 60, 64), 60);
  EXPECT_EQ(SquareSizeToSave(choice, 60), 100);

  FollowWindowSquareSize(choice, 60, 68); // the user makes the window larger: a new choice
  EXPECT_EQ(SquareSizeToSave(choice, 68), 68);

  EXPECT_EQ(FitSquareSize(choice, 100, 64), 64);
  EXPECT_EQ(FitSquareSize(choice, 48, 64), 48); // the options dialog's new size fits
  EXPECT_EQ(SquareSizeToSave(choice, 48), 48);
  EXPECT_EQ(FitSquareSize(choice, 10, 64), kLayoutMinSquareSize);
  EXPECT_EQ(FitSquareSize(choice, 100, 5), kLayoutMinSquareSize);
  EXPECT_EQ(SquareSizeToSave(choice, kLayoutMinSquareSize), 100);
}

} // namespace

namespace {

// The form's rule for the move list, with the font as a floor: a turn panel of 24 gives
// rows of 19 and move columns of 75, the number column the rest.
TEST(MoveGridSizes, TheFormsRuleWithTheFontAsAFloor) {
  const TGridFont small{13, 20, 50};
  EXPECT_EQ(MoveGridSizes(24, 180, small), (TGridSizes{19, 30, 75}));
  const TGridFont tall{17, 28, 64};
  EXPECT_EQ(MoveGridSizes(24, 180, tall).RowHeight, 19);
  const TGridFont wide{20, 28, 80}; // "a7-a8=Q+" needs 85 with its indent and a pixel each side
  const TGridSizes sizes = MoveGridSizes(24, 220, wide);
  EXPECT_EQ(sizes, (TGridSizes{22, 50, 85}));
  // A narrow grid keeps the number whole and shares the rest.
  EXPECT_EQ(MoveGridSizes(24, 150, small), (TGridSizes{19, 25, 62}));
  EXPECT_EQ(MoveGridSizes(24, 100, small).MoveWidth, 55);
}

TEST(MoveGridSizes, WholeRows) {
  EXPECT_EQ(WholeRowsHeight(139, 2, 19), 7 * 19 + 2);
  EXPECT_EQ(WholeRowsHeight(135, 2, 19), 7 * 19 + 2);
  EXPECT_EQ(WholeRowsHeight(134, 2, 19), 6 * 19 + 2);
  EXPECT_EQ(WholeRowsHeight(5, 2, 19), 19 + 2); // at least one row
}

} // namespace
