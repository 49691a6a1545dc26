#include "window_fixture.h"

#include <QFrame>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QToolButton>

#include <filesystem>

using namespace gamewindow;

namespace {

using Screenshot = WindowTest;

// The started window, as the user sees it: menus, button bar, board, clocks, move list.
TEST_F(Screenshot, StartedWindow) {
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  const QImage image = f.grab().toImage();
  ASSERT_FALSE(image.isNull());
  const std::string path = std::string(VP_TEST_BIN_DIR) + "/gamewindow_started.png";
  EXPECT_TRUE(image.save(QString::fromStdString(path)));
  EXPECT_GE(image.width(), 8 * 36);
  EXPECT_GE(image.height(), 8 * 36);
  // The board's two square colours both appear inside the board panel.
  const QPoint board = f.BoardPanel->mapTo(&f, QPoint(0, 0));
  const int square = f.BoardPanel->width() / 8;
  const QColor a = image.pixelColor(board + QPoint(square / 2, square / 2));
  const QColor b = image.pixelColor(board + QPoint(square + square / 2, square / 2));
  EXPECT_NE(a, b);
  // The menu bar shows its four menus.
  EXPECT_EQ(f.menuBar()->actions().size(), 4);
  EXPECT_TRUE(f.WhiteClockFace->isVisible());
  EXPECT_TRUE(f.BlackClockFace->isVisible());
  EXPECT_TRUE(f.GameClockFace->isVisible());
}

// At the default settings the whole button bar fits the window: every speed button lies
// inside the client width, shows a picture and no caption, and keeps its caption as the
// tool tip.
TEST_F(Screenshot, ButtonBarFitsTheWindow) {
  TChessForm& f = MakeForm();
  f.show();
  Flush();
  const QWidget* client = f.centralWidget();
  const QList<QToolButton*> buttons = f.ButtonPanel->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 25);
  EXPECT_TRUE(f.ButtonPanel->isVisible());
  for (const QToolButton* button : buttons) {
    SCOPED_TRACE(button->objectName().toStdString());
    const QRect r(button->mapTo(client, QPoint(0, 0)), button->size());
    EXPECT_GE(r.left(), 0);
    EXPECT_LE(r.right(), client->width() - 1);
    EXPECT_EQ(button->size(), f.NewButton->size());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->toolTip().isEmpty());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  }
  const std::string path = std::string(VP_TEST_BIN_DIR) + "/gamewindow_button_bar.png";
  EXPECT_TRUE(f.grab().save(QString::fromStdString(path)));
}

} // namespace
