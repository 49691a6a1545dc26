/*
 * Checks when a clock has run out under each kind of time control, and which side has used less
 * time. Control and Clocks build the settings and the readings; a test then sets the running lap
 * or total where its rule reads those instead of the two full times. The exact limit matters: the
 * hour rule acts on reaching the hour, while game time and sandclock need one tick more.
 */
#include <gtest/gtest.h>

#include "gamewindow/timecontrol/time_expiry.h"

using namespace gamewindow;

namespace {

// Multiplying before dividing keeps the fraction: 91 / 5 alone would be 18 in integers and give
// 5400.
constexpr std::int32_t kFiveMinutes = 5 * 60 * 91 / 5; // 5460

TTimeControl Control(int type, int userLimit) {
  TTimeControl tc;
  tc.TimeLimitType = type;
  tc.UserLimit = userLimit;
  tc.MinsPerGame = 5;
  tc.SecsPerTurn = 30;
  tc.MovesPerHour = 40;
  tc.SecsInSandclock = 60;
  return tc;
}

TClockReadings Clocks(std::int32_t white, std::int32_t black) {
  TClockReadings c;
  c.Active = true;
  c.WhiteFull = white;
  c.BlackFull = black;
  return c;
}

struct GameCase {
  int mode, userLimit;
  bool whiteOver, blackOver; // expected when only white (only black) has run out
};

// Against the computer with the user limit 0 or 1 only the computer's clock counts.
const GameCase kGameCases[] = {
    {kModeAutoPlay, 0, true, true},   {kModeAutoPlay, 1, true, true},   {kModeAutoPlay, 2, true, true},
    {kModePlayWhite, 0, false, true}, {kModePlayWhite, 1, false, true}, {kModePlayWhite, 2, true, true},
    {kModePlayBlack, 0, true, false}, {kModePlayBlack, 1, true, false}, {kModePlayBlack, 2, true, true},
    {4, 0, false, false},             {4, 2, true, true},
};

TEST(GameTimeExpired, PlayerModeByUserLimit) {
  // Each row puts one clock a tick over while the other stands at 0, so the result shows whose
  // clock counts in that mode.
  for (const GameCase& c : kGameCases) {
    const TTimeControl tc = Control(1, c.userLimit);
    EXPECT_EQ(GameTimeExpired(tc, c.mode, Clocks(kFiveMinutes + 1, 0)), c.whiteOver) << c.mode << "/" << c.userLimit;
    EXPECT_EQ(GameTimeExpired(tc, c.mode, Clocks(0, kFiveMinutes + 1)), c.blackOver) << c.mode << "/" << c.userLimit;
    EXPECT_FALSE(GameTimeExpired(tc, c.mode, Clocks(kFiveMinutes, kFiveMinutes)));
  }
  EXPECT_FALSE(GameTimeExpired(Control(2, 2), kModeAutoPlay, Clocks(kFiveMinutes + 1, 0)));
}

TEST(TurnTimeExpired, OnlyWhenTheUserLoses) {
  TClockReadings c = Clocks(0, 0);
  // A turn of 546 ticks has 9 ticks of grace: 555 still passes and 556 is over.
  c.ActiveLap = 546 + 10;
  for (int limit : {0, 1}) EXPECT_FALSE(TurnTimeExpired(Control(2, limit), c));
  EXPECT_TRUE(TurnTimeExpired(Control(2, 2), c));
  c.ActiveLap = 546 + 9;
  EXPECT_FALSE(TurnTimeExpired(Control(2, 2), c));
  c.ActiveLap = 10000;
  c.Active = false;
  EXPECT_FALSE(TurnTimeExpired(Control(2, 2), c));
  c.Active = true;
  EXPECT_FALSE(TurnTimeExpired(Control(1, 2), c));
}

TEST(HourTimeExpired, MovesMadeAgainstHoursUsed) {
  TClockReadings c = Clocks(0, 0);
  c.ActiveFull = 65520;
  // White to move at ply 78: 39 moves in one hour is short of 40.
  EXPECT_TRUE(HourTimeExpired(Control(3, 2), c, 78, 0));
  EXPECT_FALSE(HourTimeExpired(Control(3, 2), c, 80, 0));
  c.ActiveFull = 65519;
  EXPECT_FALSE(HourTimeExpired(Control(3, 2), c, 0, 0));
  // Two hours ask for 80 moves. White at ply 158 has made 79 and is over; black at ply 161 has
  // made 80 and is not.
  c.ActiveFull = 2 * 65520;
  EXPECT_TRUE(HourTimeExpired(Control(3, 2), c, 158, 0));
  EXPECT_FALSE(HourTimeExpired(Control(3, 2), c, 161, 1));
  EXPECT_FALSE(HourTimeExpired(Control(3, 1), c, 0, 0));
}

TEST(SandTimeExpired, EitherOrderOfTheDifference) {
  const std::int32_t limit = 60 * 91 / 5;
  // 60 seconds are 1092 ticks; a difference of 1093 in either direction expires, and 1092 does
  // not.
  EXPECT_TRUE(SandTimeExpired(Control(5, 2), Clocks(limit + 1, 0)));
  EXPECT_TRUE(SandTimeExpired(Control(5, 2), Clocks(0, limit + 1)));
  EXPECT_FALSE(SandTimeExpired(Control(5, 2), Clocks(limit, 0)));
  EXPECT_FALSE(SandTimeExpired(Control(5, 0), Clocks(0, limit + 1)));
}

TEST(PlayedLeastTime, TieGoesToBlack) {
  EXPECT_EQ(PlayedLeastTime(10, 20), 0);
  EXPECT_EQ(PlayedLeastTime(20, 10), 1);
  EXPECT_EQ(PlayedLeastTime(15, 15), 1);
}

} // namespace
