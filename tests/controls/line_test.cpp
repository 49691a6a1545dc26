// The arrow line: defaults, the head it paints, repainting only on change, events.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>

#include "controls/line.h"
#include "qt_test_support.h"

namespace orv {
namespace {

// Drives the arrow line as a real widget: its defaults, the pixels it paints, which writes cause a
// repaint, and how mouse and drag events reach the handlers. The fixture makes sure the
// application object exists before a test body builds a widget, because Qt cannot construct one
// without it. Pixels are read from an image the widget is rendered into, while the repaint test
// shows the widget and counts the paint events it receives.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override { testApp(); }
};

// Paints the line on a white image of its size.
QImage paintLine(TLine& line)
{
    QImage img(line.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill is what makes white a reliable sign of
    // untouched ground.
    img.fill(Qt::white);
    // Empty flags leave out the window background that render draws by default and that would
    // cover the white.
    line.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

TEST_F(LineTest, NewLine)
{
    TLine line;
    EXPECT_EQ(line.size(), QSize(50, 50));
    EXPECT_EQ(line.arrowHead(), 8);
    EXPECT_EQ(line.startX(), 5);
    EXPECT_EQ(line.startY(), 5);
    EXPECT_EQ(line.stopX(), 45);
    EXPECT_EQ(line.stopY(), 45);
    EXPECT_EQ(line.pen(), (TPen{clBlack, 1, psSolid}));
    EXPECT_EQ(line.brush(), (TBrush{clWhite, bsSolid}));
    const auto head = line.headPolygon();
    ASSERT_TRUE(head);
    EXPECT_EQ(*head, (std::array<IPoint, 4>{{{45, 45}, {27, 15}, {33, 33}, {15, 27}}}));
}

TEST_F(LineTest, HorizontalHead)
{
    // Moving both ends to y = 20 gives a level line from x = 5 to 45, so the head's corners can be
    // worked out by hand.
    TLine line;
    line.setStartY(20);
    line.setStopY(20);
    EXPECT_EQ(*line.headPolygon(), (std::array<IPoint, 4>{{{45, 20}, {13, 12}, {29, 20}, {13, 28}}}));
}

TEST_F(LineTest, HeadIsFilledWithTheBrushAndOutlinedWithThePen)
{
    TLine line;
    line.setStartY(20);
    line.setStopY(20);
    line.setBrushColor(clRed);
    line.setPenColor(clBlue);
    const QImage img = paintLine(line);
    EXPECT_EQ(img.pixelColor(20, 20), QColor(Qt::blue));   // on the line, before the head
    // At x = 36 the head reaches about 2 pixels to each side of y = 20. Row 19 is therefore inside
    // it but off the centre row, where the blue line could hide the fill.
    EXPECT_EQ(img.pixelColor(36, 19), QColor(Qt::red));    // inside the head
    EXPECT_EQ(img.pixelColor(45, 20), QColor(Qt::blue));   // the tip
    EXPECT_EQ(img.pixelColor(20, 30), QColor(Qt::white));  // beside the head
}

TEST_F(LineTest, NoHeadDrawsTheLineAlone)
{
    // Used as a plain factor, a negative unit would throw the wings beyond the tip, so it has to
    // count as no head, just like 0.
    for (int unit : {0, -1, -8}) {
        TLine line;
        line.setStartY(20);
        line.setStopY(20);
        line.setBrushColor(clRed);
        line.setArrowHead(unit);
        EXPECT_FALSE(line.headPolygon());
        const QImage img = paintLine(line);
        EXPECT_EQ(img.pixelColor(30, 20), QColor(Qt::black)) << unit;
        EXPECT_EQ(img.pixelColor(20, 17), QColor(Qt::white)) << unit;
        EXPECT_EQ(img.pixelColor(40, 22), QColor(Qt::white)) << unit;
    }
}

TEST_F(LineTest, LineOfNoLengthDrawsNoHead)
{
    TLine line;
    line.setStopX(5);
    line.setStopY(5);
    // The pen stays black, so a single red pixel can only come from a filled head.
    line.setBrushColor(clRed);
    EXPECT_FALSE(line.headPolygon());
    const QImage img = paintLine(line);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_NE(img.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
}

TEST_F(LineTest, RepaintsOnlyOnChange)
{
    TLine line;
    PaintCounter paints(&line);
    // The first paint has to be over before counting starts, or it would be charged to the first
    // row of the table.
    showAndSettle(line);

    // The rows run in order on one widget and build on each other. Those that write an unchanged
    // value rely on the defaults, so they must stay ahead of the rows that change something.
    const struct {
        const char* what;
        std::function<void(TLine&)> write;
        bool repaints;
    } writes[] = {
        {"same head", [](TLine& l) { l.setArrowHead(8); }, false},
        {"same start", [](TLine& l) { l.setStartX(5); l.setStartY(5); }, false},
        {"same stop", [](TLine& l) { l.setStopX(45); l.setStopY(45); }, false},
        {"same pen width", [](TLine& l) { l.setPenWidth(1); }, false},
        {"same pen", [](TLine& l) { l.setPen(TPen{}); }, false},
        {"same brush", [](TLine& l) { l.setBrush(TBrush{}); }, false},
        {"negative pen width", [](TLine& l) { l.setPenWidth(-2); }, false},
        {"pen width", [](TLine& l) { l.setPenWidth(4); }, true},
        {"pen colour", [](TLine& l) { l.setPenColor(clRed); }, true},
        {"brush colour", [](TLine& l) { l.setBrushColor(clBlue); }, true},
        {"head", [](TLine& l) { l.setArrowHead(6); }, true},
        {"stop x", [](TLine& l) { l.setStopX(30); }, true},
        {"start y", [](TLine& l) { l.setStartY(9); }, true},
    };
    for (const auto& w : writes) {
        paints.count = 0;
        w.write(line);
        // A requested repaint arrives as a later event, so the count means nothing until the queue
        // has been worked off.
        flushEvents();
        // Only whether a paint came is compared, since Qt may merge several updates into one.
        EXPECT_EQ(paints.count > 0, w.repaints) << w.what;
    }
    EXPECT_EQ(line.pen().width, 4);
}

TEST_F(LineTest, MouseEventsGoToTheHandlersOrOnToTheParent)
{
    QWidget parent;
    parent.resize(100, 100);
    TLine line(&parent);
    showAndSettle(parent);

    QPointF at(10, 12);
    QMouseEvent press(QEvent::MouseButtonPress, at, line.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // sendEvent delivers at once and passes an ignored press on to the parent. The plain parent
    // ignores it too, so the event comes back unaccepted.
    QApplication::sendEvent(&line, &press);
    EXPECT_FALSE(press.isAccepted());  // no handler: the parent gets it

    // The starting values differ from the expected ones, so a handler that is never called cannot
    // pass.
    QWidget* sender = nullptr;
    TMouseButton button = mbRight;
    TShiftState shift = 0;
    QPoint where;
    line.OnMouseDown = [&](QWidget* s, TMouseButton b, TShiftState sh, int x, int y) {
        sender = s;
        button = b;
        shift = sh;
        where = {x, y};
    };
    QMouseEvent press2(QEvent::MouseButtonPress, at, line.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&line, &press2);
    EXPECT_TRUE(press2.isAccepted());
    EXPECT_EQ(sender, &line);
    EXPECT_EQ(button, mbLeft);
    // The shift state carries the held mouse button as well as the keyboard modifier.
    EXPECT_EQ(shift, ssShift | ssLeft);
    EXPECT_EQ(where, QPoint(10, 12));
}

TEST_F(LineTest, DragEventsReachTheHandlers)
{
    TLine line;
    QWidget source;
    EXPECT_FALSE(line.dragOver(&source, 1, 2, dsDragMove));  // no handler refuses
    EXPECT_FALSE(line.dragDrop(&source, 1, 2));

    bool refuse = false;
    QWidget* seenSource = nullptr;
    // The accept flag arrives as true: a handler that leaves it alone accepts the drag and has to
    // clear it to refuse. The lambda captures by reference, so setting refuse later changes its
    // answer without installing it again.
    line.OnDragOver = [&](QWidget*, QWidget* src, int, int, TDragState, bool& accept) {
        seenSource = src;
        if (refuse)
            accept = false;
    };
    EXPECT_TRUE(line.dragOver(&source, 1, 2, dsDragEnter));
    EXPECT_EQ(seenSource, &source);
    refuse = true;
    EXPECT_FALSE(line.dragOver(&source, 1, 2, dsDragMove));

    QPoint dropped;
    line.OnDragDrop = [&](QWidget* s, QWidget*, int x, int y) {
        EXPECT_EQ(s, &line);
        dropped = {x, y};
    };
    // For a drop it is enough that a handler is installed, as there is no flag with which to
    // refuse.
    EXPECT_TRUE(line.dragDrop(&source, 7, 9));
    EXPECT_EQ(dropped, QPoint(7, 9));
}

}  // namespace
}  // namespace orv
