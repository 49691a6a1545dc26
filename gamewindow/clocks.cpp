// The time controls on the window's clocks: the expiry tests, the turn time left, the
// side that used less time, and the hand-over of the turn by a press on a clock.
#include <QAction>

#include "gamewindow/chess_form.h"
#include "gamewindow/timecontrol/time_budget.h"
#include "gamewindow/timecontrol/time_expiry.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

// Gathers the ticks of the clocks into one snapshot and passes it, with the time control, to free
// functions that decide whether time is up. TimeExpired combines four such tests, while ClockClick
// handles a press that hands over the turn. With no active clock the lap and full fields keep
// their initial values.
TClockReadings TChessForm::ClockReadings() const {
  TClockReadings c;
  c.Active = ActiveClock != nullptr;
  if (ActiveClock) {
    c.ActiveLap = ActiveClock->lapTicks();
    c.ActiveFull = ActiveClock->fullTicks();
  }
  c.WhiteFull = WhiteClockFace->fullTicks();
  c.BlackFull = BlackClockFace->fullTicks();
  return c;
}

// Evaluation stops at the first limit that has run out.
bool TChessForm::TimeExpired() {
  return GameTimeExpired() || TurnTimeExpired() || HourTimeExpired() || SandTimeExpired();
}

bool TChessForm::GameTimeExpired() { return gamewindow::GameTimeExpired(TimeControl(), PlayerMode, ClockReadings()); }

bool TChessForm::TurnTimeExpired() { return gamewindow::TurnTimeExpired(TimeControl(), ClockReadings()); }

bool TChessForm::HourTimeExpired() {
  return gamewindow::HourTimeExpired(TimeControl(), ClockReadings(), LastPly, SideToMove());
}

bool TChessForm::SandTimeExpired() { return gamewindow::SandTimeExpired(TimeControl(), ClockReadings()); }

std::int32_t TChessForm::TurnTimeRemaining() const {
  return gamewindow::TurnTimeRemaining(TimeControl(), ActiveClock != nullptr, ActiveClock ? ActiveClock->lapTicks() : 0);
}

int TChessForm::PlayedLeastTime() const {
  return gamewindow::PlayedLeastTime(WhiteClockFace->fullTicks(), BlackClockFace->fullTicks());
}

void TChessForm::ClockChange() {
  // Clearing the state makes a repeated click fail the ClockPress == 2 test in ClockClick.
  ClockPress = 0;
  if (!Settings.AutoPress && Settings.AudioType > 0) PlaySoundAsync("click.wav");
}

void TChessForm::ClockClick(QWidget*) {
  // The raised count also turns away clicks that arrive while the move below is being started.
  if (BusyCount > 0) return;
  ++BusyCount;
  if (GameState == gsPlaying && !Settings.AutoPress && ClockPress == 2) {
    ClockChange();
    StartNextMove();
    UpdateTurnStatus();
  }
  --BusyCount;
}

} // namespace gamewindow
