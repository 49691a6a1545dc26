// The sprite image: frame cut, placement modes, mask, see-through painting, hit test.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPainter>

#include "controls/transparent_image.h"
#include "qt_test_support.h"

namespace orv {
namespace {

// Drives a TTransparentImage through its setters and compares the outcome, mostly pixel by pixel,
// with values worked out in the test. makeSheet draws a sprite sheet whose cells differ in colour,
// setBitmain hands it over, and bitmap() returns the cell cut from it; with a key colour set,
// bitmask() and maskedImage() are derived from that cell. paintOver renders the control over a
// checkerboard, so background showing through can be told from the frame. The hover, click, move
// and repaint tests work through Qt events instead. Each test builds its own controls.
const QRgb kBlue = qRgb(0, 0, 255);

// A sheet of cols x rows cells of cw x ch: each cell pure blue with a body in the middle
// whose colour tells the cell (red = column, green = row).
QImage makeSheet(int cols, int rows, int cw, int ch, int extraWidth = 0)
{
    // extraWidth adds columns to the right of the last cell, which makes the sheet width no
    // multiple of cols.
    QImage sheet(cols * cw + extraWidth, rows * ch, QImage::Format_RGB32);
    sheet.fill(kBlue);
    QPainter p(&sheet);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            p.fillRect(c * cw + cw / 4, r * ch + ch / 4, cw / 2, ch / 2, QColor(40 * c + 10, 100 * r + 20, 0));
    p.fillRect(cols * cw, 0, extraWidth, rows * ch, Qt::yellow);
    return sheet;
}

// Squares of 4 x 4 pixels in two colours whose blue part is 200 or 30. Sheet bodies have blue 0
// and the key colour has 255, so a background pixel can never be mistaken for a sheet pixel.
QImage checkerboard(QSize size)
{
    QImage bg(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            bg.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(200, 200, 200) : qRgb(90, 60, 30));
    return bg;
}

QImage paintOver(const TTransparentImage& img, const QImage& background)
{
    // Painting goes to a deep copy, because callers go on reading the untouched background to work
    // out the pixels they expect.
    QImage out = background.copy();
    QPainter p(&out);
    img.paintTo(p);
    return out;
}

class ImageTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is constructed, and the test bodies
    // construct widgets straight away.
    void SetUp() override { testApp(); }
};

TEST_F(ImageTest, NewImage)
{
    TTransparentImage img;
    // Later tests lean on this default size: a 40 pixel cell centred in 105 pixels starts at (105
    // - 40) / 2 = 32.
    EXPECT_EQ(img.size(), QSize(105, 105));
    EXPECT_FALSE(img.autoSize() || img.center() || img.stretch() || img.tile() || img.transparent());
    EXPECT_EQ(img.copyMode(), SRCCOPY);
    EXPECT_EQ(img.frames(), 1);
    EXPECT_EQ(img.filmstrips(), 1);
    EXPECT_EQ(img.showFrame(), 0);
    EXPECT_EQ(img.showFilmstrip(), 0);
    EXPECT_EQ(img.transparentColor(), clNone);
    EXPECT_FALSE(img.mouseOnImage());
    EXPECT_TRUE(img.bitmap().isNull());
}

TEST_F(ImageTest, FrameCutTable)
{
    // Cell size is sheet size divided by the grid in whole pixels. With 5 extra columns the width
    // is 245 and 245 / 6 is still 40, so column 5 starts at 200 and the remainder is cut off. With
    // a 1 x 1 grid the whole 245 x 80 sheet is the frame, extra strip included.
    const struct {
        int extraWidth;
        int frames, filmstrips, column, row;
        QRect source;
    } cases[] = {
        {0, 6, 2, 2, 1, QRect(80, 40, 40, 40)},
        {0, 6, 2, 0, 0, QRect(0, 0, 40, 40)},
        {0, 6, 2, 5, 1, QRect(200, 40, 40, 40)},
        {5, 6, 2, 2, 1, QRect(80, 40, 40, 40)},
        {5, 6, 2, 5, 0, QRect(200, 0, 40, 40)},
        {5, 1, 1, 0, 0, QRect(0, 0, 245, 80)},
    };
    for (const auto& c : cases) {
        const QImage sheet = makeSheet(6, 2, 40, 40, c.extraWidth);
        TTransparentImage img;
        // The cell is chosen while the grid is still 1 x 1 and no picture is loaded, so a column
        // such as 5 has to be kept until the grid and the sheet arrive.
        img.setShowFrame(c.column);
        img.setShowFilmstrip(c.row);
        img.setFrames(c.frames);
        img.setFilmstrips(c.filmstrips);
        img.setBitmain(sheet);
        EXPECT_EQ(img.bitmap(), sheet.copy(c.source)) << c.source.x() << "," << c.source.y() << " of " << sheet.width();
    }
}

TEST_F(ImageTest, ChangingTheCellCutsAgain)
{
    const QImage sheet = makeSheet(6, 2, 40, 40);
    TTransparentImage img;
    img.setFrames(6);
    img.setFilmstrips(2);
    img.setBitmain(sheet);
    // Here the picture comes first, so each setter has to cut again from the retained sheet:
    // column 4 and row 1 start at 4 * 40 = 160 and 1 * 40 = 40.
    img.setShowFrame(4);
    img.setShowFilmstrip(1);
    EXPECT_EQ(img.bitmap(), sheet.copy(160, 40, 40, 40));
}

TEST_F(ImageTest, BadGridOrCellKeepsThePreviousFrame)
{
    const QImage sheet = makeSheet(6, 2, 40, 40);
    TTransparentImage img;
    img.setFrames(6);
    img.setFilmstrips(2);
    img.setShowFrame(3);
    img.setBitmain(sheet);
    // Held by value, not by reference: a reference would follow the control's own image, and the
    // comparisons below would then compare it with itself.
    const QImage shown = img.bitmap();
    ASSERT_EQ(shown, sheet.copy(120, 0, 40, 40));

    // A grid count below 1 is refused with false, and the count set before stays in force.
    EXPECT_FALSE(img.setFrames(0));
    EXPECT_FALSE(img.setFilmstrips(-1));
    EXPECT_EQ(img.frames(), 6);
    EXPECT_EQ(img.filmstrips(), 2);
    // Columns count from 0, so with 6 frames the last valid one is 5.
    img.setShowFrame(6);     // outside the grid
    EXPECT_EQ(img.bitmap(), shown);
    img.setShowFilmstrip(-1);
    EXPECT_EQ(img.bitmap(), shown);
    img.setBitmain(QImage());  // an empty picture
    EXPECT_EQ(img.bitmap(), shown);
}

TEST_F(ImageTest, PlacementModesExcludeEachOther)
{
    using Setter = void (TTransparentImage::*)(bool);
    // Same order as modes[] below; the check pairs the two arrays by index, so a new mode must be
    // added to both at the same place.
    const Setter setters[] = {&TTransparentImage::setAutoSize, &TTransparentImage::setCenter,
                              &TTransparentImage::setStretch, &TTransparentImage::setTile};
    // All 16 ordered pairs are tried. The mode switched on last must be the only one left, also
    // when the same mode is set twice.
    for (Setter first : setters) {
        for (Setter second : setters) {
            TTransparentImage img;
            (img.*first)(true);
            (img.*second)(true);
            const bool modes[] = {img.autoSize(), img.center(), img.stretch(), img.tile()};
            int on = 0;
            for (int i = 0; i < 4; ++i) {
                on += modes[i];
                EXPECT_EQ(modes[i], setters[i] == second);
            }
            EXPECT_EQ(on, 1);
        }
    }
    TTransparentImage img;
    // Switching the active mode off leaves no mode at all; none of the others takes its place.
    img.setCenter(true);
    img.setCenter(false);
    EXPECT_FALSE(img.center() || img.autoSize() || img.stretch() || img.tile());
}

TEST_F(ImageTest, AutoSizeFollowsTheFrame)
{
    TTransparentImage img;
    img.setBitmain(makeSheet(1, 1, 30, 20));
    EXPECT_EQ(img.size(), QSize(105, 105));
    // Switching the mode on resizes at once to the frame already loaded, without a new setBitmain.
    img.setAutoSize(true);
    EXPECT_EQ(img.size(), QSize(30, 20));
    img.setFrames(6);
    img.setFilmstrips(2);
    img.setBitmain(makeSheet(6, 2, 40, 40));
    EXPECT_EQ(img.size(), QSize(40, 40));
    // A sheet too small for its grid gives no frame and leaves the size alone.
    img.setBitmain(QImage(4, 80, QImage::Format_RGB32));
    // 4 pixels over 6 columns give a cell width of 0, although the height, 80 / 2 = 40, would do.
    EXPECT_EQ(img.size(), QSize(40, 40));
}

TEST_F(ImageTest, MaskPixelsAreTheKeyPixels)
{
    TTransparentImage img;
    img.setFrames(6);
    img.setFilmstrips(2);
    img.setShowFrame(1);
    img.setTransparentColor(clBlue);
    img.setTransparent(true);
    img.setBitmain(makeSheet(6, 2, 40, 40));
    const QImage& frame = img.bitmap();
    const QImage& mask = img.bitmask();
    const QImage& masked = img.maskedImage();
    ASSERT_EQ(mask.size(), frame.size());
    ASSERT_EQ(masked.size(), frame.size());
    // Counting the key pixels guards against a frame of one colour, for which the loop could pass
    // without testing both sides of the mask.
    int keys = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool key = (frame.pixel(x, y) & 0xFFFFFF) == (kBlue & 0xFFFFFF);
            keys += key;
            // The mask is white on key pixels and black elsewhere, and the masked picture is the
            // reverse case: black on key pixels, frame colour elsewhere. With these values
            // (background AND mask) OR masked picture yields the background on key pixels and the
            // frame on the others. The 0xFFFFFF keeps alpha out of the comparison.
            ASSERT_EQ(mask.pixel(x, y) & 0xFFFFFF, key ? 0xFFFFFFu : 0u) << x << "," << y;
            ASSERT_EQ(masked.pixel(x, y) & 0xFFFFFF, key ? 0u : frame.pixel(x, y) & 0xFFFFFF) << x << "," << y;
        }
    }
    // The 40 x 40 cell less its 20 x 20 body: 1600 - 400 = 1200.
    EXPECT_EQ(keys, 40 * 40 - 20 * 20);
}

TEST_F(ImageTest, SeeThroughShowsTheBackgroundExactlyOnKeyPixels)
{
    const struct {
        const char* what;
        std::function<void(TTransparentImage&)> place;
    } placements[] = {
        {"plain", [](TTransparentImage&) {}},
        {"centred", [](TTransparentImage& i) { i.setCenter(true); }},
        {"tiled", [](TTransparentImage& i) { i.setTile(true); }},
        {"stretched", [](TTransparentImage& i) { i.setStretch(true); }},
    };
    for (const auto& pl : placements) {
        TTransparentImage img;
        // Neither side is a multiple of the 40 pixel cell, so tiles are clipped at the right and
        // bottom edges and stretching scales by 2.5 across and 2.25 down.
        img.resize(100, 90);
        img.setFrames(6);
        img.setFilmstrips(2);
        img.setShowFrame(2);
        img.setShowFilmstrip(1);
        img.setTransparentColor(clBlue);
        img.setTransparent(true);
        img.setBitmain(makeSheet(6, 2, 40, 40));
        pl.place(img);

        // What the image shows at each control pixel, by the control's own hit mapping.
        const QImage bg = checkerboard(img.size());
        const QImage out = paintOver(img, bg);
        const QImage& frame = img.bitmap();
        int shown = 0;
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // Gives the frame pixel under a control pixel, or nothing where the placement
                // leaves the control bare. Painting has to agree with this mapping at every pixel,
                // so a change of rounding in one of them needs the same change in the other.
                const auto fp = frameHitPoint(img.placement(), {x, y}, img.width(), img.height(), frame.width(), frame.height());
                const QRgb want = !fp || (frame.pixel(fp->x, fp->y) & 0xFFFFFF) == (kBlue & 0xFFFFFF)
                                      ? bg.pixel(x, y)
                                      : frame.pixel(fp->x, fp->y);
                // Counts pixels where the frame body is expected. Without it, a placement that
                // mapped nothing would expect pure background everywhere and still pass.
                shown += fp.has_value() && want != bg.pixel(x, y);
                ASSERT_EQ(out.pixel(x, y) & 0xFFFFFF, want & 0xFFFFFF) << pl.what << " at " << x << "," << y;
            }
        }
        EXPECT_GT(shown, 0) << pl.what;
    }
}

TEST_F(ImageTest, NoSeeThroughColourPaintsOpaque)
{
    TTransparentImage img;
    img.setTransparent(true);  // colour none: no mask
    img.setBitmain(makeSheet(1, 1, 40, 40));
    EXPECT_TRUE(img.bitmask().isNull());
    const QImage out = paintOver(img, checkerboard(img.size()));
    // The corner is a key pixel where the checkerboard has (90, 60, 30); finding blue there proves
    // that the frame was painted opaque.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, kBlue & 0xFFFFFF);
    // A system colour is no see-through colour either.
    img.setTransparentColor(clBtnFace);
    EXPECT_TRUE(img.bitmask().isNull());
    // A mask built before goes when the colour becomes none.
    img.setTransparentColor(clBlue);
    // The mask is built as soon as a usable colour is set, from the picture already loaded.
    EXPECT_FALSE(img.bitmask().isNull());
    img.setTransparentColor(clNone);
    EXPECT_TRUE(img.bitmask().isNull());
}

TEST_F(ImageTest, CopyModeTurnsTransparentOff)
{
    TTransparentImage img;
    img.setTransparentColor(clBlue);
    img.setTransparent(true);
    img.setBitmain(makeSheet(1, 1, 40, 40));
    img.setCopyMode(SRCINVERT);
    EXPECT_FALSE(img.transparent());
    EXPECT_FALSE(img.bitmask().isNull());  // the mask stays as it was
    const QImage bg = checkerboard(img.size());
    const QImage out = paintOver(img, bg);
    // In turn a blue pixel, a body pixel, one in the last column of the frame, and one beyond the
    // 40 x 40 frame, where the background must stay untouched.
    for (QPoint p : {QPoint(0, 0), QPoint(20, 20), QPoint(39, 3), QPoint(60, 60)}) {
        // SRCINVERT combines by XOR: at (0, 0) the background (90, 60, 30) and blue (0, 0, 255)
        // give (90, 60, 225). XOR of two opaque pixels also clears alpha, hence the masking in the
        // comparison.
        const QRgb want = p.x() < 40 && p.y() < 40 ? (bg.pixel(p) ^ img.bitmap().pixel(p)) : bg.pixel(p);
        EXPECT_EQ(out.pixel(p) & 0xFFFFFF, want & 0xFFFFFF) << p.x() << "," << p.y();
    }
}

TEST_F(ImageTest, TilingCoversTheControl)
{
    TTransparentImage img;
    // Narrower than the 32 pixel texture and taller than three of them: x never wraps, while y
    // wraps three times and the fourth tile is cut after 24 rows.
    img.resize(30, 120);
    QImage texture(32, 32, QImage::Format_RGB32);
    // Each texel gets a colour of its own (x * 8 reaches 248 at most), so a tile shifted by a
    // single pixel shows up.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            texture.setPixel(x, y, qRgb(x * 8, y * 8, 77));
    img.setBitmain(texture);
    img.setTile(true);
    const QImage out = paintOver(img, checkerboard(img.size()));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(out.pixel(x, y), texture.pixel(x, y % 32)) << x << "," << y;
}

// Sends a mouse move to the image and reports mouseOnImage as OnMouseMove saw it.
bool hoverAt(TTransparentImage& img, int x, int y)
{
    bool seen = false;
    img.OnMouseMove = [&](QWidget*, TShiftState, int, int) { seen = img.mouseOnImage(); };
    const QPointF at(x, y);
    QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&img, &move);
    // The handler read the flag during the event, so equality means the flag was brought up to
    // date before OnMouseMove was called. As seen starts false, a hit also proves that the handler
    // ran.
    EXPECT_EQ(seen, img.mouseOnImage());
    return img.mouseOnImage();
}

TEST_F(ImageTest, HitTest)
{
    // The piece cell: 40 x 40 with a 20 x 20 body at (10, 10).
    const struct {
        const char* what;
        std::function<void(TTransparentImage&)> place;
        // Control coordinates in a 105 x 105 control. Centred, the cell starts at 32, so (52, 52)
        // is frame pixel (20, 20) in the body and (34, 34) is (2, 2) in the blue. Stretched, 52 *
        // 40 / 105 gives 19, in the body, and (10, 100) gives (3, 38), in the blue. Tiled, (95,
        // 55) is (15, 15) and (82, 41) is (2, 1), both modulo 40.
        int x, y;
        bool onImage;
    } cases[] = {
        {"centred, outside the cell", [](TTransparentImage& i) { i.setCenter(true); }, 10, 10, false},
        {"centred, over the body", [](TTransparentImage& i) { i.setCenter(true); }, 52, 52, true},
        {"centred, over the blue", [](TTransparentImage& i) { i.setCenter(true); }, 34, 34, false},
        {"plain, over the body", [](TTransparentImage&) {}, 15, 15, true},
        {"plain, over the blue", [](TTransparentImage&) {}, 5, 5, false},
        {"plain, outside the cell", [](TTransparentImage&) {}, 50, 15, false},
        {"stretched, over the body", [](TTransparentImage& i) { i.setStretch(true); }, 52, 52, true},
        {"stretched, over the blue", [](TTransparentImage& i) { i.setStretch(true); }, 10, 100, false},
        {"tiled, over a body", [](TTransparentImage& i) { i.setTile(true); }, 95, 55, true},
        {"tiled, over the blue", [](TTransparentImage& i) { i.setTile(true); }, 82, 41, false},
    };
    for (const auto& c : cases) {
        TTransparentImage img;
        img.setFrames(6);
        img.setFilmstrips(2);
        img.setTransparentColor(clBlue);
        img.setTransparent(true);
        img.setBitmain(makeSheet(6, 2, 40, 40));
        c.place(img);
        EXPECT_EQ(hoverAt(img, c.x, c.y), c.onImage) << c.what;
        // Asking hitTest directly must agree with the answer that came by way of the mouse event.
        EXPECT_EQ(img.hitTest(c.x, c.y), c.onImage) << c.what;
    }
}

TEST_F(ImageTest, HitTestOfATallFrame)
{
    // A 10 x 40 frame, blue above y 20 and red below.
    QImage frame(10, 40, QImage::Format_RGB32);
    frame.fill(kBlue);
    // The temporary painter ends with this statement, so the drawing is finished before the frame
    // is handed over.
    QPainter(&frame).fillRect(0, 20, 10, 20, Qt::red);
    TTransparentImage img;
    img.setTransparentColor(clBlue);
    img.setTransparent(true);
    img.setBitmain(frame);
    // The frame is not square, so swapping x and y would show: 30 lies within the height of 40 but
    // beyond the width of 10.
    EXPECT_TRUE(hoverAt(img, 5, 30));
    EXPECT_FALSE(hoverAt(img, 5, 10));
    EXPECT_FALSE(hoverAt(img, 12, 30));
    // Opaque: anywhere in the frame counts.
    img.setTransparent(false);
    EXPECT_TRUE(hoverAt(img, 5, 10));
}

TEST_F(ImageTest, SpriteMoveOnlyMovesOnChange)
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and detaches itself; in the other order
    // the parent would delete an object that lives on the stack.
    TTransparentImage img(&parent);
    img.move(10, 20);
    int moves = 0;
    struct MoveCounter : QObject {
        int* n;
        explicit MoveCounter(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move)
                ++*n;
            // Returning false lets the event go on to the image; the filter only counts.
            return false;
        }
    } counter(&moves);
    img.installEventFilter(&counter);
    showAndSettle(parent);
    // Qt may hold back the move event of a hidden widget until it is shown, so the earlier
    // move(10, 20) must not be counted.
    moves = 0;
    img.spriteMove(10, 20);
    flushEvents();
    EXPECT_EQ(moves, 0);
    img.spriteMove(30, 20);
    flushEvents();
    EXPECT_EQ(img.pos(), QPoint(30, 20));
    EXPECT_GT(moves, 0);
}

TEST_F(ImageTest, RepaintsOnlyOnChange)
{
    TTransparentImage img;
    img.setBitmain(makeSheet(1, 1, 40, 40));
    PaintCounter paints(&img);
    showAndSettle(img);
    // The rows run in order on one control, each starting from the state the earlier ones left.
    // The writes that change nothing come first, while the defaults still hold: setCenter(false)
    // would be a change after the "centre" row.
    const struct {
        const char* what;
        std::function<void(TTransparentImage&)> write;
        bool repaints;
    } writes[] = {
        {"same centre", [](TTransparentImage& i) { i.setCenter(false); }, false},
        {"same copy mode", [](TTransparentImage& i) { i.setCopyMode(SRCCOPY); }, false},
        {"same frames", [](TTransparentImage& i) { i.setFrames(1); }, false},
        {"refused frames", [](TTransparentImage& i) { i.setFrames(0); }, false},
        {"same colour", [](TTransparentImage& i) { i.setTransparentColor(clNone); }, false},
        {"centre", [](TTransparentImage& i) { i.setCenter(true); }, true},
        {"colour", [](TTransparentImage& i) { i.setTransparentColor(clBlue); }, true},
        {"transparent", [](TTransparentImage& i) { i.setTransparent(true); }, true},
        {"copy mode", [](TTransparentImage& i) { i.setCopyMode(SRCAND); }, true},
    };
    for (const auto& w : writes) {
        paints.count = 0;
        w.write(img);
        // Qt delivers update requests through the event loop, so a repaint can be counted only
        // after the events are flushed.
        flushEvents();
        EXPECT_EQ(paints.count > 0, w.repaints) << w.what;
    }
}

TEST_F(ImageTest, ClickEventsReachTheHandlers)
{
    TTransparentImage img;
    int clicks = 0, doubles = 0;
    img.OnClick = [&](QWidget*) { ++clicks; };
    img.OnDblClick = [&](QWidget*) { ++doubles; };
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The last but one argument holds the buttons still down after the event, which is none once
    // the left button is released.
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&img, &press);
    QApplication::sendEvent(&img, &release);
    EXPECT_EQ(clicks, 1);
    QApplication::sendEvent(&img, &twice);
    EXPECT_EQ(doubles, 1);
    // A release outside the control is no click.
    const QPointF outside(200, 5);
    QMouseEvent press2(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent away(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&img, &press2);
    QApplication::sendEvent(&img, &away);
    // The press was inside, but x = 200 lies beyond the 105 pixel width, so the count stays at the
    // one click from before.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace orv
