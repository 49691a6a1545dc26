// One session as a user would have it, in the real window offscreen: a new game, three
// moves, saved as PGN and opened again, two plies undone and one redone, the game copied
// and pasted into a fresh window, the board turned by a double-click and a draw offered.
#include "command_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QMouseEvent>
#include <QToolButton>

#include <filesystem>

#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

TEST_F(CommandTest, NewPlaySaveOpenUndoRedoCopyPasteRotateDraw) {
  TChessForm& form = Open();
  form.NewButton->click();
  form.TwoPlayerButton->click();
  Drag("e2", "e4");
  Drag("e7", "e5");
  Drag("g1", "f3");
  ASSERT_EQ(form.CurrentPly, 2);

  const std::string pgn = PathOf("session.pgn");
  ASSERT_TRUE(form.SaveGame(pgn));
  EXPECT_FALSE(form.Modified);
  ASSERT_TRUE(std::filesystem::exists(pgn));
  EXPECT_NE(ReadText(pgn).find("2. Nf3"), std::string::npos);

  form.FileNew1->trigger();
  ASSERT_EQ(form.LastPly, 0);
  ASSERT_TRUE(form.LoadGame(pgn));
  EXPECT_EQ(form.LastPly, 3);
  EXPECT_EQ(form.CurrentPly, 2);
  EXPECT_NE(PieceAt("f3"), nullptr);

  ASSERT_TRUE(form.FormKeyDown(Qt::Key_Up)); // two plies back
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_EQ(PieceAt("e5"), nullptr);
  form.RedoButton->click(); // one forward
  EXPECT_EQ(form.CurrentPly, 1);
  EXPECT_NE(PieceAt("e5"), nullptr);

  form.CopyButton->click();
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains(QStringLiteral("1. e4 e5 2. Nf3")));

  DestroyForm();
  TChessForm& fresh = Open();
  fresh.PasteGame1->trigger();
  EXPECT_EQ(fresh.LastPly, 3);
  EXPECT_NE(PieceAt("f3"), nullptr);

  const bool rotated = settings::Settings.Rotated;
  const QPoint edge(2, 2); // on the board's edge, outside the squares
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(edge), QPointF(fresh.BoardPanel->mapToGlobal(edge)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fresh.BoardPanel, &dbl);
  EXPECT_NE(settings::Settings.Rotated, rotated);

  fresh.TwoPlayer1Click();
  fresh.OfferDraw1->trigger();
  EXPECT_TRUE(fresh.GameOver);
  EXPECT_EQ(fresh.LastPly, 4);
}

} // namespace
