#include <QImage>

#include <filesystem>
#include <fstream>

#include "board_fixture.h"
#include "gamewindow/core/board_view_rules.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

QImage Load(const std::string& name) {
  return QImage(QString::fromStdString(std::string(VP_SOURCE_DIR) + "/data/" + name))
      .convertToFormat(QImage::Format_RGB32);
}

bool IsKey(QRgb p) { return (p & 0xFFFFFF) == 0x0000FF; }

TEST(PieceSets, EverySetHasTheSheetLayoutAndACleanKey) {
  for (int set = 0; set < kPieceSetCount; ++set) {
    const QImage sheet = Load(PieceSetFileName(set));
    ASSERT_FALSE(sheet.isNull()) << set;
    ASSERT_EQ(sheet.width() % 6, 0) << set;
    ASSERT_EQ(sheet.height() % 2, 0) << set;
    const int w = sheet.width() / 6, h = sheet.height() / 2;
    int meanGray[2][6] = {};
    EXPECT_TRUE(PieceMetricsFor(sheet.width(), sheet.height(), 36, false)) << set;
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 6; ++column) {
        const int x = column * w, y = row * h;
        for (const QPoint corner : {QPoint(x, y), QPoint(x + w - 1, y), QPoint(x, y + h - 1), QPoint(x + w - 1, y + h - 1)})
          EXPECT_TRUE(IsKey(sheet.pixel(corner))) << set << " cell " << column << "," << row;
        // Crisp edges: a pixel is the key or plainly a piece colour, never a blend with it.
        int opaque = 0, fringe = 0;
        long long gray = 0;
        for (int yy = y; yy < y + h; ++yy)
          for (int xx = x; xx < x + w; ++xx) {
            const QRgb p = sheet.pixel(xx, yy);
            if (IsKey(p)) continue;
            ++opaque;
            gray += qGray(p);
            if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 60) ++fringe;
          }
        EXPECT_GT(opaque, w * h / 8) << set << " cell " << column << "," << row;
        EXPECT_EQ(fringe, 0) << set << " cell " << column << "," << row;
        meanGray[row][column] = opaque ? int(gray / opaque) : 0;
      }
    // A white piece is plainly lighter than the black piece of its column.
    for (int column = 0; column < 6; ++column)
      EXPECT_GT(meanGray[0][column], meanGray[1][column] + 50) << set << " cell " << column;
  }
}

TEST(Textures, LightEnoughToTint) {
  for (int texture = 1; texture <= 5; ++texture) {
    const QImage image = Load(TextureFileName(texture));
    ASSERT_FALSE(image.isNull()) << texture;
    long long sum = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    EXPECT_GT(sum / (image.width() * image.height()), 190) << texture;
  }
}

using PieceSetLoad = BoardTest;

// A set that is missing, or whose picture has empty cells, falls back to set 0 with
// message 1016; the window stays.
TEST_F(PieceSetLoad, ABadSetFallsBackToSetZero) {
  for (const int set : {11, 5}) {
    if (set == 11) std::filesystem::remove(ProgramDir() + "pieces11.bmp");
    if (set == 5) {
      // A picture of 5 x 1 pixels: its cells would be empty.
      QImage tiny(5, 1, QImage::Format_RGB32);
      tiny.fill(Qt::blue);
      ASSERT_TRUE(tiny.save(QString::fromStdString(ProgramDir() + "pieces5.bmp"), "BMP"));
    }
    DestroyForm(); // it writes its settings when it closes
    std::ofstream(ProgramDir() + "Default.ini") << "[Board]\r\nPieceSet=" << set << "\r\n";
    presenter_.Requests.clear();
    TChessForm& f = MakeForm();
    EXPECT_EQ(Settings.PieceSet, 0) << set;
    EXPECT_FALSE(f.PieceBitmap.isNull()) << set;
    EXPECT_EQ(Settings.PieceMetrics.PieceCellWidth, f.PieceBitmap.width() / 6);
    ASSERT_FALSE(presenter_.Requests.empty()) << set;
    EXPECT_NE(presenter_.Requests.front().text.find("pieces" + std::to_string(set) + ".bmp"), std::string::npos)
        << presenter_.Requests.front().text;
    EXPECT_FALSE(f.BoardPieces().empty());
  }
}

// With set 0 missing as well the program cannot draw its pieces: both files are named in
// message 1016 and the window closes once the program is up, which ends it.
TEST_F(PieceSetLoad, WithoutSetZeroTheWindowCloses) {
  DestroyForm();
  std::filesystem::remove(ProgramDir() + "pieces0.bmp");
  std::filesystem::remove(ProgramDir() + "pieces7.bmp");
  std::ofstream(ProgramDir() + "Default.ini") << "[Board]\r\nPieceSet=7\r\n";
  presenter_.Requests.clear();
  TChessForm& f = MakeForm();
  f.show();
  ASSERT_EQ(presenter_.Requests.size(), 2u);
  EXPECT_NE(presenter_.Requests[0].text.find("pieces7.bmp"), std::string::npos) << presenter_.Requests[0].text;
  EXPECT_NE(presenter_.Requests[1].text.find("pieces0.bmp"), std::string::npos) << presenter_.Requests[1].text;
  Flush();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(f.Terminating());
}

} // namespace
