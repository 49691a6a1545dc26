/*
 * Maps the game state, engine status and turn time to one idle step, then judges the status that
 * step left behind; it keeps no state.
 */
#include "gamewindow/timecontrol/idle_decision.h"

#include "gamewindow/timecontrol/time_control.h"

namespace gamewindow {

TIdleStep IdleStep(int gameState, bool frozen, int engineStatus, std::int32_t turnRemaining) {
  if (frozen || gameState < kStateAnalyse || gameState > kStateHint) return TIdleStep::Skip;
  if (engineStatus == 1) return TIdleStep::ThinkSlice;
  // Tested after thinking, so a running search goes on, but before pondering, which gives way.
  if (turnRemaining <= 9) return TIdleStep::StartMove;
  if (engineStatus == 2) return TIdleStep::PonderSlice;
  return TIdleStep::Refresh;
}

bool IdleAcceptsMove(int statusBefore, int statusAfter) { return statusBefore == 1 && statusAfter == 0; }

bool IdleDone(int statusAfter) { return statusAfter == 3; }

} // namespace gamewindow
