// How long the computer may think for one move, and how much of the turn time is left.
#pragma once

#include <cstdint>

#include "gamewindow/timecontrol/time_control.h"

namespace gamewindow {

struct TBudgetInput {
  int GameState = kStatePlaying;
  std::int32_t SearchDepth = 1;
  std::int32_t LastPly = 0;
  std::int32_t OwnTicks = 0;      // full ticks of the side to move
  std::int32_t OpponentTicks = 0; // full ticks of the other side
  std::int32_t TurnRemaining = 0; // TurnTimeRemaining
};

// The thinking budget in ticks; may be negative when the schedule is behind.
std::int32_t ThinkingBudget(const TTimeControl& tc, const TBudgetInput& in);

// SecsPerTurn in ticks, less the running turn when the computer moves for the user
// (never below 9 then).
std::int32_t TurnTimeRemaining(const TTimeControl& tc, bool activeClock, std::int32_t lapTicks);

} // namespace gamewindow
