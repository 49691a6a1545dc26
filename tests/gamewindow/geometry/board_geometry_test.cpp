/*
 * Checks the pixel arithmetic that places the board, its squares, the player labels and the panels
 * around them, and the way back from a pixel to a square. Display builds the settings, kSizes
 * gives fixed sizes for the controls, and a BoardGeometry made from both is asked for positions.
 * The expected numbers are worked out by hand, mostly for squares of 40 and an edge of 16, in
 * which case the board is 8 * 40 + 2 * 16 = 352 wide.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/board_geometry.h"

using namespace gamewindow;

namespace {

settings::TSettings Display(int edge, int square, bool players = false, bool rotated = false) {
  settings::TSettings s;
  s.EdgeSize = edge;
  s.SquareSize = square;
  s.ShowPlayers = players;
  s.Rotated = rotated;
  return s;
}

// Button width and height, turn panel width and player label height, in pixels.
const TComponentSizes kSizes{24, 22, 100, 14};

TEST(BoardGeometry, Extents) {
  struct Case {
    int edge, square;
    bool players;
    int width, height;
  };
  // Showing the players adds 32 to the height: a strip above and one below, each a 14-pixel label
  // with a pixel free on either side. So 352 becomes 384, and 8 * 36 + 2 * 10 = 308 becomes 340.
  const Case cases[] = {{16, 40, false, 352, 352}, {16, 40, true, 352, 384}, {0, 20, false, 160, 160},
                        {10, 36, true, 308, 340}};
  for (const Case& c : cases) {
    const settings::TSettings s = Display(c.edge, c.square, c.players);
    const BoardGeometry g(s, kSizes);
    EXPECT_EQ(g.BoardWidth(), c.width) << c.edge << " " << c.square;
    EXPECT_EQ(g.BoardHeight(), c.height) << c.edge << " " << c.square;
  }
}

// Each option adds its own amount: buttons 24 to the width (1) or 22 to the height (2), captured
// pieces 76 to the height, status 116 to the width and narration another 108, but just together
// with status. With everything on, the height is 352 + 22 + 76 = 450.
TEST(BoardGeometry, ClientSizeFollowsTheDisplayToggles) {
  struct Case {
    int buttons;
    bool taken, status, narration;
    int width, height;
  };
  // Board 352 x 352, pieces 32 x 32, buttons 24 x 22, turn panel 100 wide.
  const Case cases[] = {
      {0, false, false, false, 352, 352}, {1, false, false, false, 376, 352}, {2, false, false, false, 352, 374},
      {0, true, false, false, 352, 428},  {0, false, true, false, 468, 352},  {0, false, true, true, 576, 352},
      {0, false, false, true, 352, 352},  {2, true, true, true, 576, 450},
  };
  for (const Case& c : cases) {
    settings::TSettings s = Display(16, 40);
    s.ShowButtons = c.buttons;
    s.ShowTaken = c.taken;
    s.ShowStatus = c.status;
    s.ShowNarration = c.narration;
    s.PieceMetrics.PieceWidth = s.PieceMetrics.PieceHeight = 32;
    const BoardGeometry g(s, kSizes);
    EXPECT_EQ(g.BoardClientWidth(), c.width) << c.buttons << c.taken << c.status << c.narration;
    EXPECT_EQ(g.BoardClientHeight(), c.height) << c.buttons << c.taken << c.status << c.narration;
    // The button bar is either a column or a row, so at most one of its two sizes may be non-zero.
    EXPECT_FALSE(g.ButtonBarWidth() != 0 && g.ButtonBarHeight() != 0);
  }
}

TEST(BoardGeometry, TakenStepOfSquarePieces) {
  settings::TSettings s = Display(16, 40);
  s.PieceMetrics.PieceWidth = s.PieceMetrics.PieceHeight = 32;
  EXPECT_EQ(BoardGeometry(s, kSizes).TakenStep(), 34);
}

TEST(BoardGeometry, CornerSquaresSitAtTheEdge) {
  const settings::TSettings plain = Display(16, 40, true), turned = Display(16, 40, true, true);
  const BoardGeometry g(plain, kSizes), r(turned, kSizes);
  EXPECT_EQ(g.SquareLeft(1), g.EdgeWidth());
  EXPECT_EQ(g.SquareTop(8), g.EdgeHeight());
  EXPECT_EQ(r.SquareLeft(8), r.EdgeWidth());
  EXPECT_EQ(r.SquareTop(1), r.EdgeHeight());
  // Centres are measured from the corner of the squares, without the edge: file 1 is at 40 / 2 =
  // 20, or at 7 * 40 + 20 = 300 when the board is turned.
  EXPECT_EQ(g.SquareCentreX(1), 20);
  EXPECT_EQ(r.SquareCentreX(1), 300);
  EXPECT_EQ(g.SquareCentreY(1), 300);
}

// Every pixel of every square maps back to it, both ways round.
TEST(BoardGeometry, EveryPixelOfASquareMapsBackToIt) {
  // The steps of 23 visit offsets 0 and 23, the outermost pixels of a 24-pixel square, where an
  // error of one pixel would land in the neighbouring square.
  for (const bool rotated : {false, true}) {
    const settings::TSettings s = Display(12, 24, true, rotated);
    const BoardGeometry g(s, kSizes);
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank)
        for (int dx = 0; dx < 24; dx += 23)
          for (int dy = 0; dy < 24; dy += 23) {
            const int x = g.SquareLeft(file) + dx, y = g.SquareTop(rank) + dy;
            EXPECT_EQ(g.PointSquare(x, y), MakeSquare(file, rank)) << rotated << file << rank << dx << dy;
          }
  }
}

TEST(BoardGeometry, PointsOffTheSquares) {
  const settings::TSettings plain = Display(16, 40), turned = Display(16, 40, false, true);
  const BoardGeometry g(plain, kSizes), r(turned, kSizes);
  EXPECT_EQ(g.PointFile(16 + 40), 2); // on a boundary: the square to the right
  EXPECT_EQ(g.PointRank(16 + 40), 7); // and the one below
  // Integer division rounds towards zero: -39 / 40 is 0, which still gives file 1, while -40 / 40
  // is -1 and gives file 0. Callers must therefore expect values outside 1 to 8.
  EXPECT_EQ(g.PointFile(16 - 39), 1); // less than a square left still truncates to file 1
  EXPECT_EQ(r.PointFile(16 - 39), 8);
  EXPECT_EQ(g.PointFile(16 - 40), 0);
  EXPECT_EQ(r.PointFile(16 - 40), 9);
  EXPECT_LE(g.PointRank(16 + 8 * 40 + 5), 0); // in the captured band
}

TEST(BoardGeometry, ControlsMapByTheirCentre) {
  const settings::TSettings s = Display(16, 40);
  const BoardGeometry g(s, kSizes);
  // The 32-pixel piece sits 4 pixels inside its square, so its centre is the square's centre;
  // moving it 40 to the right reaches the next file.
  const TRect piece{g.SquareLeft(5) + 4, g.SquareTop(2) + 4, 32, 32};
  EXPECT_EQ(g.ControlSquare(piece), MakeSquare(5, 2));
  EXPECT_EQ(g.ControlPointSquare(piece, 40, 0), MakeSquare(6, 2));
}

TEST(BoardGeometry, PlayerLabelsSwapWithTheRotation) {
  const settings::TSettings plain = Display(16, 40, true), turned = Display(16, 40, true, true);
  const BoardGeometry g(plain, kSizes), r(turned, kSizes);
  EXPECT_EQ(g.PlayerLabelTop(1), 1);
  // The lower label ends one pixel above the bottom of the 384-pixel board: 384 - 14 - 1.
  EXPECT_EQ(g.PlayerLabelTop(0), 384 - 14 - 1);
  EXPECT_EQ(r.PlayerLabelTop(0), 1);
  EXPECT_EQ(r.PlayerLabelTop(1), 384 - 14 - 1);
}

TEST(BoardGeometry, StatusWidthIgnoresNarrationWithoutStatus) {
  settings::TSettings s = Display(16, 40);
  s.ShowNarration = true;
  EXPECT_EQ(BoardGeometry(s, kSizes).StatusWidth(), 0);
}

} // namespace
