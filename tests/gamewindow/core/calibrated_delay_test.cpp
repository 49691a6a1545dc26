#include <gtest/gtest.h>

#include "gamewindow/core/calibrated_delay.h"

using namespace gamewindow;

namespace {

TEST(BusyDelay, LoopCounts) {
  SetDelayLoopsPer500ms(0);
  EXPECT_EQ(DelayLoopsFor(30), 1); // before calibration: one loop whatever the request
  EXPECT_EQ(DelayLoopsFor(100000), 1);
  SetDelayLoopsPer500ms(2000);
  EXPECT_EQ(DelayLoopsFor(30), 120);
  EXPECT_EQ(DelayLoopsFor(0), 1);
  EXPECT_EQ(DelayLoopsFor(-5), 1);
  EXPECT_EQ(DelayLoopsFor(1), 4);
  // Large figures do not wrap into a negative count.
  SetDelayLoopsPer500ms(2'000'000'000);
  EXPECT_GT(DelayLoopsFor(100000), 0);
  SetDelayLoopsPer500ms(0);
  BusyDelay(1000); // one loop, at once
}

TEST(CalibrateDelay, CountsLoopsFromTheTickEdgeUntil500ms) {
  // A clock that advances 1 ms per reading, after two readings without change.
  int reads = 0;
  int pumps = 0;
  std::int32_t now = 7;
  auto ticks = [&] {
    ++reads;
    if (reads > 2) ++now;
    return now;
  };
  CalibrateDelay(ticks, [&] { ++pumps; });
  // Edge at 8 after one pump; then loops until a reading reaches 508.
  EXPECT_EQ(pumps, 1);
  EXPECT_EQ(DelayLoopsPer500ms, 500);
  SetDelayLoopsPer500ms(0);
}

// The wait runs the loop that was counted: on a clock that advances with every reading,
// a wait of n milliseconds takes n milliseconds of it, as the counted passes did.
TEST(CalibrateDelay, AWaitTakesWhatItsPassesTookWhenCounted) {
  std::int32_t now = 0;
  bool edge = false;
  auto ticks = [&] {
    if (edge) ++now;
    edge = true; // the first reading waits for the edge; every later one is 1 ms on
    return now;
  };
  CalibrateDelay(ticks, {});
  ASSERT_EQ(DelayLoopsPer500ms, 500);
  for (const std::int32_t ms : {30, 100, 250}) {
    const std::int32_t start = now;
    BusyDelay(ms);
    EXPECT_EQ(now - start, ms) << ms;
  }
  SetDelayLoopsPer500ms(0);
}

} // namespace
