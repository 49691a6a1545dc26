// The window's layout as the user sees it: the move list's rows and cells, the mode text,
// the frozen board and a small window, each pinned by widget geometry and saved as a
// picture beside the tests.
#include "window_fixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include <string>

#include "settings/language/language_file.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

using LayoutShots = WindowTest;

void Save(QWidget& w, const char* name) {
  w.grab().save(QString::fromStdString(std::string(VP_TEST_BIN_DIR) + "/" + name));
}

TEST_F(LayoutShots, MoveList) {
  WriteText(ProgramDir() + "Default.ini", "[Tips]\r\nShowTips=N\r\n");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  PlayMoves({"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6", "d5c6", "d8d7", "c6b7", "e7e6", "b7xa8=Q", "f8b4",
             "c2c3", "e8g8", "c3b4", "f8d8", "d2d4", "h7h6"});
  Flush();
  Save(f, "layout_move_list.png");
  QTableWidget& grid = *f.DrawGrid;
  const QFontMetrics metrics(grid.font());
  const int rowHeight = grid.verticalHeader()->defaultSectionSize();
  EXPECT_GE(rowHeight, metrics.height() + 1) << "a row holds a line of text";
  // The longest move text of long algebraic notation fits its cell, drawn 3 pixels in.
  for (const char* text : {"a7-a8=Q+", "b7xa8=Q+", "O-O-O+"})
    for (int column = 1; column <= 2; ++column)
      EXPECT_GE(grid.columnWidth(column), 3 + metrics.horizontalAdvance(QString::fromLatin1(text)))
          << text << " column " << column;
  EXPECT_GE(grid.columnWidth(0), 3 + metrics.horizontalAdvance(QStringLiteral("100.")));
  // The three columns fit the grid: no sideways scrolling.
  EXPECT_LE(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
  // The grid shows whole rows: the top one is not cut in half when the list is scrolled.
  ASSERT_GE(grid.rowAt(0), 1) << "the list is scrolled";
  EXPECT_EQ(grid.rowViewportPosition(grid.rowAt(0)), 0);
  EXPECT_GE(grid.viewport()->height(), 3 * rowHeight);
}

TEST_F(LayoutShots, ModeTextIsWhole) {
  WriteText(ProgramDir() + "Default.ini", "[Tips]\r\nShowTips=N\r\n");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  ASSERT_TRUE(Play("e2e4"));
  f.PlayerMode = pmPlayWhite;
  f.GameState = gsPlaying;
  f.UpdateModeStatus(); // the longest mode text, drawn before the computer replies
  Save(f, "layout_mode_text.png");
  ASSERT_NE(f.ModeLabel->text().toStdString().find(settings::GetMessageText(2074)), std::string::npos);
  const QLabel& label = *f.ModeLabel;
  ASSERT_FALSE(label.text().isEmpty());
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), label.contentsRect().width())
      << label.text().toStdString();
  EXPECT_LE(QFontMetrics(f.TurnPanel->font()).horizontalAdvance(f.TurnPanel->text()),
            f.TurnPanel->contentsRect().width());
}

} // namespace

namespace {

using LayoutShots2 = WindowTest;

TEST_F(LayoutShots2, FrozenBoard) {
  WriteText(ProgramDir() + "Default.ini", "[Tips]\r\nShowTips=N\r\n");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  f.PlayerMode = pmTwoPlayer;
  f.GameState = gsPlaying;
  f.DoAutoFreeze();
  Flush();
  Save(f, "layout_frozen.png");
  ASSERT_TRUE(f.FreezePanel->isVisible());
  // It hides every square and every piece, and lies over them.
  const QRect panel = f.FreezePanel->geometry();
  for (const char* name : {"SquareA1", "SquareA8", "SquareH1", "SquareH8"}) {
    const QWidget* square = f.BoardPanel->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(panel.contains(square->geometry())) << name;
  }
  const auto pieces = f.BoardPieces();
  ASSERT_EQ(pieces.size(), 32u);
  for (orv::TTransparentImage* piece : pieces) {
    EXPECT_TRUE(panel.contains(piece->geometry())) << piece->x() << "," << piece->y();
    QWidget* top = f.BoardPanel->childAt(piece->geometry().center());
    EXPECT_TRUE(top == f.FreezePanel || f.FreezePanel->isAncestorOf(top));
  }
}

TEST_F(LayoutShots2, SmallWindow) {
  WriteText(ProgramDir() + "Default.ini", "[Tips]\r\nShowTips=N\r\n");
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  f.resize(300, 250);
  Flush();
  Save(f, "layout_small.png");
  // The squares are at their smallest and the pieces shrink with them: none overlaps
  // another or leaves its square.
  ASSERT_EQ(Settings.SquareSize, 20);
  const auto pieces = f.BoardPieces();
  ASSERT_EQ(pieces.size(), 32u);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const QRect r = pieces[i]->geometry();
    EXPECT_LE(r.width(), Settings.SquareSize);
    EXPECT_LE(r.height(), Settings.SquareSize);
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(r.intersects(pieces[j]->geometry())) << r.x() << "," << r.y();
  }
}

} // namespace

namespace {

using GameBlockLayout = WindowTest;

// A game file is outside input: an edge of 2^30 pixels in its settings block overflowed
// the board's width; held to the dialog's 40 the window stays on the screen.
TEST_F(GameBlockLayout, AGamesHugeEdgeIsHeldToItsRange) {
  TChessForm& f = MakeForm();
  Settings.StoreDisplay = true;
  const std::string path = PathOf("edge.vrd");
  ASSERT_TRUE(f.SaveGame(path));
  std::string text = ReadText(path);
  const std::size_t at = text.find("EdgeSize: 16");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 12, "EdgeSize: 1073741824");
  WriteText(path, text);
  Settings.StoreDisplay = false;
  f.show();
  Flush();
  ASSERT_TRUE(f.LoadGame(path));
  Flush();
  EXPECT_EQ(Settings.EdgeSize, 40);
  EXPECT_LT(f.width(), 4000);
  EXPECT_GT(f.BoardPanel->width(), 8 * Settings.SquareSize);
}

} // namespace
