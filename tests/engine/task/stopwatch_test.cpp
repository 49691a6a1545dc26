/*
 * Checks the stopwatch against a fake clock that moves only when a test advances it, so elapsed
 * ticks can be predicted exactly. Each test sets up the clock first, then initialises a watch with
 * a limit in ticks, starts it and asks whether it has expired.
 */
#include <gtest/gtest.h>

#include "engine/stopwatch.h"
#include "platform/ticks.h"

namespace {

// 5000 ms are exactly 91 ticks.
constexpr int64_t Ms91Ticks = 5000;

TEST(Stopwatch, InitResetsAndKeepsTheLimit) {
  platform::FakeClock clock;
  // Values other than zero show that the start tick, the elapsed time and the limit are really
  // overwritten.
  TStopwatch watch{5, 6, 7};
  StopwatchInit(watch, 180);
  EXPECT_EQ(watch.StartTick, 0);
  EXPECT_EQ(watch.Elapsed, 0);
  EXPECT_EQ(watch.Limit, 180);
  EXPECT_FALSE(StopwatchRunning(watch));
}

TEST(Stopwatch, ALimitOfZeroIsExpiredAtOnce) {
  platform::FakeClock clock;
  TStopwatch watch{};
  StopwatchInit(watch, 0);
  EXPECT_TRUE(StopwatchExpired(watch));
  StopwatchStart(watch);
  // Elapsed 0 already reaches limit 0, whether the watch runs or not.
  EXPECT_TRUE(StopwatchExpired(watch));
}

TEST(Stopwatch, CountsOnlyWhileRunningAndStopKeepsElapsed) {
  platform::FakeClock clock(Ms91Ticks * 1000);
  TStopwatch watch{};
  StopwatchInit(watch, 100);
  clock.advanceMs(Ms91Ticks); // not running: nothing counted
  EXPECT_FALSE(StopwatchExpired(watch));
  EXPECT_EQ(watch.Elapsed, 0);
  StopwatchStart(watch);
  clock.advanceMs(Ms91Ticks);
  // 91 of 100 ticks are used, so the limit is not yet reached; the second running interval brings
  // 182.
  EXPECT_FALSE(StopwatchExpired(watch));
  EXPECT_EQ(watch.Elapsed, 91);
  StopwatchStop(watch);
  EXPECT_EQ(watch.Elapsed, 91);
  EXPECT_FALSE(StopwatchRunning(watch));
  clock.advanceMs(Ms91Ticks);
  // An update on a stopped watch must not add the 91 ticks that passed since the stop.
  StopwatchUpdate(watch);
  EXPECT_EQ(watch.Elapsed, 91);
  StopwatchStart(watch); // goes on from what it had
  clock.advanceMs(Ms91Ticks);
  EXPECT_TRUE(StopwatchExpired(watch));
  EXPECT_EQ(watch.Elapsed, 182);
  StopwatchReset(watch);
  EXPECT_EQ(watch.Elapsed, 0);
  EXPECT_FALSE(StopwatchRunning(watch));
}

TEST(Stopwatch, BudgetsBeyondSixteenBitsWork) {
  platform::FakeClock clock(1000);
  TStopwatch watch{};
  StopwatchInit(watch, 70000); // more than an hour
  StopwatchStart(watch);
  // The division drops a fraction of a millisecond; the added 1 makes sure tick 69999 is reached,
  // one short of the limit.
  clock.advanceMs(int64_t(69999) * 5000 / 91 + 1);
  EXPECT_FALSE(StopwatchExpired(watch));
  EXPECT_EQ(watch.Elapsed, 69999);
  clock.advanceMs(Ms91Ticks);
  EXPECT_TRUE(StopwatchExpired(watch));
}

TEST(Stopwatch, AnIntervalAcrossTheCounterWrapStillCounts) {
  // Just below 2^32 ticks: the counter wraps to small values during the interval.
  const int64_t wrapMs = (int64_t(1) << 32) * 5000 / 91;
  // The start lies about 182 ticks before the wrap, so the next 364 ticks end about 182 after it.
  platform::FakeClock clock(wrapMs - 2 * Ms91Ticks);
  TStopwatch watch{};
  StopwatchInit(watch, 400);
  StopwatchStart(watch);
  EXPECT_TRUE(StopwatchRunning(watch));
  clock.advanceMs(4 * Ms91Ticks);
  EXPECT_FALSE(StopwatchExpired(watch));
  // The wrap time was rounded down to whole milliseconds, so the count may be off by one.
  EXPECT_NEAR(watch.Elapsed, 4 * 91, 1);
  clock.advanceMs(Ms91Ticks);
  EXPECT_TRUE(StopwatchExpired(watch));
}

TEST(Stopwatch, AStartAtTheTickThatWouldBeZeroStillRuns) {
  platform::FakeClock clock(0); // tick 0 is reported as 1
  TStopwatch watch{};
  StopwatchInit(watch, 10);
  StopwatchStart(watch);
  // A start tick of 0 stands for a stopped watch, so a start at tick 0 needs another value to
  // count as running.
  EXPECT_TRUE(StopwatchRunning(watch));
  clock.advanceMs(Ms91Ticks);
  EXPECT_TRUE(StopwatchExpired(watch));
}

} // namespace
