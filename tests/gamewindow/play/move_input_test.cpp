/*
 * Sends mouse gestures and key presses to a shown board window and checks the state they leave
 * behind. Complete gestures go through the fixture's Drag and Press; half-finished drags and typed
 * keys are sent as Qt events. CurrentPly is the common measure: it is -1 before any move, 0 after
 * the first and 1 after the second. The drag rules are checked against the engine's own move list,
 * which ExpectDragTargetsAreLegalMoves compares with what the window accepts.
 */
#include "play_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <set>

#include "gamewindow/board_view_parts.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

// The pawn is compared by pointer, so a refused drop must leave the very same control on e2, not
// merely an equal one.
TEST_F(PlayTest, IllegalDropPutsThePieceBack) {
  TChessForm& form = Open();
  settings::Settings.TwoClickMove = false;
  QWidget* pawn = PieceAt("e2");
  Drag("e2", "e5");
  EXPECT_EQ(PieceAt("e2"), pawn);
  EXPECT_TRUE(pawn->isVisible());
  EXPECT_FALSE(form.DragPiece->isVisible());
  EXPECT_EQ(form.CurrentPly, -1);
}

// A release on the from-square counts as the first of two clicks: the piece becomes ClickPiece and
// the flashing starts. The press on e4 then completes e2-e4, which moves CurrentPly from -1 to 0
// and clears the choice.
TEST_F(PlayTest, DropOnItsOwnSquareKeepsTheTwoClickChoice) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  Drag("e2", "e2");
  EXPECT_EQ(form.ClickPiece, PieceAt("e2"));
  EXPECT_TRUE(form.FlashTimer->isActive());
  Press(SquareAt("e4"));
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_NE(PieceAt("e4"), nullptr);
  EXPECT_EQ(form.ClickPiece, nullptr);
}

// From the start position the knight on g1 can reach only f3 and h3, so g4 is refused.
TEST_F(PlayTest, SecondClickOnAnIllegalSquareChangesNothing) {
  TChessForm& form = Open();
  Drag("g1", "g1");
  ASSERT_EQ(form.ClickPiece, PieceAt("g1"));
  Press(SquareAt("g4"));
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_NE(PieceAt("g1"), nullptr);
}

// Every square a drag accepts, for every piece the user may move, is a legal move.
void ExpectDragTargetsAreLegalMoves(PlayTest& t, TChessForm& form) {
  // Both sets hold from-to pairs, so several moves between the same two squares count once.
  std::set<std::pair<int, int>> accepted, legal;
  const BoardGeometry g = form.Geometry();
  for (orv::TTransparentImage* piece : form.BoardPieces()) {
    // The filter reads the window's own cursor property, so a movable piece without one of these
    // values shows up as legal moves absent from accepted.
    const int cursor = piece->property(kCursorProperty).toInt();
    if (cursor != 888 && cursor != 889) continue;
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank) {
        const std::int16_t to = MakeSquare(file, rank);
        // A piece covers its square, so the drop target is the piece if there is one (index 0 or
        // more) and the square's shape otherwise.
        const int index = form.LocatePieceAt(to);
        QWidget* target = form.BoardControl(index >= 0 ? index : form.LocateSquareAt(to));
        if (form.PieceDragOver(target, piece, 1, 1)) accepted.insert({g.ControlSquare(RectOf(piece)), to});
      }
  }
  // The array is zeroed and has one entry more than the limit of 256, so the loop below meets a
  // zero Piece even after a full list.
  TMoveRecord list[257]{};
  EngineListMoves(TMoveRecord{}, list, 256);
  for (int i = 0; list[i].Piece != 0; ++i)
    legal.insert({MakeSquare(list[i].FromFile, list[i].FromRank), MakeSquare(list[i].ToFile, list[i].ToRank)});
  // Equality works both ways: it fails on an illegal target that is accepted and on a legal one
  // that is refused.
  EXPECT_EQ(accepted, legal);
  (void)t;
}

TEST_F(PlayTest, DragTargetsAreTheLegalMoves) {
  TChessForm& form = Open();
  form.StartupGame();
  form.PlayerMode = pmTwoPlayer;
  form.UpdatePieces();
  ExpectDragTargetsAreLegalMoves(*this, form);
  // The moves alternate between the sides, so both colours are compared; e4d5 is a capture and
  // e8d7 takes the king off its home square. The helper reads from-squares off the controls'
  // geometry, which is why UpdatePieces comes before each comparison.
  for (const char* m : {"e2e4", "d7d5", "e4d5", "e8d7"}) {
    ASSERT_TRUE(Play(m)) << m;
    form.UpdatePieces();
    ExpectDragTargetsAreLegalMoves(*this, form);
  }
}

TEST_F(PlayTest, KeysTypedIntoTheCommentStayThere) {
  TChessForm& form = Open();
  form.PlayerMode = pmTwoPlayer;
  ASSERT_TRUE(Play("e2e4"));
  ASSERT_TRUE(Play("e7e5"));
  // Qt gives the keyboard focus only within the active window, so without this the hasFocus check
  // could fail.
  QApplication::setActiveWindow(&form);
  form.CommentMemo->show();
  form.CommentMemo->setFocus();
  Flush();
  ASSERT_TRUE(form.CommentMemo->hasFocus());
  for (int key : {int(Qt::Key_Left), int(Qt::Key_Home)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form.CommentMemo, &press);
  }
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
  QApplication::sendEvent(form.CommentMemo, &letter);
  EXPECT_EQ(form.CurrentPly, 1);
  EXPECT_EQ(prompts_, 0);
  EXPECT_EQ(form.CommentMemo->toPlainText(), QStringLiteral("e"));

  form.DrawGrid->setFocus();
  Flush();
  // The same letter sent to the grid does open the prompt, which shows that the zero count above
  // came from the comment having the focus.
  QKeyEvent again(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, QStringLiteral("e"));
  QApplication::sendEvent(form.DrawGrid, &again);
  EXPECT_EQ(prompts_, 1);
  EXPECT_EQ(promptFirst_, 'e');
}

// The consistency check finds a piece still being dragged, reports it with the Debug
// setting and ends the drag, so the piece is shown on its square again.
TEST_F(PlayTest, TheConsistencyCheckEndsAPendingDrag) {
  TChessForm& form = Open();
  settings::Settings.Debug = true;
  settings::Settings.TwoClickMove = false;
  QWidget* pawn = PieceAt("e2");
  ASSERT_NE(pawn, nullptr);
  // Only the press is sent, because Drag would also release the button and leave no pending drag
  // to find.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(pawn->rect().center()),
                    QPointF(pawn->mapToGlobal(pawn->rect().center())), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pawn, &press);
  ASSERT_EQ(form.DragSource, pawn);
  ASSERT_TRUE(pawn->isHidden());
  presenter_.Requests.clear();
  form.DebugBoard();
  bool reported = false;
  // The text must start with the error label and contain the square; the piece's name between them
  // is not checked.
  for (const auto& r : presenter_.Requests)
    if (r.text.rfind("Internal Error D2: ", 0) == 0 && r.text.find(" on e2 is still in drag mode.") != std::string::npos)
      reported = true;
  EXPECT_TRUE(reported);
  EXPECT_EQ(form.DragSource, nullptr);
  // A check that reported anything builds the board's images again.
  pawn = PieceAt("e2");
  ASSERT_NE(pawn, nullptr);
  EXPECT_FALSE(pawn->isHidden());
  EXPECT_TRUE(form.DragPiece->isHidden());
  EXPECT_EQ(form.CurrentPly, -1);
  // Without Debug the drag ends all the same, in silence.
  settings::Settings.Debug = false;
  QApplication::sendEvent(pawn, &press);
  ASSERT_EQ(form.DragSource, pawn);
  presenter_.Requests.clear();
  form.DebugBoard();
  EXPECT_TRUE(presenter_.Requests.empty());
  EXPECT_EQ(form.DragSource, nullptr);
  ASSERT_NE(PieceAt("e2"), nullptr);
  EXPECT_FALSE(PieceAt("e2")->isHidden());
}

// After a refused drag the from-square looks as it did before and stays so: the drag
// ended elsewhere, so it chose no piece for a second click, and nothing flashes.
TEST_F(PlayTest, ARefusedDragLeavesTheSquareAsItWas) {
  TChessForm& form = Open();
  settings::Settings.Texture = 0;
  form.RedrawBackground();
  Flush();
  QWidget* square = SquareAt("e2");
  const QPoint corner = square->geometry().topLeft() + QPoint(3, 3);
  // Grabbing the panel also renders its child controls, so the pixel shows anything drawn over the
  // square as well as the square itself.
  const auto shown = [&] { return QColor(form.BoardPanel->grab().toImage().pixel(corner)).name().toStdString(); };
  const std::string before = shown();
  for (bool twoClick : {false, true}) {
    settings::Settings.TwoClickMove = twoClick;
    Drag("e2", "e5");
    EXPECT_EQ(form.CurrentPly, -1);
    EXPECT_FALSE(PieceAt("e2")->isHidden());
    EXPECT_EQ(form.ClickPiece, nullptr) << twoClick;
    EXPECT_FALSE(form.FlashTimer->isActive()) << twoClick;
    // Across more than one flash period.
    QElapsedTimer wait;
    wait.start();
    // Timers fire only while events are processed, so the loop keeps pumping them and compares the
    // pixel on each pass, where a single late look could miss a short flash.
    while (wait.elapsed() < 700) {
      QApplication::processEvents();
      ASSERT_EQ(shown(), before) << twoClick << " after " << wait.elapsed() << " ms";
    }
  }
}

} // namespace
