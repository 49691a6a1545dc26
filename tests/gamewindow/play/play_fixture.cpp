/*
 * Prepares a shown game window with known settings and turns square names into controls and mouse
 * events. SetUp replaces the two prompts with functions that count their calls, so no dialog waits
 * for an answer, and TearDown puts the real ones back. Open must come before the square lookups
 * and gestures, which work on the form it shows.
 */
#include "play_fixture.h"

#include <QApplication>
#include <QMouseEvent>

#include "gamewindow/board_view_parts.h"
#include "gamewindow/dialogs/entry_dialogs.h"
#include "platform/ticks.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

void PlayTest::SetUp() {
  WindowTest::SetUp();
  PromotionPrompt() = [this](QWidget*) {
    ++promotions_;
    return int(ptQueen);
  };
  EntryPrompt() = [this](QWidget*, const TEntryRequest& r, std::string&) {
    ++prompts_;
    promptFirst_ = r.First;
    // The reply text is left untouched, so a test learns that the prompt was opened and with which
    // letter, but no move is entered.
    return false;
  };
}

void PlayTest::TearDown() {
  // The counting prompts stay in place while the base class cleans up. They hold a pointer to this
  // fixture, so they must be replaced before it is destroyed.
  WindowTest::TearDown();
  PromotionPrompt() = ShowPromoteDlg;
  EntryPrompt() = ShowEnterMoveDlg;
}

TChessForm& PlayTest::Open() {
  TChessForm& form = MakeForm();
  auto& s = settings::Settings;
  s.DragPieces = true;
  s.TwoClickMove = true;
  s.AutoPromote = false;
  s.AllowThinkAhead = false;
  s.TimeLimitType = 2;
  s.SecsPerTurn = 1;
  s.UserLimit = 0;
  s.SearchDepth = 2;
  s.RefreshRate = 2;
  s.AutoPress = true;
  s.AudioType = 0;
  s.ShowCaptions = false;
  // The function reads clockOffsetMs_ at each call, so a test that adds 3000 to it moves the
  // clocks three seconds on without waiting.
  for (orv::TClockFace* clock : form.PlayerClocks)
    clock->setClock([this] { return platform::MonotonicMs() + clockOffsetMs_; });
  form.show();
  Flush();
  form.UpdatePieces();
  return form;
}

namespace {
// The name needs a file letter from a to h and a rank digit: "e2" gives file 'e' - 'a' + 1 = 5 and
// rank 2.
std::int16_t SquareOf(const std::string& s) { return MakeSquare(s[0] - 'a' + 1, s[1] - '0'); }
} // namespace

QWidget* PlayTest::PieceAt(const std::string& square) {
  const int index = Form().LocatePieceAt(SquareOf(square));
  return index >= 0 ? Form().BoardControl(index) : nullptr;
}

QWidget* PlayTest::SquareAt(const std::string& square) {
  const int index = Form().LocateSquareAt(SquareOf(square));
  return index >= 0 ? Form().BoardControl(index) : nullptr;
}

// The point is relative to the square's parent, because geometry() is, and not to the square
// itself.
QPoint PlayTest::Centre(const std::string& square) { return SquareAt(square)->geometry().center(); }

namespace {
void Send(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
} // namespace

void PlayTest::Press(QWidget* w, Qt::MouseButton button) {
  const QPoint c = w->rect().center();
  Send(w, QEvent::MouseButtonPress, c, button, button);
  Send(w, QEvent::MouseButtonRelease, c, button, Qt::NoButton);
}

void PlayTest::Drag(const std::string& from, const std::string& to) {
  QWidget* piece = PieceAt(from);
  // A failed assertion here leaves only Drag, and the calling test goes on.
  ASSERT_NE(piece, nullptr) << from;
  const QPoint start = piece->rect().center();
  // The pressed control keeps the mouse until the release, as the window system does.
  const QPoint end = Centre(to) - piece->pos();
  // Taking away the piece's position turns the target into the piece's own coordinates. With the
  // piece at (160, 240) and the target's centre at (180, 180), the end is (20, -60), above the
  // piece.
  Send(piece, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  Send(piece, QEvent::MouseMove, (start + end) / 2, Qt::NoButton, Qt::LeftButton);
  Send(piece, QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
  Send(piece, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}
