/*
 * Compares clock readings with the limits in the settings. Each expiry test first checks its own
 * TimeLimitType, so for given settings at most one of them can report true.
 */
#include "gamewindow/timecontrol/time_expiry.h"

#include <cstdlib>

namespace gamewindow {

bool GameTimeExpired(const TTimeControl& tc, int playerMode, const TClockReadings& c) {
  if (tc.TimeLimitType != 1) return false;
  // Multiplying first keeps 18.2 ticks a second exact: 5 minutes give 5460, and a total of exactly
  // 5460 has not expired.
  const std::int64_t limit = std::int64_t(tc.MinsPerGame) * 60 * 91 / 5;
  if (playerMode == kModeAutoPlay || tc.UserLimit == 2) return c.WhiteFull > limit || c.BlackFull > limit;
  if (playerMode == kModePlayWhite) return c.BlackFull > limit;
  if (playerMode == kModePlayBlack) return c.WhiteFull > limit;
  return false;
}

bool TurnTimeExpired(const TTimeControl& tc, const TClockReadings& c) {
  return tc.TimeLimitType == 2 && tc.UserLimit == 2 && c.Active &&
         c.ActiveLap > std::int64_t(tc.SecsPerTurn) * 91 / 5 + 9;
}

bool HourTimeExpired(const TTimeControl& tc, const TClockReadings& c, int lastPly, int sideToMove) {
  if (tc.TimeLimitType != 3 || tc.UserLimit != 2 || !c.Active || c.ActiveFull < kTicksPerHour) return false;
  // The guard above ensures at least one full hour, so the division below is never by zero. Part
  // hours are dropped: 1 h 59 min counts as 1.
  const int hours = c.ActiveFull / kTicksPerHour;
  const int moves = (lastPly - sideToMove) / 2;
  return moves / hours < tc.MovesPerHour;
}

bool SandTimeExpired(const TTimeControl& tc, const TClockReadings& c) {
  // The absolute difference counts, whichever side is ahead.
  return tc.TimeLimitType == 5 && tc.UserLimit == 2 && c.Active &&
         std::llabs(std::int64_t(c.WhiteFull) - c.BlackFull) > std::int64_t(tc.SecsInSandclock) * 91 / 5;
}

int PlayedLeastTime(std::int32_t whiteFull, std::int32_t blackFull) { return whiteFull < blackFull ? 0 : 1; }

} // namespace gamewindow
