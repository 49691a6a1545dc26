// Whether a time control has run out, from the clock readings.
#pragma once

#include <cstdint>

#include "gamewindow/timecontrol/time_control.h"

namespace gamewindow {

struct TClockReadings {
  bool Active = false;           // a player's clock is the active one
  std::int32_t ActiveLap = 0;    // its current turn
  std::int32_t ActiveFull = 0;   // its total
  std::int32_t WhiteFull = 0;
  std::int32_t BlackFull = 0;
};

bool GameTimeExpired(const TTimeControl& tc, int playerMode, const TClockReadings& c);
bool TurnTimeExpired(const TTimeControl& tc, const TClockReadings& c);
bool HourTimeExpired(const TTimeControl& tc, const TClockReadings& c, int lastPly, int sideToMove);
bool SandTimeExpired(const TTimeControl& tc, const TClockReadings& c);
// 0 white when white used less time, else 1 black (a tie goes to black).
int PlayedLeastTime(std::int32_t whiteFull, std::int32_t blackFull);

} // namespace gamewindow
