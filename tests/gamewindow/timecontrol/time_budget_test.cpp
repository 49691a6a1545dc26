/*
 * Compares thinking budgets and remaining turn times with worked values, in ticks at 18.2 to the
 * second (1092 a minute, 65520 an hour). Helper functions build a time control and a point in the
 * game, the table joins them with the expected budget, and one parameterised test runs once per
 * row. The remaining turn time is tested apart, since the budget takes it as an input.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamewindow/timecontrol/time_budget.h"

using namespace gamewindow;

namespace {

struct BudgetCase {
  const char* name;
  TTimeControl tc;
  TBudgetInput in;
  std::int32_t expected;
};

TTimeControl Type(int type) {
  TTimeControl tc;
  tc.TimeLimitType = type;
  tc.MinsPerGame = 5;
  tc.SecsPerTurn = 30;
  tc.MovesPerHour = 40;
  tc.SecsInSandclock = 60;
  return tc;
}

// 30 seconds are 546 ticks, so TurnRemaining equals a whole turn of Type(2). SearchDepth keeps its
// default; the row for depth 0 sets it in a lambda.
TBudgetInput Ply(int lastPly, std::int32_t own = 0, std::int32_t opponent = 0, int state = kStatePlaying) {
  TBudgetInput in;
  in.GameState = state;
  in.LastPly = lastPly;
  in.OwnTicks = own;
  in.OpponentTicks = opponent;
  in.TurnRemaining = 546;
  return in;
}

TTimeControl Rate(int movesPerHour) {
  TTimeControl tc = Type(3);
  tc.MovesPerHour = movesPerHour;
  return tc;
}

TTimeControl Game(int minutes) {
  TTimeControl tc = Type(1);
  tc.MinsPerGame = minutes;
  return tc;
}

// Game time is shared out as (80 + ply) / 3200 of what is left: 80 * 5460 / 3200 is 136 at ply 0.
// With 100000 minutes at ply 2000 the product 2080 * 109200000 goes beyond 32 bits before the
// division brings it down to 70980000. Moves per hour at 40 give 1638 ticks a move: ply 6 is
// white's fourth move, 6552 by schedule, cut to 3276.
const BudgetCase kCases[] = {
    {"hint searches 9 ticks whatever the control", Type(1), Ply(10, 0, 0, kStateHint), 9},
    {"analysis has no limit", Type(1), Ply(10, 0, 0, kStateAnalyse), kNoTimeLimit},
    {"depth 0 moves at once", Type(1), [] { auto in = Ply(0); in.SearchDepth = 0; return in; }(), 0},
    {"game time: 1/40 of the rest at ply 0", Game(5), Ply(0), 80 * 5 * 1092 / 3200},
    {"game time: 1/20 at ply 80", Game(5), Ply(80, 1000), 160 * (5 * 1092 - 1000) / 3200},
    {"game time: a long game does not overflow", Game(100000), Ply(2000), 70980000},
    {"turn time: the remaining turn", Type(2), Ply(4), 546},
    {"moves per hour: one average move at ply 0", Rate(40), Ply(0), 1638},
    {"moves per hour: capped at twice the average", Rate(40), Ply(6), 3276},
    {"moves per hour: schedule at ply 78 with 50 minutes used", Rate(40), Ply(78, 50 * 1092), 3276},
    {"moves per hour: schedule below the cap", Rate(40), Ply(78, 59 * 1092), 65520 - 59 * 1092},
    {"moves per hour: behind schedule is negative", Rate(40), Ply(0, 3000), 1638 - 3000},
    {"moves per hour of 0 is one an hour", Rate(0), Ply(0), 65520},
    {"moves per hour below 0 is one an hour", Rate(-5), Ply(2), 131040},
    {"match pace: opponent at 0 gives 90", Type(4), Ply(0), 90},
    {"match pace: twice the opponent's average", Type(4), Ply(9, 0, 500), 100},
    {"match pace: a share of 1 gives 90", Type(4), Ply(9, 0, 5), 90},
    {"sandclock", Type(5), Ply(3, 200, 100), (60 * 9 + 100 - 200) * 4 / 5},
    {"no time limit", Type(0), Ply(3), kNoTimeLimit},
    {"unknown type is no limit", Type(9), Ply(3), kNoTimeLimit},
};

class BudgetTable : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(BudgetTable, Budget) {
  const BudgetCase& c = GetParam();
  EXPECT_EQ(ThinkingBudget(c.tc, c.in), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, BudgetTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TurnTimeRemaining, ComputerMovesForUserAfter537Ticks) {
  TTimeControl tc = Type(2);
  tc.UserLimit = 1;
  EXPECT_EQ(TurnTimeRemaining(tc, true, 0), 546);
  // 546 - 536 is 10; from 537 on the result stays at 9, a value at which IdleStep starts the move.
  EXPECT_EQ(TurnTimeRemaining(tc, true, 536), 10);
  EXPECT_EQ(TurnTimeRemaining(tc, true, 537), 9);
  EXPECT_EQ(TurnTimeRemaining(tc, true, 5000), 9);
  EXPECT_EQ(TurnTimeRemaining(tc, false, 5000), 546);
}

TEST(TurnTimeRemaining, OtherUserLimitsIgnoreTheRunningTurn) {
  for (int limit : {0, 2}) {
    // With these limits the lap of 5000 is not subtracted, so the result is the full turn, or 0
    // for a turn of 0 seconds.
    TTimeControl tc = Type(2);
    tc.UserLimit = limit;
    EXPECT_EQ(TurnTimeRemaining(tc, true, 5000), 546);
    tc.SecsPerTurn = 0;
    EXPECT_EQ(TurnTimeRemaining(tc, true, 5000), 0);
  }
}

} // namespace
