#include <gtest/gtest.h>

#include "platform/ticks.h"

namespace {

using namespace platform;

TEST(Ticks, ConvertMilliseconds) {
    struct Case {
        std::int64_t ms;
        std::int32_t ticks;
    };
    const Case cases[] = {
        {0, 1},            // never 0
        {54, 1}, {55, 1}, {110, 2}, {1000, 18}, {5000, 91}, {60000, 1092}, {3600000, 65520},
        {((std::int64_t{1} << 32) * 5000 + 90) / 91, 1},  // wraps to 0, reported as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(MsToTicks(c.ms), c.ticks);
    }
}

TEST(Ticks, FakeClockDrivesEveryReading) {
    {
        FakeClock clock(10000);
        EXPECT_EQ(MonotonicMs(), 10000);
        EXPECT_EQ(GetTicks(), 182);
        clock.advanceMs(55);
        EXPECT_EQ(GetTickCount(), 10055);
        EXPECT_EQ(GetTicks(), 183);
        clock.setMs(0);
        EXPECT_EQ(GetTicks(), 1);
        clock.setMs((std::int64_t{1} << 32) + 5);
        EXPECT_EQ(GetTickCount(), 5);  // 32-bit wrap like the system count
    }
    // The monotonic clock is back and does not run backwards.
    std::int64_t a = MonotonicMs();
    EXPECT_LE(a, MonotonicMs());
    EXPECT_NE(GetTicks(), 0);
}

}  // namespace
