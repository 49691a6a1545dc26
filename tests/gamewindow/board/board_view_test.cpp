/*
 * Drives the chess window's board and checks what it leaves behind: grabbed pixels, control
 * positions and tags, tool tips, menu states and the engine's own board. The tests change the
 * shared Settings record directly and call a redraw where the display has to follow. Messages that
 * the window would show arrive in presenter_.Requests, which is cleared before the step under test
 * so that its first entries belong to that step. Moves reach the board in two ways: Play followed
 * by RedrawBoard, or MovePieceAt, which works on the piece images themselves.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "board_fixture.h"
#include "controls/transparent_image.h"
#include "engine/engine_api.h"
#include "gamewindow/board_view_parts.h"
#include "gamewindow/core/board_view_rules.h"
#include "gamewindow/square_shape.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

// Takes a lower-case file letter and a rank digit and does not check them: "e4" gives file 5 and
// rank 4.
constexpr std::int16_t Sq(const char* s) { return MakeSquare(s[0] - 'a' + 1, s[1] - '0'); }

// Gives the tests a form in a known plain state and short ways to reach piece images by square
// name.
class BoardView : public BoardTest {
protected:
  // Turns off what would change pixels, borders or piece sizes, then redraws so that the form
  // takes the values over. A test that needs one of these settings switches it on afterwards.
  TChessForm& Plain() {
    TChessForm& f = MakeForm();
    Settings.Texture = 0;
    Settings.ShowAttacks = false;
    Settings.ShowJeopardies = false;
    Settings.MoveMarker = false;
    Settings.ScalePieces = false;
    f.RedrawForm();
    return f;
  }
  // Makes a new piece image on the board panel and hands it to the captured row, without a move in
  // the engine. Types run king 1, queen 2, rook 3, bishop 4, knight 5, pawn 6; colour 0 is white
  // and 1 is black.
  orv::TTransparentImage* Taken(TChessForm& f, int type, int colour) {
    orv::TTransparentImage* image = nullptr;
    f.CreatePiece(image, 0, type, colour);
    image->setParent(f.BoardPanel);
    image->show();
    f.TakePiece(image);
    return image;
  }
  // Gives nullptr for an empty square, as LocatePieceAt returns a negative index there; tests use
  // this to show that a piece has left.
  orv::TTransparentImage* PieceAt(TChessForm& f, const char* square) {
    const int index = f.LocatePieceAt(Sq(square));
    return index < 0 ? nullptr : AsPieceImage(f.BoardControl(index));
  }
};

// Every square of a position shows its piece's cell of the sheet, pixel for pixel where
// the sheet is not see-through, and an empty square its own colour.
TEST_F(BoardView, GrabShowsTheRightPieceImageOnEverySquare) {
  TChessForm& f = Plain();
  for (const char* move : {"e2e4", "d7d5", "e4d5", "g8f6", "d1f3"}) ASSERT_TRUE(Play(move)) << move;
  f.RedrawBoard();
  f.show();
  Flush();
  ASSERT_FALSE(f.PieceBitmap.isNull());
  // Screen and sheet are both brought to RGB32, so that whole pixel values can be compared without
  // differences in format or alpha.
  const QImage shot = f.BoardPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage sheet = f.PieceBitmap.convertToFormat(QImage::Format_RGB32);
  const BoardGeometry g = f.Geometry();
  const auto& m = Settings.PieceMetrics;
  TBoard board{};
  EngineGetBoard(board);
  int pieces = 0;
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      const TBoardCell& cell = board.At(file, rank);
      if (!cell.Piece) {
        // An odd sum of file and rank is a light square: h1 gives 8 + 1 = 9 and is light, a1 gives
        // 2 and is dark.
        const QColor expected = orv::toQColor(orv::TColor((file + rank) % 2 ? Settings.WhiteColor : Settings.BlackColor));
        EXPECT_EQ(shot.pixelColor(g.SquareLeft(file) + Settings.SquareSize / 2, g.SquareTop(rank) + Settings.SquareSize / 2),
                  expected)
            << file << rank;
        continue;
      }
      ++pieces;
      // The sheet holds the types from right to left and one row for each colour: the pawn (6) is
      // in column 0, the king (1) in column 5, white in row 0 and black in row 1.
      const int cx = (6 - cell.Piece) * m.PieceCellWidth, cy = cell.Colour * m.PieceCellHeight;
      int opaque = 0, wrong = 0;
      for (int y = 0; y < m.PieceCellHeight; ++y)
        for (int x = 0; x < m.PieceCellWidth; ++x) {
          const QRgb s = sheet.pixel(cx + x, cy + y);
          // Pure blue marks the see-through part of the sheet. The square shows there, so those
          // pixels are not compared.
          if ((s & 0xFFFFFF) == 0x0000FF) continue;
          ++opaque;
          if (shot.pixel(g.PieceLeft(file) + x, g.PieceTop(rank) + y) != s) ++wrong;
        }
      // Without this a cell that is blue all over would pass, as no pixel of it would have been
      // compared.
      EXPECT_GT(opaque, 50) << file << rank;
      EXPECT_EQ(wrong, 0) << file << rank << " type " << int(cell.Piece);
    }
  // 32 pieces less the black pawn taken on d5.
  EXPECT_EQ(pieces, 31);
  shot.save(QString::fromStdString(std::string(VP_TEST_BIN_DIR) + "/gamewindow_board.png"));
  // The whole window with the last move's arrow and the hints, to look at.
  Settings.MoveMarker = true;
  Settings.ShowAttacks = Settings.ShowJeopardies = true;
  f.GameState = gsStopped;
  f.UpdateMarkerLine(Sq("d1"), Sq("f3"));
  f.ResetMoveGrid();
  f.FocusGrid();
  f.UpdatePieces();
  Flush();
  f.grab().save(QString::fromStdString(std::string(VP_TEST_BIN_DIR) + "/gamewindow_board_window.png"));
  EXPECT_TRUE(f.MarkerLine->isVisible());
  // Black to move: the white pawn on d5 can be taken, the black knight on f6 is in
  // jeopardy; both squares show their borders.
  const QImage window = f.BoardPanel->grab().toImage();
  // One pixel in from the left edge and halfway down lies on the border and clear of the piece.
  // The mask drops the alpha byte.
  EXPECT_EQ(window.pixel(g.SquareLeft(4) + 1, g.SquareTop(5) + Settings.SquareSize / 2) & 0xFFFFFF,
            orv::toQColor(orv::TColor(Settings.AttackColor)).rgb() & 0xFFFFFF);
  EXPECT_EQ(window.pixel(g.SquareLeft(6) + 1, g.SquareTop(6) + Settings.SquareSize / 2) & 0xFFFFFF,
            orv::toQColor(orv::TColor(Settings.JeopardyColor)).rgb() & 0xFFFFFF);
}

// Checks the x position of each captured image, which is 4 plus its place in the row times
// TakenStep. Sorted rows go by piece type, unsorted ones by order of capture.
TEST_F(BoardView, CapturedRowsSortedAndUnsorted) {
  TChessForm& f = Plain();
  const int step = f.Geometry().TakenStep();
  f.ClearTakenPanel();
  Settings.SortTaken = true;
  auto* k = Taken(f, 1, 1);
  auto* r = Taken(f, 3, 1);
  auto* p = Taken(f, 6, 1);
  // The bishop is taken last but has type 4, between 3 and 6, so when sorted it has to push in
  // before the pawn.
  auto* b = Taken(f, 4, 1);
  EXPECT_EQ(k->x(), 4);
  EXPECT_EQ(r->x(), 4 + step);
  EXPECT_EQ(b->x(), 4 + 2 * step); // between rook and pawn
  EXPECT_EQ(p->x(), 4 + 3 * step); // the pawn moved right
  EXPECT_EQ(k->y(), TakenRowTop(f.Geometry().BoardHeight(), Settings.PieceMetrics.PieceHeight, 1));

  f.ClearTakenPanel();
  Settings.SortTaken = false;
  k = Taken(f, 1, 1);
  r = Taken(f, 3, 1);
  p = Taken(f, 6, 1);
  b = Taken(f, 4, 1);
  // White pieces have a row of their own: this one starts again at x = 4, below the black row.
  auto* white = Taken(f, 2, 0);
  EXPECT_EQ(k->x(), 4);
  EXPECT_EQ(r->x(), 4 + step);
  EXPECT_EQ(p->x(), 4 + 2 * step);
  EXPECT_EQ(b->x(), 4 + 3 * step); // at the end of the row
  EXPECT_EQ(white->x(), 4);
  EXPECT_GT(white->y(), k->y());

  // The rook comes back to e4 and the pieces right of it close the gap.
  f.ReplacePieceAt(Sq("e4"), 3, 1);
  // The same image object returns to the board; no new one is made. Its tag goes back to the plain
  // piece code, without the captured mark.
  EXPECT_EQ(PieceAt(f, "e4"), r);
  EXPECT_EQ(r->tag(), PieceCode(3, 1));
  EXPECT_EQ(p->x(), 4 + step);
  EXPECT_EQ(b->x(), 4 + 2 * step);
  EXPECT_EQ(k->x(), 4);
  f.ReplacePieceAt(Sq("e5"), 5, 1); // no captured knight: nothing
  EXPECT_EQ(PieceAt(f, "e5"), nullptr);
}

// After e4d5 and d8d5 one pawn of each colour has been captured. The captured row is rebuilt from
// the game here, not filled by hand.
TEST_F(BoardView, CapturedPiecesFromTheBoard) {
  TChessForm& f = Plain();
  for (const char* move : {"e2e4", "d7d5", "e4d5", "d8d5"}) ASSERT_TRUE(Play(move)) << move;
  f.RedrawBoard();
  f.RedrawTaken(1);
  const auto taken = f.TakenPieces();
  ASSERT_EQ(taken.size(), 2u);
  std::map<int, int> codes;
  // Counts the images by tag, so that the check does not depend on the order in which they are
  // listed.
  for (auto* image : taken) ++codes[image->tag()];
  EXPECT_EQ(codes[PieceCode(6, 0) + kTagTaken], 1);
  EXPECT_EQ(codes[PieceCode(6, 1) + kTagTaken], 1);
}

// Replaces the form's delay with a function that records instead of waiting, which makes each step
// visible and the test fast.
TEST_F(BoardView, AnimatedMoveStepsAndWaits) {
  TChessForm& f = Plain();
  f.show();
  Flush();
  f.GameState = gsPlaying;
  // A speed of 4 divides the way into four steps with a wait after each of the first three. The
  // last step ends on the target square without a wait.
  Settings.MoveSpeed = 4;
  auto* pawn = PieceAt(f, "e2");
  ASSERT_NE(pawn, nullptr);
  std::vector<int> waits;
  std::vector<QPoint> points;
  f.AnimationDelay = [&](std::int32_t ms) {
    waits.push_back(ms);
    points.push_back(pawn->pos());
  };
  const BoardGeometry g = f.Geometry();
  const QPoint from(g.PieceLeft(5), g.PieceTop(2)), to(g.PieceLeft(5), g.PieceTop(4));
  f.MovePieceAt(Sq("e2"), Sq("e4"));
  EXPECT_EQ(waits, (std::vector<int>{10, 8, 10}));
  ASSERT_EQ(points.size(), 3u);
  // From e2 to e4 is two squares, so the image is seen half a square, one square and one and a
  // half squares along.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(points[i - 1], from + (to - from) * i / 4) << i;
  EXPECT_EQ(pawn->pos(), to);
  EXPECT_EQ(PieceAt(f, "e4"), pawn);
  EXPECT_EQ(PieceAt(f, "e2"), nullptr);

  // A capture: the victim stays until the mover has arrived.
  Settings.MoveSpeed = 3;
  auto* victim = PieceAt(f, "d7");
  auto* queen = PieceAt(f, "d1");
  waits.clear();
  std::vector<bool> victimOnBoard;
  // A tag below kTagTaken belongs to a piece still on the board, so each wait notes whether the
  // victim has been moved to the captured row yet.
  f.AnimationDelay = [&](std::int32_t) { victimOnBoard.push_back(victim->tag() < kTagTaken); };
  // The queen could not legally go from d1 to d7 here, with her own pawn on d2. MovePieceAt moves
  // images and leaves the rules of chess to its caller.
  f.MovePieceAt(Sq("d1"), Sq("d7"));
  EXPECT_EQ(victimOnBoard, (std::vector<bool>{true, true}));
  EXPECT_EQ(victim->tag(), PieceCode(6, 1) + kTagTaken);
  EXPECT_EQ(PieceAt(f, "d7"), queen);
  // Indexed by colour, then type: one black pawn.
  EXPECT_EQ(f.Taken.Count[1][6], 1);

  // No steps and no waits when the speed is 1, in quiet states or to a hidden image.
  int calls = 0;
  f.AnimationDelay = [&](std::int32_t) { ++calls; };
  // The state is still gsPlaying, so the speed alone has to suppress the steps. After this the
  // speed is 16 and the state alone has to do it.
  Settings.MoveSpeed = 1;
  f.MovePieceAt(Sq("g1"), Sq("f3"));
  Settings.MoveSpeed = 16;
  f.GameState = gsQuietReplay;
  f.MovePieceAt(Sq("f3"), Sq("g1"));
  f.GameState = gsSetup;
  f.MovePieceAt(Sq("g1"), Sq("f3"));
  EXPECT_EQ(calls, 0);
  // The knight went g1, f3, g1, f3: the moves themselves are carried out though nothing was
  // animated.
  EXPECT_NE(PieceAt(f, "f3"), nullptr);
}

TEST_F(BoardView, MoveFromAnEmptySquareIsReportedAndRepaired) {
  TChessForm& f = Plain();
  f.GameState = gsPlaying;
  presenter_.Requests.clear();
  // At the start e4 is empty. The message has to name that square, and afterwards the board must
  // again show its 32 pieces.
  f.MovePieceAt(Sq("e4"), Sq("e5"));
  ASSERT_FALSE(presenter_.Requests.empty());
  EXPECT_NE(presenter_.Requests.front().text.find("e4"), std::string::npos);
  EXPECT_EQ(f.BoardPieces().size(), 32u);
}

TEST_F(BoardView, RotatingTwiceRestoresEveryControl) {
  TChessForm& f = Plain();
  ASSERT_TRUE(Play("e2e4"));
  f.RedrawBoard();
  f.UpdateMarkerLine(Sq("e2"), Sq("e4"));
  const auto snapshot = [&] {
    // Piece images all go under the name "piece", so several controls can share a key. The
    // multimap keeps each of them, equal keys in the order of the controls.
    std::multimap<std::pair<int, std::string>, QRect> all;
    for (int i = 0; i < f.BoardControlCount(); ++i) {
      QWidget* w = f.BoardControl(i);
      const std::string key = AsPieceImage(w) ? "piece" : w->objectName().toStdString();
      all.insert({{TagOf(w), key}, w->geometry()});
    }
    // The QRect just carries four numbers here, the line's two end points; it is not a rectangle
    // on the board.
    all.insert({{-1, "marker"}, QRect(f.MarkerLine->startX(), f.MarkerLine->startY(), f.MarkerLine->stopX(),
                                      f.MarkerLine->stopY())});
    return all;
  };
  const auto before = snapshot();
  auto* label = f.BoardPanel->findChild<QLabel*>(QStringLiteral("LabelA1"));
  const QRect labelBefore = label->geometry();
  f.RotateBoard();
  EXPECT_TRUE(Settings.Rotated);
  EXPECT_TRUE(f.Rotate1->isChecked());
  EXPECT_TRUE(f.RotateButton->isChecked());
  // Shows that the first turn moved something; otherwise a RotateBoard that did nothing would pass
  // the comparison at the end.
  EXPECT_NE(label->geometry(), labelBefore);
  // Read again after the turn, since g is a copy and square positions differ on a rotated board.
  const BoardGeometry g = f.Geometry();
  auto* king = PieceAt(f, "e1");
  ASSERT_NE(king, nullptr);
  EXPECT_EQ(king->y(), g.PieceTop(1));
  EXPECT_LT(king->y(), Settings.SquareSize + g.EdgeHeight()); // white at the top
  f.RotateBoard();
  EXPECT_FALSE(Settings.Rotated);
  EXPECT_EQ(snapshot(), before);
}

// Makes the images and the engine's board differ, then lets DebugBoard settle it. The images win:
// the engine takes over what the window shows.
TEST_F(BoardView, ConsistencyCheckRepairsWindowAndEngine) {
  TChessForm& f = Plain();
  f.GameState = gsStopped;
  Settings.Debug = true;
  presenter_.Requests.clear();
  // Removes the image alone, so the engine still has a pawn on e2 when the check runs.
  f.DeletePieceAt(Sq("e2"));
  f.DebugBoard();
  ASSERT_GE(presenter_.Requests.size(), 2u);
  EXPECT_EQ(presenter_.Requests[0].text, Message(1004));
  // rfind with position 0 can match just at the start, so this tests for a prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(presenter_.Requests[1].text.rfind("Internal Error B1: ", 0), 0u) << presenter_.Requests[1].text;
  // The engine keeps the repaired board beyond its next call.
  EngineSideToMove();
  TBoard board{};
  EngineGetBoard(board);
  EXPECT_EQ(board.At(5, 2).Piece, 0);
  EXPECT_EQ(f.Board.At(5, 2).Piece, 0);
  EXPECT_EQ(f.BoardPieces().size(), 31u);

  presenter_.Requests.clear();
  f.ChangePieceAt(Sq("d2"), 2); // a pawn image turned queen
  f.DebugBoard();
  ASSERT_GE(presenter_.Requests.size(), 2u);
  EXPECT_EQ(presenter_.Requests[1].text.rfind("Internal Error C1: ", 0), 0u) << presenter_.Requests[1].text;
  EngineGetBoard(board);
  // The engine had a pawn on d2 and now has the queen that the image shows.
  EXPECT_EQ(board.At(4, 2).Piece, 2);

  // Without Debug the repair happens silently.
  Settings.Debug = false;
  presenter_.Requests.clear();
  f.DeletePieceAt(Sq("a2"));
  f.DebugBoard();
  EXPECT_TRUE(presenter_.Requests.empty());
  // The message is gone but the engine's board was changed all the same.
  EngineGetBoard(board);
  EXPECT_EQ(board.At(1, 2).Piece, 0);

  // A consistent board reports nothing.
  f.DebugBoard();
  EXPECT_TRUE(presenter_.Requests.empty());
}

// With e4 and d5 facing each other and White to move, the pawn on d5 can be taken and counts as
// attacked, while the one on e4 could be taken by Black and is in jeopardy.
TEST_F(BoardView, CaptionsAndBorders) {
  TChessForm& f = Plain();
  for (const char* move : {"e2e4", "d7d5"}) ASSERT_TRUE(Play(move)) << move;
  Settings.ShowCaptions = true;
  Settings.ShowAttacks = true;
  Settings.ShowJeopardies = true;
  Settings.BorderSize = 3;
  Settings.AttackColor = 0x0000FF;
  Settings.JeopardyColor = 0x00FF00;
  f.RedrawBoard();
  EXPECT_EQ(PieceAt(f, "d5")->toolTip(), QStringLiteral("Black Pawn (attacked)"));
  EXPECT_EQ(PieceAt(f, "e4")->toolTip(), QStringLiteral("White Pawn (in jeopardy)"));
  EXPECT_EQ(PieceAt(f, "e1")->toolTip(), QStringLiteral("White King"));
  auto* d5 = dynamic_cast<TSquareShape*>(f.BoardControl(f.LocateSquareAt(Sq("d5"))));
  auto* e4 = dynamic_cast<TSquareShape*>(f.BoardControl(f.LocateSquareAt(Sq("e4"))));
  // The casts give nullptr if a control is not a TSquareShape, so both are checked before use.
  ASSERT_TRUE(d5 && e4);
  EXPECT_EQ(d5->penColor(), 0x0000FF);
  EXPECT_EQ(d5->penWidth(), 3);
  EXPECT_EQ(e4->penColor(), 0x00FF00);
  Settings.ShowAttacks = false;
  // Redrawing the squares is enough: the border returns to one pixel in the square's own colour
  // (d5 is 4 + 5 = 9, light), and the tool tip loses its addition too.
  f.RedrawSquares();
  EXPECT_EQ(d5->penWidth(), 1);
  EXPECT_EQ(d5->penColor(), orv::TColor(Settings.WhiteColor));
  EXPECT_EQ(PieceAt(f, "d5")->toolTip(), QStringLiteral("Black Pawn"));

  Settings.ShowCaptions = false;
  f.RedrawBoard();
  f.RedrawTaken(1);
  for (auto* image : f.BoardPieces()) EXPECT_TRUE(image->toolTip().isEmpty());
  for (auto* image : f.TakenPieces()) EXPECT_TRUE(image->toolTip().isEmpty());
}

// While playing, the cursor mark depends on the side to move and on having a legal move: the
// knight on g1 has one, the king on e1 does not. In set-up neither matters, and a black pawn is
// marked as well.
TEST_F(BoardView, PieceCursorsMarkWhatMayMove) {
  TChessForm& f = Plain();
  f.GameState = gsPlaying;
  f.PlayerMode = pmTwoPlayer;
  f.UpdatePieces();
  EXPECT_EQ(PieceAt(f, "g1")->property(kCursorProperty).toInt(), 888);
  EXPECT_EQ(PieceAt(f, "e1")->property(kCursorProperty).toInt(), 0); // no move
  EXPECT_EQ(PieceAt(f, "e7")->property(kCursorProperty).toInt(), 0); // not its turn
  f.GameState = gsSetup;
  f.UpdatePieces();
  EXPECT_EQ(PieceAt(f, "e7")->property(kCursorProperty).toInt(), 889);
}

// A mode's menu item and its button are set together. The other mode stays enabled so that it can
// be chosen, but during a replay auto play cannot be.
TEST_F(BoardView, MenusFollowTheMode) {
  TChessForm& f = Plain();
  f.GameState = gsPlaying;
  f.PlayerMode = pmPlayBlack;
  f.UpdateModeMenus();
  EXPECT_TRUE(f.PlayBlack1->isChecked());
  EXPECT_TRUE(f.PlayBlackButton->isChecked());
  EXPECT_FALSE(f.PlayWhite1->isChecked());
  EXPECT_TRUE(f.PlayWhite1->isEnabled());
  f.GameState = gsReplay;
  f.UpdateModeMenus();
  EXPECT_FALSE(f.AutoPlay1->isEnabled());
  EXPECT_FALSE(f.AutoPlayButton->isEnabled());
}

// Starts from MakeForm and not from Plain, as it needs a texture from the first redraw on.
TEST_F(BoardView, TextureTintsTheSquares) {
  TChessForm& f = MakeForm();
  Settings.Texture = 2;
  f.RedrawForm();
  EXPECT_TRUE(f.Background->isVisibleTo(f.BoardPanel));
  auto* a1 = dynamic_cast<TSquareShape*>(f.BoardControl(f.LocateSquareAt(Sq("a1"))));
  EXPECT_EQ(a1->penMode(), TPenMode::Mask);
  // On the screen each square is its colour AND the texture under it.
  f.show();
  Flush();
  const QImage shot = f.BoardPanel->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage texture = f.Background->bitmain().convertToFormat(QImage::Format_RGB32);
  const BoardGeometry g = f.Geometry();
  // Two dark and two light squares that are empty at the start, so no piece covers the sampled
  // pixel.
  for (const char* name : {"a3", "b3", "e5", "f5"}) {
    const std::int16_t square = Sq(name);
    // The offsets 11 and 13 keep the sample inside the square, clear of its border.
    const int x = g.SquareLeft(SquareFile(square)) + 11, y = g.SquareTop(SquareRank(square)) + 13;
    const bool dark = (SquareFile(square) + SquareRank(square)) % 2 == 0;
    const QRgb colour = orv::toQColor(orv::TColor(dark ? Settings.BlackColor : Settings.WhiteColor)).rgb();
    // The texture is repeated from the inner corner of the board's edge, so the position is
    // counted from there and wrapped at the texture's size.
    const QRgb under = texture.pixel((x - g.EdgeWidth()) % texture.width(), (y - g.EdgeHeight()) % texture.height());
    // The AND works bit by bit on each channel: a colour of F0F0F0 over a texture pixel 80FF80
    // would show 80F080.
    EXPECT_EQ(shot.pixel(x, y) & 0xFFFFFF, colour & under & 0xFFFFFF) << name;
  }
  presenter_.Requests.clear();
  Settings.Texture = 9; // no such file: said, and no texture
  f.RedrawBackground();
  ASSERT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_FALSE(f.Background->isVisibleTo(f.BoardPanel));
  // Copy mode paints the square in its plain colour. Had Mask stayed, squares would still be
  // combined with what lies under them.
  EXPECT_EQ(a1->penMode(), TPenMode::Copy);
}

TEST_F(BoardView, MoveDelayPauseWithoutDelayReturnsAtOnce) {
  TChessForm& f = Plain();
  Settings.MoveDelay = 0;
  // Nothing is measured; the test passes by coming back from the call.
  f.MoveDelayPause();
  SUCCEED();
}

} // namespace
