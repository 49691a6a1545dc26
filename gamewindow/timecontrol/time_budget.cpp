/*
 * Works out thinking time and remaining turn time from the settings and clock readings passed in.
 * Sums run in 64 bits and are clamped to 32 at the end, so large settings cannot overflow midway.
 */
#include "gamewindow/timecontrol/time_budget.h"

#include <algorithm>

namespace gamewindow {

namespace {
std::int32_t Clamp32(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}
} // namespace

std::int32_t ThinkingBudget(const TTimeControl& tc, const TBudgetInput& in) {
  if (in.GameState == kStateHint) return kHintBudget;
  if (in.GameState == kStateAnalyse) return kNoTimeLimit;
  if (in.SearchDepth < 1) return 0;
  const std::int64_t ply = in.LastPly, own = in.OwnTicks, opponent = in.OpponentTicks;
  switch (tc.TimeLimitType) {
  case 1:
    // The share of the remaining time grows with the ply: 80/3200 or 1/40 at ply 0, 1/20 at ply
    // 80.
    return Clamp32((ply + 80) * (std::int64_t(tc.MinsPerGame) * kTicksPerMinute - own) / 3200);
  case 2:
    return in.TurnRemaining;
  case 3: {
    // A rate of 0 or below (a broken settings file) counts as one move an hour.
    const std::int64_t rate = std::max<std::int32_t>(tc.MovesPerHour, 1);
    const std::int64_t cap = 2 * std::int64_t(kTicksPerHour) / rate;
    // At 40 moves an hour and ply 0 the schedule is 1638 ticks less own time, and the cap is 3276.
    const std::int64_t schedule = ((ply + 2) / 2 * kTicksPerHour) / rate - own;
    return Clamp32(std::min(cap, schedule));
  }
  case 4: {
    const std::int64_t share = opponent * 2 / std::max<std::int64_t>(ply + 1, 1);
    return share <= 1 ? 90 : Clamp32(share);
  }
  case 5:
    return Clamp32((std::int64_t(tc.SecsInSandclock) * 9 + opponent - own) * 4 / 5);
  default:
    return kNoTimeLimit;
  }
}

std::int32_t TurnTimeRemaining(const TTimeControl& tc, bool activeClock, std::int32_t lapTicks) {
  std::int64_t r = std::int64_t(tc.SecsPerTurn) * 91 / 5;
  // IdleStep starts the move at 9 or less, so this floor still triggers it.
  if (tc.UserLimit == 1 && activeClock) r = std::max<std::int64_t>(r - lapTicks, 9);
  return Clamp32(r);
}

} // namespace gamewindow
