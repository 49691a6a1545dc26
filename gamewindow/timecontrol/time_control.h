// The settings and readings the time controls depend on, in ticks (18.2 a second).
#pragma once

#include <cstdint>

namespace gamewindow {

inline constexpr std::int32_t kTicksPerMinute = 1092;
inline constexpr std::int32_t kTicksPerHour = 65520;
inline constexpr std::int32_t kNoTimeLimit = 2147483647;
inline constexpr std::int32_t kHintBudget = 9;

struct TTimeControl {
  std::int32_t TimeLimitType = 0; // 0 none, 1 game, 2 turn, 3 moves per hour, 4 match, 5 sandclock
  std::int32_t MinsPerGame = 0;
  std::int32_t SecsPerTurn = 0;
  std::int32_t MovesPerHour = 0;
  std::int32_t SecsInSandclock = 0;
  std::int32_t UserLimit = 0; // 0 not applied, 1 computer moves for the user, 2 the user loses
};

// Game states and player modes by their numbers (as the main window's fields).
inline constexpr int kStateAnalyse = 5;
inline constexpr int kStatePlaying = 6;
inline constexpr int kStateHint = 7;
inline constexpr int kModeAutoPlay = 1;
inline constexpr int kModePlayWhite = 2;
inline constexpr int kModePlayBlack = 3;

} // namespace gamewindow
