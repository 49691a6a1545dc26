// Presses on the last move's arrow reach what lies beneath it, as presses on those
// controls themselves would.
#include "play_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>

#include <map>
#include <set>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/square_shape.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

class MarkerArrowTest : public PlayTest {
protected:
  // 1.e4 e5 2.Qh5: the arrow runs from d1 over e2, f3 and g4 to the queen on h5, and
  // white's pieces reach most of the squares under it, so square hints light up there.
  TChessForm& QueenOut() {
    TChessForm& form = Open();
    auto& s = settings::Settings;
    s.SquareHints = true;
    s.PieceHints = true;
    s.MoveMarker = true;
    form.StartupGame();
    form.PlayerMode = pmTwoPlayer;
    for (const char* m : {"e2e4", "e7e5", "d1h5"}) EXPECT_TRUE(Play(m)) << m;
    form.UpdatePieces();
    Flush();
    return form;
  }

  static void Send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  // The squares lit while the button is down on w at p.
  std::set<std::int16_t> LitByPress(QWidget* w, QPoint p, Qt::MouseButton button) {
    TChessForm& form = Form();
    form.ResetSquares();
    Send(w, QEvent::MouseButtonPress, p, button);
    std::set<std::int16_t> lit;
    const BoardGeometry g = form.Geometry();
    for (QObject* child : form.BoardPanel->children())
      if (auto* square = dynamic_cast<TSquareShape*>(child);
          square && square != form.MoveCursor && square->penMode() == TPenMode::MaskPenNot)
        lit.insert(g.ControlSquare(RectOf(square)));
    Send(w, QEvent::MouseButtonRelease, p, button);
    return lit;
  }

  // The control a press at a board panel point lands on without the arrow.
  QWidget* ControlBeneath(std::int16_t square) {
    const int piece = Form().LocatePieceAt(square);
    return Form().BoardControl(piece >= 0 ? piece : Form().LocateSquareAt(square));
  }
};

TEST_F(MarkerArrowTest, PressesOnTheArrowReachTheSquaresBeneath) {
  TChessForm& form = QueenOut();
  orv::TLine* arrow = form.MarkerLine;
  ASSERT_TRUE(arrow->isVisible());
  const BoardGeometry g = form.Geometry();
  const QPoint start(arrow->startX(), arrow->startY()), stop(arrow->stopX(), arrow->stopY());
  // Points along the shaft every few pixels, the head's tip, and the head's corners.
  std::vector<QPoint> points;
  for (int i = 0; i <= 40; ++i) points.push_back(start + (stop - start) * i / 40);
  if (const auto head = arrow->headPolygon())
    for (const orv::IPoint& corner : *head) points.push_back(QPoint(corner.x, corner.y));

  std::map<std::int16_t, int> pressed;
  for (const QPoint& p : points) {
    if (!arrow->rect().contains(p)) continue;
    const QPoint onPanel = arrow->mapTo(form.BoardPanel, p);
    const std::int16_t square = g.PointSquare(onPanel.x(), onPanel.y());
    QWidget* beneath = ControlBeneath(square);
    ASSERT_NE(beneath, nullptr);
    const QPoint local = beneath->mapFrom(form.BoardPanel, onPanel);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
      const std::set<std::int16_t> expected = LitByPress(beneath, local, button);
      EXPECT_EQ(LitByPress(arrow, p, button), expected)
          << "square " << SquareFile(square) << "," << SquareRank(square) << " button " << int(button);
      if (!expected.empty()) ++pressed[square];
    }
  }
  // The hints lit somewhere on every square under the arrow: d1, e2, f3, g4 and h5.
  for (const char* name : {"d1", "e2", "f3", "g4", "h5"})
    EXPECT_GT(pressed[MakeSquare(name[0] - 'a' + 1, name[1] - '0')], 0) << name;
  EXPECT_EQ(form.CurrentPly, 2);
}

// A two-click move whose second click lands on the arrow's head takes the piece there.
TEST_F(MarkerArrowTest, SecondClickOnTheArrowHeadCaptures) {
  TChessForm& form = QueenOut();
  // 3...g6 puts the arrow on g7-g6; the queen's second click lands on its head.
  ASSERT_TRUE(Play("g7g6"));
  form.UpdatePieces();
  Flush();
  orv::TLine* arrow = form.MarkerLine;
  ASSERT_TRUE(arrow->isVisible());
  Press(PieceAt("h5"));
  ASSERT_EQ(form.ClickPiece, PieceAt("h5"));
  const QPoint head(arrow->stopX(), arrow->stopY());
  Send(arrow, QEvent::MouseButtonPress, head, Qt::LeftButton);
  Send(arrow, QEvent::MouseButtonRelease, head, Qt::LeftButton);
  EXPECT_EQ(form.CurrentPly, 4);
  QWidget* queen = PieceAt("g6");
  ASSERT_NE(queen, nullptr);
  EXPECT_EQ(TagOf(queen), 2);
}

} // namespace
