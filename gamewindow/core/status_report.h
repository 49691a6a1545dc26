// The game status after a move or on the periodic refresh, turned into what the window
// reports: whether the game ends, who won and which message says so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/vocabulary.h"
#include "gamewindow/core/game_modes.h"

namespace gamewindow {

// Which time limit ran out, asked only for status 10.
struct TTimeExpiry {
  bool GameTime = false; // the game-time limit
  bool TurnTime = false; // the time per turn
  bool HourTime = false; // moves per hour
  int LeastTimeSide = 1; // the side that used less time (equal times give black)
  int ExpiredSide = 0;   // the side whose clock ran out (the running clock)
};

struct TStatusOutcome {
  bool GameOver = false;
  bool WinnerSet = false;
  int Winner = 0;
  int Message = 0; // 0: no status message
  std::vector<std::string> Args;
  std::int64_t NumberArg = -1; // message 2039 takes the mate distance
};

inline constexpr int kMsgCheck = 2031;
inline constexpr int kMsgMate = 2032;
inline constexpr int kMsgStalemate = 2033;
inline constexpr int kMsgResigns = 2034;
inline constexpr int kMsgFiftyMoves = 2035;
inline constexpr int kMsgRepetition = 2036;
inline constexpr int kMsgNoMaterial = 2037;
inline constexpr int kMsgDrawAgreed = 2038;
inline constexpr int kMsgMateIn = 2039;
inline constexpr int kMsgGameTimeOut = 2041;
inline constexpr int kMsgTurnTimeOut = 2042;
inline constexpr int kMsgHourTimeOut = 2043;
inline constexpr int kMsgSandTimeOut = 2044;

// status s with mate distance n, in state, with currentPly the ply on the board. A lost
// time limit is won by the side whose clock did not run out.
TStatusOutcome StatusOutcome(std::uint8_t s, int n, TGameState state, int currentPly, const TTimeExpiry& expiry,
                             const game::MessageTexts& texts);

// Whether a periodic report (level 0 or less) of s for sideToMove only refreshes the time.
inline bool ReportIsRepeat(int level, std::uint8_t s, int sideToMove, std::uint8_t lastStatus, int lastSide) {
  return level <= 0 && s == lastStatus && sideToMove == lastSide;
}

// The message text of an outcome, formatted through the language file's template.
std::string StatusMessageText(const TStatusOutcome& outcome, const std::string& pattern);

} // namespace gamewindow
