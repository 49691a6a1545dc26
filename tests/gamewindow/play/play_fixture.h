// A shown main window with a clock source the test can move on, mouse gestures sent to
// the board's controls as the window system would deliver them, and the idle driver run
// by hand.
#pragma once

#include "window_fixture.h"
#include "gamewindow/idle_driver.h"

#include <QPoint>
#include <QTimer>

#include <cstdint>
#include <string>

class PlayTest : public WindowTest {
protected:
  void SetUp() override;
  void TearDown() override;

  gamewindow::TChessForm& Open();
  // The control the board shows at a square ("e2"): its piece image, else its square shape.
  QWidget* PieceAt(const std::string& square);
  QWidget* SquareAt(const std::string& square);
  QPoint Centre(const std::string& square);
  // Press on a square's piece, move to another square and release there (one drag).
  void Drag(const std::string& from, const std::string& to);
  void Press(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
  // Runs the idle handler until the condition holds or passes run out; true when it held.
  template <class F> bool IdleUntil(F done, int passes = 20000);
  // The clocks' extra milliseconds (time the players "spent" beyond the real clock).
  std::int64_t clockOffsetMs_ = 0;
  int promotions_ = 0;
  int prompts_ = 0;
  char promptFirst_ = 0;
};

template <class F> bool PlayTest::IdleUntil(F done, int passes) {
  for (int i = 0; i < passes; ++i) {
    if (done()) return true;
    Form().Idle().RunOnce();
  }
  return done();
}
