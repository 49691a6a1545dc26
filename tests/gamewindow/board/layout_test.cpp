/*
 * Checks how the chess window lays itself out and what its move grid, status texts and clocks
 * show. The layout tests change the shared Settings record, call ResizeForm and compare the
 * widgets with the BoardGeometry that Geometry() returns. The geometry is read after ResizeForm,
 * because that call may correct the square size in Settings. The other tests play moves through
 * the fixture, or set the form's state directly, and then call the one update method whose result
 * they check.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "board_fixture.h"
#include "gamewindow/core/window_layout.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

using Layout = BoardTest;

TEST_F(Layout, ClientAreaFollowsTheDisplayToggles) {
  TChessForm& f = MakeForm();
  struct Case {
    int buttons;
    bool taken, status;
  };
  // The rows mix the toggles so that the client area has to both grow and shrink between rounds;
  // the same form is used for each of them.
  const Case cases[] = {{2, true, true}, {0, false, false}, {1, true, false}, {0, false, true}};
  for (const Case& c : cases) {
    Settings.ShowButtons = c.buttons;
    Settings.ShowTaken = c.taken;
    Settings.ShowStatus = c.status;
    f.ResizeForm();
    const BoardGeometry g = f.Geometry();
    EXPECT_EQ(f.centralWidget()->width(), g.BoardClientWidth()) << c.buttons << c.taken << c.status;
    EXPECT_EQ(f.centralWidget()->height(), g.BoardClientHeight()) << c.buttons << c.taken << c.status;
    EXPECT_EQ(f.BoardPanel->pos(), QPoint(g.ButtonBarWidth(), g.ButtonBarHeight()));
    // isVisibleTo answers relative to the form, so the result does not depend on whether the form
    // itself is on screen.
    EXPECT_EQ(f.StatusPanel->isVisibleTo(&f), c.status);
    EXPECT_EQ(f.ButtonPanel->isVisibleTo(&f), c.buttons > 0);
    if (c.status) {
      EXPECT_EQ(f.StatusPanel->x(), g.ButtonBarWidth() + g.BoardWidth());
    }
  }
}

TEST_F(Layout, SquaresAndPiecesFollowTheSquareSize) {
  TChessForm& f = MakeForm();
  Settings.SquareSize = 12; // below the minimum
  f.ResizeForm();
  // ResizeForm writes the corrected size back into the shared record, so later readers see the
  // size in use and not the 12 that was asked for.
  EXPECT_EQ(Settings.SquareSize, kLayoutMinSquareSize);
  Settings.SquareSize = 40;
  f.ResizeForm();
  const BoardGeometry g = f.Geometry();
  auto* h8 = f.BoardPanel->findChild<QWidget*>(QStringLiteral("SquareH8"));
  EXPECT_EQ(h8->geometry(), QRect(g.SquareLeft(8), g.SquareTop(8), 40, 40));
  // Pieces are centred in their square with integer division: a piece 36 wide in a square of 40
  // starts 2 pixels in.
  EXPECT_EQ(Settings.PieceMetrics.PieceOffsetX, (40 - Settings.PieceMetrics.PieceWidth) / 2);
  const int king = f.LocatePieceAt(MakeSquare(5, 1));
  // The result is an index for BoardControl, and a negative one means no piece was found, so the
  // test has to end here before using it. Square (5, 1) is e1, where the white king starts.
  ASSERT_GE(king, 0);
  EXPECT_EQ(f.BoardControl(king)->pos(), QPoint(g.PieceLeft(5), g.PieceTop(1)));
  // Coordinate labels: the letter of file c sits centred under its column.
  auto* c1 = f.BoardPanel->findChild<QLabel*>(QStringLiteral("LabelC1"));
  // File c is column 3, and 20 is half of the square size of 40 set above.
  EXPECT_EQ(c1->x() + c1->width() / 2, g.SquareLeft(3) + 20);
  EXPECT_GT(c1->y(), g.SquareTop(1));
}

// The offscreen screen is 800 x 600: larger squares would not fit.
TEST_F(Layout, SquareSizeFitsTheScreen) {
  TChessForm& f = MakeForm();
  Settings.SquareSize = 150;
  f.ResizeForm();
  // Eight squares of 75 would take all 600 pixels of height and leave nothing for the menu and the
  // edges, so the size has to end up below that.
  EXPECT_LT(Settings.SquareSize, 75);
  EXPECT_LE(f.height(), 600);
}

TEST_F(Layout, ScaledSquaresFollowTheWindow) {
  TChessForm& f = MakeForm();
  Settings.ScaleSquares = true;
  f.SetFormBorder();
  f.ResizeForm();
  f.show();
  Flush();
  const BoardGeometry g = f.Geometry();
  const int extraW = g.StatusWidth() + 2 * g.EdgeWidth() + g.ButtonBarWidth();
  const int extraH = g.TakenHeight() + 2 * g.EdgeHeight() + g.ButtonBarHeight();
  // The menu's height is what the form has beyond its central widget. It must be measured before
  // the resize below, which needs it to leave exactly the wanted room for the board.
  const int menu = f.height() - f.centralWidget()->height();
  // Leaves 240 x 240 pixels for the squares. 480 div 64 is 7, with the half dropped, so the
  // squares become 28 and not the 30 that would just fit.
  f.resize(extraW + 8 * 30, extraH + 8 * 30 + menu);
  Flush();
  EXPECT_EQ(Settings.SquareSize, 28); // (240 + 240) div 64 x 4
  f.resize(100, 100);
  Flush();
  EXPECT_EQ(Settings.SquareSize, kLayoutMinSquareSize);
}

TEST_F(Layout, GridFocusAfterMoves) {
  TChessForm& f = MakeForm();
  const char* moves[] = {"e2e4", "e7e5", "g1f3", "b8c6"};
  for (const char* move : moves) ASSERT_TRUE(Play(move));
  // The focus goes to the cell of the next ply. Two full moves fill rows 0 and 1, so white's third
  // move is row 2, column 1; after f1b5 black's reply is due in column 2 of the same row.
  f.FocusGrid();
  EXPECT_EQ(f.DrawGrid->currentRow(), 2);
  EXPECT_EQ(f.DrawGrid->currentColumn(), 1);
  ASSERT_TRUE(Play("f1b5"));
  f.FocusGrid();
  EXPECT_EQ(f.DrawGrid->currentRow(), 2);
  EXPECT_EQ(f.DrawGrid->currentColumn(), 2);
  EXPECT_GE(f.DrawGrid->rowCount(), 3);
  EXPECT_TRUE(f.GridSelectCell(2, 2)); // the next ply's cell
  EXPECT_FALSE(f.GridSelectCell(1, 3));
  EXPECT_FALSE(f.GridSelectCell(0, 0));
}

TEST_F(Layout, TurnAndModeTexts) {
  TChessForm& f = MakeForm();
  f.UpdateTurnStatus();
  EXPECT_EQ(f.TurnPanel->text(), QStringLiteral("Move 1 - White to play"));
  ASSERT_TRUE(Play("e2e4"));
  f.UpdateTurnStatus();
  EXPECT_EQ(f.TurnPanel->text(), QStringLiteral("Move 1 - Black to play"));
  // The flag is set by hand, without ending the game, to show that it alone removes the side to
  // play from the text.
  f.GameOver = true;
  f.UpdateTurnStatus();
  EXPECT_EQ(f.TurnPanel->text(), QStringLiteral("Move 1"));
  f.GameOver = false;

  struct Case {
    TGameState state;
    TPlayerMode mode;
    bool over;
    int message, suffix;
  };
  // A suffix of 0 means that the message stands alone. States other than gsPlaying and gsHint have
  // their own message whatever the player mode, and a finished game replaces the mode's text.
  // Black is to move here, which gives pmPlayWhite another suffix than the two other modes.
  const Case cases[] = {
      {gsSilent, pmNone, false, 2061, 0},      {gsQuietReplay, pmNone, false, 2062, 0},
      {gsReplay, pmNone, false, 2063, 0},      {gsSetup, pmNone, false, 2064, 0},
      {gsStopped, pmNone, false, 2065, 0},     {gsAnalyse, pmNone, false, 2066, 0},
      {gsPlaying, pmTwoPlayer, false, 2084, 2075}, {gsPlaying, pmPlayWhite, false, 2082, 2074},
      {gsHint, pmPlayBlack, false, 2083, 2075}, {gsPlaying, pmTwoPlayer, true, 2067, 0},
  };
  for (const Case& c : cases) {
    f.GameState = c.state;
    f.PlayerMode = c.mode;
    f.GameOver = c.over;
    f.UpdateModeStatus();
    std::string expected = Message(c.message);
    if (c.suffix) expected += " - " + Message(c.suffix);
    EXPECT_EQ(f.ModeLabel->text().toStdString(), expected) << int(c.state) << " " << int(c.mode);
  }
}

TEST_F(Layout, GameClockShowsBothPlayersTimes) {
  TChessForm& f = MakeForm();
  Settings.ShowDigital = true;
  f.WhiteClockFace->setFullTime(60000);
  f.BlackClockFace->setFullTime(30000);
  f.UpdateTimeStatus();
  EXPECT_EQ(f.GameClockFace->fullTime(), 90000);
}

} // namespace

namespace {

// A click on a move goes to the position before it; in auto play it does nothing.
TEST_F(Layout, ClickOnAMoveGoesBeforeIt) {
  TChessForm& f = MakeForm();
  for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6"}) ASSERT_TRUE(Play(move));
  f.GameState = gsStopped;
  f.ResetMoveGrid();
  f.FocusGrid();
  // Row 0, column 2 is black's first move, which is ply 1.
  const QRect black1 = f.DrawGrid->visualRect(f.DrawGrid->model()->index(0, 2));
  f.PlayerMode = pmAutoPlay;
  f.DrawGridMouseUp(black1.center().x(), black1.center().y());
  // Plies count from 0, so after four of them the current one is still 3: the click was ignored.
  EXPECT_EQ(f.CurrentPly, 3);
  f.PlayerMode = pmTwoPlayer;
  f.DrawGridMouseUp(black1.center().x(), black1.center().y());
  EXPECT_EQ(f.CurrentPly, 0); // before black's first move
  EXPECT_EQ(f.DrawGrid->currentRow(), 0);
  EXPECT_EQ(f.DrawGrid->currentColumn(), 2);
}

TEST_F(Layout, NarrationColumnBesideTheStatus) {
  TChessForm& f = MakeForm();
  Settings.ShowStatus = true;
  Settings.ShowNarration = true;
  f.ResizeForm();
  EXPECT_TRUE(f.NarrateMemo->isVisibleTo(&f));
  EXPECT_EQ(f.NarrateBevel->width(), f.StatusPanel->width() - f.TurnPanel->width() - 24);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge below it.
  EXPECT_EQ(f.LayoutBevel->geometry().bottom() + 1, f.Geometry().BoardHeight() - 8);
  Settings.ShowNarration = false;
  f.ResizeForm();
  EXPECT_FALSE(f.NarrateMemo->isVisibleTo(&f));
}

} // namespace

namespace {

// Squares of 20 leave the working panel, and the comment panel in it, no room: the
// box that says so comes once, not at every commented ply, until the layout changes.
TEST_F(Layout, AHiddenCommentPanelIsReportedOncePerLayout) {
  TChessForm& f = MakeForm();
  Settings.ShowComment = true;
  Settings.SquareSize = 20;
  f.ResizeForm();
  // Without a hidden panel there would be no box to count, so this has to hold first.
  ASSERT_TRUE(f.WorkingPanel->isHidden());
  const std::string box = Message(1008);
  for (const char* move : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}) {
    // The text is added before the next move is played, while the earlier ply is still current. In
    // the first round no move has been played and CurrentPly is negative, so plies 0 to 3 get a
    // comment.
    if (f.CurrentPly >= 0) f.AddToComment(std::string("after ") + move);
    ASSERT_TRUE(Play(move));
  }
  const auto stepThrough = [&] {
    // Each pass stops at plies 1, 2 and 3, which all have a comment, and at 4, which has none. One
    // box for three commented plies shows that it is not repeated.
    for (int ply = 1; ply <= 4; ++ply) f.GotoMove(ply, false);
  };
  stepThrough();
  EXPECT_EQ(Boxes(box), 1);
  stepThrough();
  EXPECT_EQ(Boxes(box), 1);
  // The settings are unchanged: laying out the window again is enough to let the box appear once
  // more.
  f.ResizeForm();
  stepThrough();
  EXPECT_EQ(Boxes(box), 2);
}

} // namespace
