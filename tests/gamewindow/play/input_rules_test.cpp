/*
 * Tests the rules behind mouse, keyboard and clock input: what may be dropped where, when a
 * promotion is asked, how hints and the cursor behave, and when the computer takes over. Input
 * arrives through the fixture's Drag and Press, through the form's handlers, or as Qt mouse events
 * sent to a piece. PieceDragOver answers whether a drop is allowed and PieceDragDrop carries it
 * out, so set-up tests call them in that order. The fixture counts promotion questions in
 * promotions_, and its clock offset lets time pass without waiting.
 */
#include "play_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include <tuple>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/square_shape.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

// Gives -1 for a missing widget, so an empty square fails the comparison instead of crashing the
// test.
int TypeAt(PlayTest&, QWidget* w) { return w ? PieceTypeOfTag(TagOf(w)) : -1; }

TEST_F(PlayTest, PromotionIsAskedOnlyAtTheDrop) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  form.EnterFENPosition("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
  form.UpdatePieces();
  ASSERT_NE(PieceAt("e7"), nullptr);
  // Following the drag tests the move as a queen without asking.
  EXPECT_TRUE(form.PieceDragOver(SquareAt("e8"), PieceAt("e7"), 1, 1));
  // PieceDragOver runs again and again during a drag, so a question from there would interrupt it.
  EXPECT_EQ(promotions_, 0);
  Drag("e7", "e8");
  EXPECT_EQ(promotions_, 1);
  EXPECT_EQ(TypeAt(*this, PieceAt("e8")), ptQueen);
}

TEST_F(PlayTest, AnIllegalPromotionClickAsksNothing) {
  TChessForm& form = Open();
  form.EnterFENPosition("k7/4P3/8/8/8/8/8/K7 w - - 0 1");
  form.UpdatePieces();
  // A drag that ends where it began is a click: it leaves the pawn picked up, waiting for a target
  // square.
  Drag("e7", "e7");
  ASSERT_EQ(form.ClickPiece, PieceAt("e7"));
  Press(SquareAt("a8"));
  EXPECT_EQ(promotions_, 0);
  // One below FirstPly means that no move has been made from the entered position.
  EXPECT_EQ(form.CurrentPly, form.FirstPly - 1);
}

class SetupTest : public PlayTest {
protected:
  // Starts board set-up and moves two pawns and a bishop of each colour to the captured rows,
  // which leaves c1, c2, c7 and c8 free for the tests. The checks are EXPECTs because an ASSERT
  // cannot be used in a function that returns a value.
  TChessForm& OpenSetup() {
    TChessForm& form = Open();
    settings::Settings.ValidateBoard = true;
    form.BoardSetupMode(false);
    form.UpdatePieces();
    // Dropped outside the squares, a piece goes to the captured rows, the palette.
    for (const char* square : {"c2", "c7", "c1", "c8", "b2", "b7"}) {
      QWidget* piece = PieceAt(square);
      EXPECT_TRUE(form.PieceDragOver(form.BoardPanel, piece, 1, 1)) << square;
      form.PieceDragDrop(form.BoardPanel, piece, 1, 1);
      EXPECT_EQ(PieceAt(square), nullptr) << square;
    }
    return form;
  }
  // Finds a captured pawn by its tag, the piece code plus kTagTaken, with colour 0 for white and 1
  // for black. The first match is returned, or null when that colour has none.
  QWidget* TakenPawn(int colour) {
    for (orv::TTransparentImage* p : Form().TakenPieces())
      if (p->tag() == PieceCode(ptPawn, colour) + kTagTaken) return p;
    return nullptr;
  }
};

TEST_F(SetupTest, PawnRanksAndThePromotedPawn) {
  TChessForm& form = OpenSetup();
  ASSERT_EQ(form.GameState, gsSetup);
  QWidget* white = TakenPawn(0);
  ASSERT_NE(white, nullptr);
  EXPECT_FALSE(form.PieceDragOver(SquareAt("c1"), white, 1, 1));
  EXPECT_TRUE(form.PieceDragOver(SquareAt("c2"), white, 1, 1));
  // The far rank is allowed because the pawn is exchanged on being dropped there; for black the
  // two ranks change places.
  EXPECT_TRUE(form.PieceDragOver(SquareAt("c8"), white, 1, 1));
  EXPECT_FALSE(form.PieceDragOver(SquareAt("d2"), white, 1, 1)); // occupied
  QWidget* black = TakenPawn(1);
  ASSERT_NE(black, nullptr);
  EXPECT_TRUE(form.PieceDragOver(SquareAt("c1"), black, 1, 1));
  EXPECT_FALSE(form.PieceDragOver(SquareAt("c8"), black, 1, 1));
  form.PieceDragDrop(SquareAt("c8"), white, 1, 1);
  // Exactly one question in all: the drop asked it, while the earlier tests of c8 and c1 asked
  // none.
  EXPECT_EQ(promotions_, 1);
  EXPECT_EQ(TypeAt(*this, PieceAt("c8")), ptQueen);
}

TEST_F(SetupTest, EveryWayOfDroppingKeepsTheRules) {
  TChessForm& form = OpenSetup();
  QWidget* white = TakenPawn(0);
  ASSERT_NE(white, nullptr);
  // A second click or the space bar drops as a drag does: not on the own back rank.
  form.ClickPiece = static_cast<orv::TTransparentImage*>(white);
  form.SquareMouseDown(SquareAt("c1"), orv::mbLeft, 0, 1, 1);
  EXPECT_EQ(PieceAt("c1"), nullptr);
  // The refused drop on c1 has left the pawn picked up, so this click can still place it.
  form.SquareMouseDown(SquareAt("c3"), orv::mbLeft, 0, 1, 1);
  ASSERT_NE(PieceAt("c3"), nullptr);
  // Back on the board the pawn has its plain code again, without kTagTaken.
  EXPECT_EQ(TagOf(PieceAt("c3")), PieceCode(ptPawn, 0));
  // The protected king is not removed by a click on the panel's edge either.
  QWidget* king = PieceAt("e1");
  ASSERT_NE(king, nullptr);
  form.ClickPiece = static_cast<orv::TTransparentImage*>(king);
  // A drop on the panel would take the piece off the board, which is refused for the king.
  EXPECT_FALSE(form.PieceDragOver(form.BoardPanel, king, 1, 1));
  form.SquareMouseDown(form.BoardPanel, orv::mbLeft, 0, 1, 1);
  EXPECT_EQ(PieceAt("e1"), king);
}

// A set-up piece released beyond the board panel (over the status panel, outside the
// window) stays where it was; released on the panel beside the squares it goes to the
// palette.
TEST_F(SetupTest, OnlyAReleaseOnTheBoardPanelRemovesAPiece) {
  TChessForm& form = OpenSetup();
  // Without two-click moves, a press and release on a piece is a plain drag.
  settings::Settings.TwoClickMove = false;
  const auto release = [&](const std::string& square, QPoint onPanel) {
    QWidget* piece = PieceAt(square);
    ASSERT_NE(piece, nullptr) << square;
    const QPoint start = piece->rect().center();
    // Mouse events carry positions relative to the widget receiving them. For a piece at (200,
    // 300) the panel point (2, 2) becomes (-198, -298).
    const QPoint end = onPanel - piece->pos();
    // Qt reports the held buttons as they are after the event, so the release carries none, while
    // the move names no button of its own but has the left one held.
    for (auto [type, at, button, buttons] :
         {std::tuple{QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseMove, end, Qt::NoButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(type, QPointF(at), QPointF(piece->mapToGlobal(at)), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(piece, &e);
    }
  };
  const QRect panel = form.BoardPanel->rect();
  QWidget* knight = PieceAt("g1");
  // Beyond the right edge, below the bottom edge, and above and to the left of the panel.
  for (const QPoint outside : {QPoint(panel.right() + 40, 60), QPoint(60, panel.bottom() + 40), QPoint(-30, -30)}) {
    release("g1", outside);
    EXPECT_EQ(PieceAt("g1"), knight) << outside.x() << "," << outside.y();
    EXPECT_FALSE(knight->isHidden());
  }
  const int taken = int(form.TakenPieces().size());
  release("g1", QPoint(2, 2)); // the panel's corner, outside the squares
  EXPECT_EQ(PieceAt("g1"), nullptr);
  // The removed knight is kept as one more captured piece, from where it can be placed again.
  EXPECT_EQ(int(form.TakenPieces().size()), taken + 1);
}

TEST_F(PlayTest, TheTurnTimeEndsAPonderSearch) {
  TChessForm& form = Open();
  auto& s = settings::Settings;
  s.AllowThinkAhead = true;
  s.UseOpeningLib = false; // a searched reply leaves a predicted move to ponder on
  s.SearchDepth = 3;
  s.SecsPerTurn = 30;
  s.UserLimit = 1;
  Drag("e2", "e4");
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  // The engine searches on the predicted reply while it is the person's turn; this is the search
  // that the turn time must end.
  ASSERT_TRUE(IdleUntil([&] { return EngineStatus() == esPondering; }, 50));
  // The person's turn has lasted 537 ticks: the computer moves for white.
  clockOffsetMs_ += 537 * 5000 / 91 + 100;
  // Makes the clock take in the shifted time before the remaining turn time is read.
  form.ActiveClock->updateTime();
  ASSERT_EQ(form.TurnTimeRemaining(), 9) << form.ActiveClock->lapTicks() << " " << (form.ActiveClock == form.WhiteClockFace);
  ASSERT_EQ(int(form.GameState), int(gsPlaying));
  // One idle step is enough to change from pondering to a real search for white's move.
  ASSERT_TRUE(form.Idle().RunOnce());
  EXPECT_EQ(EngineStatus(), esThinking);
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 2; }));
}

TEST_F(PlayTest, ATakeBackMakesThePredictionStale) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 3;
  settings::Settings.UseOpeningLib = false;
  Drag("e2", "e4");
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  EXPECT_FALSE(form.PredictionStale);
  TMoveRecord predicted{};
  // A result of 0 means that the engine has a prediction to give.
  ASSERT_EQ(EnginePredictedMove(predicted), 0);
  ASSERT_NE(predicted.Piece, 0); // white's expected next move, often legal at the start too
  // Takes back both plies, so White is to move again and the prediction no longer belongs to the
  // position.
  form.GotoMove(0, false);
  ASSERT_EQ(form.CurrentPly, -1);
  EXPECT_TRUE(form.PredictionStale);
  // The computer's move for white is searched, not taken from the old prediction.
  form.DoComputerMove();
  // A move taken from the prediction would already have been played here; an unchanged ply with a
  // thinking engine shows a real search.
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_EQ(EngineStatus(), esThinking);
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 0; }));
}

TEST_F(PlayTest, PieceHintsLightTheOpponentsTargets) {
  TChessForm& form = Open();
  settings::Settings.PieceHints = true;
  settings::Settings.TwoClickMove = false;
  form.StartupGame();
  form.PlayerMode = pmTwoPlayer;
  // The hints are worked out before the press, which only lights them. White is to move, so the
  // black knight is an opponent's piece.
  form.ComputeHints();
  form.UpdatePieces();
  // The knight on b8 may go to a6 and c6.
  form.PieceMouseDown(PieceAt("b8"), orv::mbLeft, 0, 1, 1);
  // A square counts as lit while its pen inverts what lies beneath it.
  auto lit = [&](const char* sq) { return static_cast<TSquareShape*>(SquareAt(sq))->penMode() == TPenMode::MaskPenNot; };
  EXPECT_TRUE(lit("a6"));
  EXPECT_TRUE(lit("c6"));
  EXPECT_FALSE(lit("b6"));
  form.ShapeMouseUp();
  EXPECT_FALSE(lit("a6"));
}

TEST_F(PlayTest, ReleasingEndsHintsButNotTheFlash) {
  TChessForm& form = Open();
  settings::Settings.SquareHints = true;
  Drag("g1", "g1");
  ASSERT_EQ(form.ClickPiece, PieceAt("g1"));
  // The release ends the drag but leaves the knight picked up, and its square goes on flashing to
  // show that.
  EXPECT_TRUE(form.FlashTimer->isActive());
  EXPECT_EQ(form.FlashSquare, SquareAt("g1"));
}

TEST_F(PlayTest, TheCursorWrapsFromTheTopRowToTheBottom) {
  TChessForm& form = Open();
  settings::Settings.MoveCursor = true;
  ASSERT_TRUE(form.FormKeyPress(' '));
  ASSERT_TRUE(form.MoveCursor->isVisible());
  const int size = settings::Settings.SquareSize;
  const BoardGeometry g = form.Geometry();
  // Puts the cursor on the top left square, whose corner lies one board edge in from the panel's
  // corner.
  form.MoveCursor->move(g.EdgeWidth(), g.EdgeHeight());
  EXPECT_TRUE(form.FormKeyDown(Qt::Key_Up));
  // The eighth row starts seven squares below the first: with squares of 40, 280 pixels past the
  // edge.
  EXPECT_EQ(form.MoveCursor->y(), g.EdgeHeight() + 7 * size);
  EXPECT_TRUE(form.FormKeyDown(Qt::Key_Down));
  EXPECT_EQ(form.MoveCursor->y(), g.EdgeHeight());
  EXPECT_TRUE(form.FormKeyDown(Qt::Key_Left));
  EXPECT_EQ(form.MoveCursor->x(), g.EdgeWidth() + 7 * size);
  // Moving the cursor about makes no move.
  EXPECT_EQ(form.CurrentPly, -1);
}

TEST_F(PlayTest, ClockPressWithAndWithoutAutoPress) {
  for (bool autoPress : {true, false}) {
    TChessForm& form = Open();
    settings::Settings.AutoPress = autoPress;
    form.StartupGame();
    form.PlayerMode = pmTwoPlayer;
    Drag("e2", "e4");
    ASSERT_EQ(form.CurrentPly, 0);
    // With AutoPress the move itself passes the turn to the other clock; without it ClockPress
    // stays at 2 until the mover's clock is pressed, then goes to 1.
    if (autoPress) {
      EXPECT_EQ(form.ActiveClock, form.BlackClockFace);
      EXPECT_EQ(form.ClockPress, 1);
    } else {
      // The mover's clock runs until the clock is pressed.
      EXPECT_EQ(form.ClockPress, 2);
      EXPECT_EQ(form.ActiveClock, form.WhiteClockFace);
      Press(form.WhiteClockFace);
      EXPECT_EQ(form.ActiveClock, form.BlackClockFace);
      EXPECT_EQ(form.ClockPress, 1);
      Press(form.BlackClockFace); // no move made: nothing changes
      EXPECT_EQ(form.ActiveClock, form.BlackClockFace);
    }
  }
}

} // namespace
