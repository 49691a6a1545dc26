// Draws each control as a person would see it, on a small board, through the widgets' own
// paint events; saves the pictures for a look and checks the pixels that matter.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPainterPath>

#include "controls/clock_face.h"
#include "controls/line.h"
#include "controls/transparent_image.h"
#include "qt_test_support.h"

namespace orv {
namespace {

constexpr int kSquare = 48;
const QColor kLight(240, 217, 181);
const QColor kDark(181, 136, 99);

// Four squares by two, light and dark, under the controls.
class Board : public QWidget {
public:
    Board() { resize(4 * kSquare, 2 * kSquare); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int f = 0; f < 4; ++f)
            for (int r = 0; r < 2; ++r)
                p.fillRect(f * kSquare, r * kSquare, kSquare, kSquare, (f + r) % 2 ? kDark : kLight);
    }
};

// A sheet of two pawns (white, black) on pure blue.
QImage pawnSheet()
{
    QImage sheet(2 * kSquare, kSquare, QImage::Format_RGB32);
    sheet.fill(QColor(0, 0, 255));
    QPainter p(&sheet);
    for (int i = 0; i < 2; ++i) {
        const int x0 = i * kSquare;
        p.setPen(QPen(i ? Qt::white : Qt::black, 2));
        p.setBrush(i ? Qt::black : Qt::white);
        QPainterPath body;
        body.moveTo(x0 + 14, 40);
        body.lineTo(x0 + 34, 40);
        body.lineTo(x0 + 28, 24);
        body.lineTo(x0 + 20, 24);
        body.closeSubpath();
        p.drawPath(body);
        p.drawEllipse(QPoint(x0 + 24, 18), 7, 7);
    }
    return sheet;
}

QString shotDir()
{
    const QString dir = QString(VP_TEST_BIN_DIR) + "/controls_screenshots";
    QDir().mkpath(dir);
    return dir;
}

QImage shoot(QWidget& w, const char* name)
{
    w.show();
    flushEvents();
    const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(img.save(shotDir() + "/" + name + ".png")) << name;
    // Enlarged, so that single pixels can be judged by eye.
    img.scaled(img.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(shotDir() + "/" + name + "_x3.png");
    return img;
}

TEST(Screenshot, PiecesAndArrowOnABoard)
{
    testApp();
    Board board;
    const QImage sheet = pawnSheet();
    TTransparentImage* pieces[2];
    for (int i = 0; i < 2; ++i) {
        auto* piece = new TTransparentImage(&board);
        piece->setAutoSize(true);
        piece->setFrames(2);
        piece->setShowFrame(i);
        piece->setTransparentColor(clBlue);
        piece->setTransparent(true);
        piece->setBitmain(sheet);
        piece->move(i * 2 * kSquare + kSquare, 0);  // on a dark and a light square
        pieces[i] = piece;
    }
    auto* arrow = new TLine(&board);
    arrow->setGeometry(0, 0, 4 * kSquare, 2 * kSquare);
    arrow->setStartX(kSquare / 2);
    arrow->setStartY(kSquare + kSquare / 2);
    arrow->setStopX(3 * kSquare + kSquare / 2);
    arrow->setStopY(kSquare + kSquare / 2);
    arrow->setPenWidth(kSquare / 16 + 1);
    arrow->setArrowHead(kSquare / 16 + 3);
    arrow->setPenColor(clRed);
    arrow->setBrushColor(clRed);

    const QImage img = shoot(board, "board");
    ASSERT_EQ(img.size(), QSize(4 * kSquare, 2 * kSquare));
    // Blue corners of the piece cells show the squares beneath; the bodies show the pieces.
    EXPECT_EQ(img.pixelColor(kSquare + 2, 2), kDark);
    EXPECT_EQ(img.pixelColor(3 * kSquare + 2, 2), kDark);
    EXPECT_EQ(img.pixelColor(kSquare + 24, 32), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(3 * kSquare + 24, 32), QColor(Qt::black));
    // The arrow lies over the second row; the squares show around it.
    EXPECT_EQ(img.pixelColor(2 * kSquare, kSquare + kSquare / 2), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(2 * kSquare + 4, kSquare + 4), kDark);
    EXPECT_EQ(img.pixelColor(3 * kSquare + kSquare / 2 - 8, kSquare + kSquare / 2 - 3), QColor(Qt::red));
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            ASSERT_NE(img.pixelColor(x, y), QColor(0, 0, 255)) << "blue shows at " << x << "," << y;
    (void)pieces;
}

TEST(Screenshot, TiledTexture)
{
    testApp();
    Board board;
    QImage texture(20, 20, QImage::Format_RGB32);
    texture.fill(QColor(60, 120, 60));
    QPainter(&texture).fillRect(0, 0, 10, 10, QColor(200, 230, 200));
    auto* tiles = new TTransparentImage(&board);
    tiles->setGeometry(10, 10, 150, 70);
    tiles->setTile(true);
    tiles->setBitmain(texture);
    const QImage img = shoot(board, "texture");
    EXPECT_EQ(img.pixelColor(12, 12), QColor(200, 230, 200));
    EXPECT_EQ(img.pixelColor(29, 29), QColor(60, 120, 60));
    EXPECT_EQ(img.pixelColor(159, 79), QColor(200, 230, 200));  // the cut last tile
    EXPECT_EQ(img.pixelColor(161, 81), kLight);
}

TEST(Screenshot, Clocks)
{
    testApp();
    std::int64_t now = 0;
    auto clock = [&] { return now; };
    QWidget panel;
    panel.resize(330, 110);
    panel.setAutoFillBackground(true);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    panel.setPalette(pal);

    auto* analogue = new TClockFace(&panel, clock);
    analogue->setGeometry(5, 5, 100, 100);
    analogue->setBevel(bvLowered);
    analogue->setFullTime(((10 * 60 + 8) * 60 + 37) * 1000);

    auto* wide = new TClockFace(&panel, clock);
    wide->setGeometry(110, 5, 100, 60);
    wide->setShowHunds(true);
    wide->setFaceColor(clWhite);
    wide->setHandsColor(clNavy);
    wide->setFullTime(((2 * 60 + 45) * 60 + 12) * 1000 + 500);

    auto* digital = new TClockFace(&panel, clock);
    digital->setGeometry(215, 5, 110, 26);
    digital->setDigital(true);
    digital->setBevel(bvLowered);
    digital->setFullTime(((1 * 60 + 2) * 60 + 3) * 1000);

    auto* hunds = new TClockFace(&panel, clock);
    hunds->setGeometry(215, 40, 110, 26);
    hunds->setDigital(true);
    hunds->setShowHours(false);
    hunds->setShowHunds(true);
    hunds->setBevel(bvRaised);
    hunds->setFaceColor(clBlack);
    hunds->setFontColor(clLime);
    hunds->setFullTime((2 * 60 + 3) * 1000 + 450);

    const QImage img = shoot(panel, "clocks");
    EXPECT_EQ(digital->caption(), "01:02:03");
    EXPECT_EQ(hunds->caption(), "02:03.45");
    EXPECT_EQ(img.pixelColor(5 + 20, 5 + 70), QColor(0, 255, 255));  // analogue face
    EXPECT_EQ(img.pixelColor(2, 2), QColor(192, 192, 192));           // the panel around it
    EXPECT_EQ(img.pixelColor(215 + 109, 5 + 10), QColor(Qt::white));  // lowered bevel, right edge
    // The lowered bevel lights the lower right half of the dial's rim.
    EXPECT_EQ(img.pixelColor(5 + 49, 5 + 98), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(5 + 49, 5), QColor(128, 128, 128));
}

}  // namespace
}  // namespace orv
