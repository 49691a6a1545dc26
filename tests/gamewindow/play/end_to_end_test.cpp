#include "play_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QWindow>

#include <chrono>

#include "gamewindow/dialogs/entry_dialogs.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

TEST_F(PlayTest, PersonPlaysE4AndTheComputerAnswersInItsBudget) {
  TChessForm& form = Open();
  // Without the book and with the full depth the search runs until its budget ends.
  settings::Settings.UseOpeningLib = false;
  settings::Settings.SearchDepth = 23;
  Drag("e2", "e4");
  ASSERT_EQ(form.CurrentPly, 0);
  EXPECT_NE(PieceAt("e4"), nullptr);
  EXPECT_EQ(PieceAt("e2"), nullptr);
  EXPECT_EQ(form.PlayerMode, pmPlayWhite);
  ASSERT_EQ(EngineStatus(), esThinking);
  EXPECT_EQ(form.LastBudget, 18); // one second a turn
  EXPECT_EQ(form.Idle().Pace(), IdleDriver::ipThinking);
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  // While the person thinks the idle handler only ticks with the clock.
  EXPECT_EQ(form.Idle().Pace(), IdleDriver::ipTicking);
  EXPECT_EQ(form.Idle().Interval(), IdleDriver::kTickMs);
  const std::int32_t computer = form.BlackClockFace->fullTicks();
  EXPECT_GE(computer, form.LastBudget / 2);
  // The search stops within its budget; a slice may overrun by its own length.
  EXPECT_LE(computer, form.LastBudget + settings::Settings.RefreshRate + 9);
  // The person now thinks for three seconds.
  clockOffsetMs_ += 3000;
  form.ActiveClock->updateTime();
  EXPECT_EQ(form.ActiveClock, form.WhiteClockFace);
  EXPECT_GE(form.WhiteClockFace->fullTicks(), 54);
  EXPECT_EQ(form.BlackClockFace->fullTicks(), computer);
  // Undo takes back both plies.
  form.GotoMove(form.CurrentPly - 1, false);
  EXPECT_EQ(form.CurrentPly, -1);
  EXPECT_NE(PieceAt("e2"), nullptr);
  TBoard board{};
  EngineGetBoard(board);
  EXPECT_TRUE(SameBoard(board, form.StandardBoard));
}

TEST_F(PlayTest, ComputerAgainstItselfPlaysToAResult) {
  TChessForm& form = Open();
  auto& s = settings::Settings;
  s.SearchDepth = 1;
  s.TimeLimitType = 0;
  s.SecsPerTurn = 5;
  s.RefreshRate = 1;
  s.MoveSpeed = 16;
  form.AnimationDelay = [](std::int32_t) {};
  form.SetGamePlay(pmAutoPlay);
  const auto start = std::chrono::steady_clock::now();
  while (!form.GameOver && form.CurrentPly < 600 && std::chrono::steady_clock::now() - start < std::chrono::seconds(50))
    form.Idle().RunOnce();
  EXPECT_TRUE(form.GameOver) << "ply " << form.CurrentPly;
  EXPECT_NE(EngineStatus(), esThinking);
}

} // namespace

namespace {

// The window's own routing: the press goes to the control under the pointer, which
// keeps the mouse until the release even while it is hidden during the drag.
void SendToWindow(QWindow* window, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(p), QPointF(p), QPointF(window->mapToGlobal(p)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(window, &e);
}

TEST_F(PlayTest, DragThroughTheWindowRouting) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  QWindow* window = form.windowHandle();
  ASSERT_NE(window, nullptr);
  const QPoint from = form.BoardPanel->mapTo(&form, Centre("e2"));
  const QPoint to = form.BoardPanel->mapTo(&form, Centre("e4"));
  SendToWindow(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(form.DragPiece->isVisible());
  SendToWindow(window, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  SendToWindow(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  SendToWindow(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_NE(PieceAt("e4"), nullptr);
  EXPECT_FALSE(form.DragPiece->isVisible());
}

} // namespace

namespace {

// A position entered after the computer's move gives White the move again: Computer
// Move then runs White's clock, not the one of the side that was to move before.
TEST_F(PlayTest, ComputerMoveFromAnEnteredPositionRunsTheMoversClock) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  form.AnimationDelay = [](std::int32_t) {};
  form.SetGamePlay(pmPlayBlack);
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 0; }));
  ASSERT_EQ(form.ActiveClock, form.BlackClockFace);

  EntryPrompt() = [](QWidget*, const TEntryRequest&, std::string& text) {
    text = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    return true;
  };
  form.EnterPosition1Click(); // the changed game is given up: the box says OK
  ASSERT_EQ(form.GameState, gsStopped);
  ASSERT_EQ(form.SideToMove(), 0);
  const std::int64_t blackBefore = form.BlackClockFace->fullTime();
  form.ComputerMove1Click();
  EXPECT_EQ(form.ActiveClock, form.WhiteClockFace);
  EXPECT_TRUE(form.WhiteClockFace->running());
  EXPECT_FALSE(form.BlackClockFace->running());

  clockOffsetMs_ += 2000;
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == form.FirstPly; }));
  EXPECT_GE(form.WhiteClockFace->fullTime(), 2000);
  EXPECT_EQ(form.BlackClockFace->fullTime(), blackBefore);
}

} // namespace
