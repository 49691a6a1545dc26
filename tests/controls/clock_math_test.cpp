// Clock readings without a window: tick conversions, digital text, dial geometry.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "controls/clock_text.h"
#include "controls/clock_ticks.h"
#include "controls/dial_geometry.h"

namespace orv {
namespace {

// Pins down the arithmetic behind the clock with fixed readings: milliseconds to ticks and back,
// days to milliseconds, milliseconds to text, and the integer geometry of the dial and its hands.
// The times are built by one helper that sets no limit on its parts, so 25 hours or a negated
// result is a valid input. The tests share no state and can run in any order.
constexpr std::int64_t hms(std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t ms = 0)
{
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

// The expected values are ms * 65520 / 3600000 with the fraction cut off: 54 ms is 0.98 and gives
// 0, 55 ms is 1.001 and gives 1, and 5 s is exactly 91.
TEST(TimeToTicks, Table)
{
    const struct {
        std::int64_t ms;
        std::int32_t ticks;
    } cases[] = {
        {hms(0, 0, 1), 18},        {hms(0, 0, 5), 91},           {hms(0, 0, 0, 54), 0},
        {hms(0, 0, 0, 55), 1},     {hms(0, 1, 0), 1092},         {hms(1, 0, 0), 65520},
        {hms(23, 59, 59, 999), 1572479}, {hms(1, 0, 1), 65538},  {hms(0, 0, 0, 999), 18},
        {0, 0},
        // A day or more keeps counting instead of wrapping.
        {hms(24, 0, 0), 24 * 65520}, {hms(25, 0, 1), 25 * 65520 + 18},
        // Beyond the 32-bit range the reading saturates.
        {hms(40000, 0, 0), std::numeric_limits<std::int32_t>::max()},
        // A negative interval reads as the negated ticks of its length.
        {-hms(0, 0, 5), -91},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeToTicks(c.ms), c.ticks) << c.ms << " ms";
}

// One truncating division by 18.2 per second cannot replace this conversion: it would turn 19
// ticks into 1043 ms where the table wants 1000, and 1091 ticks into 59945 ms where it wants
// 59934.
TEST(TicksToTime, Table)
{
    const struct {
        std::int32_t ticks;
        std::int64_t ms;
    } cases[] = {
        {1, hms(0, 0, 0, 54)},    {18, hms(0, 0, 0, 989)}, {19, hms(0, 0, 1)},
        {1091, hms(0, 0, 59, 934)}, {1092, hms(0, 1, 0)},  {65520, hms(1, 0, 0)},
        {0, 0},
        {24 * 65520, hms(24, 0, 0)},
        {-19, -hms(0, 0, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TicksToTime(c.ticks), c.ms) << c.ticks << " ticks";
}

TEST(TicksToTime, RoundTripIsNotExact)
{
    // 18 ticks become 989 ms, and 989 * 0.0182 is 17.9998, which is cut to 17. 91 ticks are
    // exactly 5 s and survive the trip.
    EXPECT_EQ(TimeToTicks(TicksToTime(18)), 17);
    EXPECT_EQ(TimeToTicks(TicksToTime(91)), 91);
    EXPECT_EQ(TimeToTicks(TicksToTime(65520)), 65520);
    // The lowest int32 has no positive counterpart in 32 bits, so code that negates the ticks
    // first must widen them, and the sign must still come out negative.
    EXPECT_LT(TicksToTime(std::numeric_limits<std::int32_t>::min()), 0);
}

TEST(DaysToMs, RefusesWhatIsNoInterval)
{
    EXPECT_EQ(daysToMs(0.5), std::optional<std::int64_t>(hms(12, 0, 0)));
    EXPECT_EQ(daysToMs(0.0), std::optional<std::int64_t>(0));
    EXPECT_EQ(daysToMs(1.5), std::optional<std::int64_t>(hms(36, 0, 0)));
    // NaN fails every ordered comparison, 1e300 does not fit an int64, and 2000 days would be
    // 3144960000 ticks, more than an int32 holds.
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), -0.25, 1e300, 2000.0};
    for (double d : bad)
        EXPECT_FALSE(daysToMs(d)) << d;
    // The limit itself is still accepted after a trip through a double, so rounding must not push
    // it over.
    EXPECT_TRUE(daysToMs(msToDays(maxIntervalMs())));
    EXPECT_DOUBLE_EQ(msToDays(hms(6, 0, 0)), 0.25);
}

TEST(ClockText, Formats)
{
    // Switching the hours off drops them instead of folding them into the minutes: 01:02:03 reads
    // 02:03, not 62:03. Hundredths are cut, not rounded, so 999 ms reads .99 and cannot carry into
    // the seconds.
    const struct {
        std::int64_t ms;
        bool hours, seconds, hunds;
        const char* text;
    } cases[] = {
        {hms(1, 2, 3), true, true, false, "01:02:03"},
        {hms(0, 2, 3, 450), false, true, true, "02:03.45"},
        {0, true, true, false, "00:00:00"},
        {hms(1, 2, 3), false, true, false, "02:03"},
        {hms(1, 2, 3), true, false, false, "01:02"},
        {hms(1, 2, 3), false, false, false, "02"},
        {hms(0, 0, 7, 999), true, true, true, "00:00:07.99"},
        // A day or more keeps counting; a negative interval shows zero.
        {hms(25, 0, 0), true, true, false, "25:00:00"},
        {hms(123, 4, 5), true, true, false, "123:04:05"},
        {-hms(0, 0, 5), true, true, false, "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clockText(c.ms, c.hours, c.seconds, c.hunds), c.text);
}

TEST(DialLayout, SixtyFourSquare)
{
    // The circle of the marks is 6 smaller than the dial, so the bars start (64 - 58) div 2 = 3 in
    // from the edge.
    const DialLayout l = dialLayout(64, 64);
    EXPECT_EQ(l.diameter, 64);
    EXPECT_EQ(l.markDiameter, 58);
    EXPECT_EQ(l.face, (IRect{0, 0, 63, 63}));
    // Bars 2 wide (58 div 40 = 1 left of centre, 58 div 32 = 1 right) and 3 long (58 div 16).
    EXPECT_EQ(l.bars[0], (IRect{31, 3, 33, 6}));
    EXPECT_EQ(l.bars[1], (IRect{58, 31, 61, 33}));
    EXPECT_EQ(l.bars[2], (IRect{31, 58, 33, 61}));
    EXPECT_EQ(l.bars[3], (IRect{3, 31, 6, 33}));
    for (const IRect& r : l.squares) {
        EXPECT_EQ(r.width(), 1);
        EXPECT_EQ(r.height(), 1);
    }
    // k = 58 * 433 div 1000 = 25; xn = (64 + 29) div 2 = 46, yn = (64 - 29) div 2 = 17.
    EXPECT_EQ(l.squares[0], (IRect{45, 6, 46, 7}));   // 1 o'clock: corner (46, 7)
    // The squares run clockwise and skip the hours that have bars, which is why 10 o'clock is
    // index 6.
    EXPECT_EQ(l.squares[1], (IRect{56, 16, 57, 17})); // 2 o'clock: corner (57, 17)
    EXPECT_EQ(l.squares[6], (IRect{7, 16, 8, 17}));   // 10 o'clock: corner (7, 17)
    EXPECT_EQ(handRadius(64, 64), 29);
}

TEST(DialLayout, WideFaceIsCentredAndFollowsTheHeight)
{
    const DialLayout l = dialLayout(120, 40);
    EXPECT_EQ(l.diameter, 40);
    EXPECT_EQ(l.face, (IRect{40, 0, 79, 39}));
    EXPECT_EQ(l.bars[0].top, 3);   // (40 - 34) div 2
    EXPECT_EQ(l.bars[3].left, 43); // (120 - 34) div 2
    EXPECT_EQ(handRadius(120, 40), 17);
}

TEST(Hands, LengthsAndShapes)
{
    // R = 29: minute hand 46/50 of R, hour hand 34/50, second hand 49/50.
    const HandShape minute = handShape(64, 64, HandKind::Minute, 0);
    EXPECT_FALSE(minute.isLine);
    EXPECT_EQ(minute.points[0], (IPoint{32, 32 - 26}));  // trunc(29 * 46 / 50) = 26
    // qy = (-26 * 2 * 3) div 79 = -1: sides at the centre, back behind it.
    EXPECT_EQ(minute.points[1], (IPoint{33, 32}));
    EXPECT_EQ(minute.points[2], (IPoint{32, 33}));
    EXPECT_EQ(minute.points[3], (IPoint{31, 32}));

    const HandShape hour = handShape(64, 64, HandKind::Hour, 90);
    EXPECT_EQ(hour.points[0], (IPoint{32 + 19, 32}));  // trunc(29 * 34 / 50) = 19

    const HandShape second = handShape(64, 64, HandKind::Second, 180);
    EXPECT_TRUE(second.isLine);
    EXPECT_EQ(second.points[0], (IPoint{32, 32 + 28}));  // trunc(29 * 49 / 50) = 28
    EXPECT_EQ(second.points[1], (IPoint{32, 31}));       // tail: 28 * 3 div 79 = 1
}

TEST(Hands, Angles)
{
    // The hour hand moves one degree per two minutes (25 div 2 = 12), the minute hand one per ten
    // seconds (41 div 10 = 4).
    const HandAngles a = handAngles(hms(13, 25, 41, 600), true, true, false);
    EXPECT_TRUE(a.hasHour);
    EXPECT_EQ(a.hour, 30 + 12);
    EXPECT_EQ(a.minute, 150 + 4);
    EXPECT_TRUE(a.hasSecond);
    EXPECT_EQ(a.second, 246);
    const HandAngles smooth = handAngles(hms(13, 25, 41, 600), false, true, true);
    EXPECT_FALSE(smooth.hasHour);
    // 999 div 167 is 5, so the smooth hand stays short of the next second's mark, 6 degrees on.
    EXPECT_EQ(smooth.second, 246 + 3);  // 600 div 167
    EXPECT_FALSE(handAngles(0, true, false, false).hasSecond);
}

}  // namespace
}  // namespace orv
