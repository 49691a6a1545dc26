// The computer's side of the game: the idle handler that runs the engine slice by slice,
// the start of a search with its time budget, and the move played at once when the
// engine's prediction fits.
#include <QAction>
#include <QFrame>
#include <QPlainTextEdit>
#include <QToolButton>

#include <algorithm>

#include "gamewindow/chess_form.h"
#include "gamewindow/idle_driver.h"
#include "gamewindow/timecontrol/idle_decision.h"
#include "gamewindow/timecontrol/time_budget.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

TTimeControl TChessForm::TimeControl() const {
  TTimeControl tc;
  tc.TimeLimitType = Settings.TimeLimitType;
  tc.MinsPerGame = Settings.MinsPerGame;
  tc.SecsPerTurn = Settings.SecsPerTurn;
  tc.MovesPerHour = Settings.MovesPerHour;
  tc.SecsInSandclock = Settings.SecsInSandclock;
  tc.UserLimit = Settings.UserLimit;
  return tc;
}

void TChessForm::AppIdle() {
  const TEngineStatus before = EngineStatus();
  const TIdleStep step = IdleStep(GameState, Freeze1->isChecked(), before, TurnTimeRemaining());
  if (step == TIdleStep::Skip) {
    UpdateIdlePace();
    return;
  }
  TEngineStatus after = before;
  switch (step) {
  case TIdleStep::ThinkSlice:
    EngineRunSlice(std::max<std::int32_t>(Settings.RefreshRate, 1), after);
    break;
  case TIdleStep::StartMove:
    // A ponder search would refuse the new search's position; it ends first.
    if (before == esPondering) EngineCancel();
    StartComputerMove();
    after = EngineStatus();
    break;
  case TIdleStep::PonderSlice:
    EngineRunSlice(1, after);
    break;
  default:
    break;
  }
  if (IdleAcceptsMove(before, after)) {
    AcceptLastMove();
    ClockChange();
  } else {
    RefreshGameState();
  }
  UpdateIdlePace();
}

void TChessForm::UpdateIdlePace() {
  const bool running = GameState >= gsAnalyse && GameState <= gsHint && !Freeze1->isChecked();
  if (running && EngineStatus() == esThinking)
    idle_->SetPace(IdleDriver::ipThinking);
  else if (running || (ActiveClock && ActiveClock->running()))
    idle_->SetPace(IdleDriver::ipTicking);
  else
    idle_->SetPace(IdleDriver::ipStopped);
}

void TChessForm::StartComputerMove() {
  if (GameState != gsAnalyse) BoardPanel->setCursor(Qt::WaitCursor);
  const int side = SideToMove();
  TBudgetInput in;
  in.GameState = GameState;
  in.SearchDepth = Settings.SearchDepth;
  in.LastPly = LastPly;
  in.OwnTicks = PlayerClocks[side] ? PlayerClocks[side]->fullTicks() : 0;
  in.OpponentTicks = PlayerClocks[1 - side] ? PlayerClocks[1 - side]->fullTicks() : 0;
  in.TurnRemaining = TurnTimeRemaining();
  LastBudget = ThinkingBudget(TimeControl(), in);
  EngineThink(LastBudget);
  if (Settings.ShowWorking) {
    CommentMemo->hide();
    UpdateTimeStatus();
  }
  ClockPress = 0;
  Stop1->setEnabled(true);
  StopButton->setEnabled(true);
  UpdateIdlePace();
}

void TChessForm::DoComputerMove() {
  ActivateGame();
  EngineCancel();
  TMoveRecord predicted{};
  // After a take-back the engine's prediction answers a position no longer on the board.
  if (!PredictionStale && EnginePredictedMove(predicted) == 0 && predicted.Piece != 0 &&
      EngineEnterMove(predicted)) {
    AcceptLastMove();
    return;
  }
  StartComputerMove();
}

} // namespace gamewindow
