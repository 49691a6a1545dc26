// The clock face with a fake clock: running and stopping, restarts, ticks, options,
// repainting, and what it paints.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QElapsedTimer>
#include <QPainter>

#include "controls/clock_face.h"
#include "controls/clock_ticks.h"
#include "platform/ticks.h"
#include "qt_test_support.h"

namespace orv {
namespace {

// Milliseconds of a clock reading; hms(1, 0, 1) is 3601000.
constexpr std::int64_t hms(std::int64_t h, std::int64_t m, std::int64_t s, std::int64_t ms = 0)
{
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

// Time stands still in these tests unless a body changes now.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { testApp(); }
    std::int64_t now = 1000000;
    // The lambda reads now through this at each call, so clocks already built follow later
    // changes. They must not outlive the fixture.
    MillisecondClock fake() { return [this] { return now; }; }
};

TEST_F(ClockTest, NewClock)
{
    TClockFace c(nullptr, fake());
    EXPECT_EQ(c.size(), QSize(64, 64));
    EXPECT_TRUE(c.running());
    EXPECT_FALSE(c.autoSet());
    EXPECT_FALSE(c.digital());
    EXPECT_TRUE(c.showHours());
    EXPECT_TRUE(c.showSeconds());
    EXPECT_FALSE(c.showHunds());
    EXPECT_EQ(c.faceColor(), clAqua);
    EXPECT_EQ(c.handsColor(), clBlack);
    EXPECT_EQ(c.secHandColor(), clRed);
    EXPECT_EQ(c.bevel(), bvNone);
    // Running and the timer are separate: the clock counts as running here with no timer set.
    EXPECT_EQ(c.timerInterval(), 0);
    // The constructor takes no reading, or this would be 1000000.
    EXPECT_EQ(c.currentTime(), 0);
    EXPECT_EQ(c.startTime(), 0);
    EXPECT_EQ(c.markTime(), 0);
    EXPECT_EQ(c.fullTicks(), 0);
    EXPECT_EQ(c.lapTicks(), 0);
}

TEST_F(ClockTest, ReadsTheProgramClockByDefault)
{
    // Replaces the program clock, which a face built without a clock argument reads.
    platform::FakeClock clock(5000);
    TClockFace c;
    c.reset();
    EXPECT_EQ(c.currentTime(), 5000);
    c.setRunning(true);
    clock.advanceMs(2000);
    c.updateTime();
    EXPECT_EQ(c.fullTime(), 2000);
}

TEST_F(ClockTest, StopAndResumeDoNotCountThePause)
{
    TClockFace c(nullptr, fake());
    c.reset();
    c.setAutoSet(true);
    ASSERT_TRUE(c.running());
    now += 5000;
    c.updateTime();
    EXPECT_EQ(c.fullTime(), 5000);

    // No updateTime follows this second, so only setRunning(false) can bring it into the reading.
    now += 1000;
    c.setRunning(false);  // the reading comes up to the moment of stopping
    EXPECT_EQ(c.fullTime(), 6000);
    EXPECT_FALSE(c.autoSet());
    EXPECT_EQ(c.timerInterval(), 0);

    // The pause must stay out both now and after the clock resumes.
    now += 10000;
    c.updateTime();
    EXPECT_EQ(c.fullTime(), 6000);

    c.setRunning(true);
    // Resuming keeps the full time but begins a new lap.
    EXPECT_EQ(c.fullTime(), 6000);
    EXPECT_EQ(c.lapTime(), 0);
    EXPECT_FALSE(c.autoSet());  // resuming does not switch the timer back on

    now += 3000;
    c.updateTime();
    EXPECT_EQ(c.fullTime(), 9000);
    EXPECT_EQ(c.lapTime(), 3000);
    // At 65520 ticks an hour, 3000 ms is 54.6 ticks, and the fraction is dropped.
    EXPECT_EQ(c.lapTicks(), 54);
}

TEST_F(ClockTest, WritingTheCurrentValueDoesNothing)
{
    TClockFace c(nullptr, fake());
    c.reset();
    c.setRunning(true);
    const std::int64_t current = c.currentTime();
    // Lets time pass so that a setter which took a new reading would show up in currentTime.
    now += 4000;
    c.setRunning(true);
    c.setAutoSet(false);
    c.setShowSeconds(true);
    EXPECT_EQ(c.currentTime(), current);
    EXPECT_EQ(c.fullTime(), 0);
}

TEST_F(ClockTest, WritingFullTimeRestarts)
{
    TClockFace c(nullptr, fake());
    c.reset();
    c.setRunning(true);
    now += 7000;
    c.updateTime();
    ASSERT_EQ(c.fullTime(), 7000);
    ASSERT_EQ(c.lapTime(), 7000);

    // Time moves on without an update, so a restart can be told from a write that is skipped
    // because the value is equal.
    now += 2000;
    ASSERT_TRUE(c.setFullTime(7000));  // also with the value it shows: restarts from now
    EXPECT_EQ(c.currentTime(), now);
    EXPECT_EQ(c.markTime(), now);
    // The start is placed back from the present by the written time, so the full time comes out as
    // 7000.
    EXPECT_EQ(c.startTime(), now - 7000);
    EXPECT_EQ(c.fullTime(), 7000);
    EXPECT_EQ(c.lapTime(), 0);
    EXPECT_TRUE(c.running());

    c.setRunning(false);
    ASSERT_TRUE(c.setFullTime(hms(1, 0, 1)));
    EXPECT_FALSE(c.running());  // running is left alone
    // 3601 seconds at 18.2 ticks each make 65538.2, cut to a whole tick.
    EXPECT_EQ(c.fullTicks(), 65538);
}

TEST_F(ClockTest, BadTimesAreRefused)
{
    TClockFace c(nullptr, fake());
    c.reset();
    ASSERT_TRUE(c.setFullTime(3000));
    // NaN and the infinities are not the only refusals: 1e300 and 1e6 are finite, but too many
    // days.
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), -0.5, 1e300, 1e6};
    for (double d : bad) {
        // With the clock moved on, a refused write that still took a new current time would change
        // the full time.
        now += 10;
        EXPECT_FALSE(c.setFullTimeDays(d)) << d;
        EXPECT_EQ(c.fullTime(), 3000) << d;
    }
    // The tick and millisecond setters refuse negative and extreme values too, and leave the
    // reading as it was.
    EXPECT_FALSE(c.setFullTime(-1));
    EXPECT_FALSE(c.setFullTicks(-1));
    EXPECT_FALSE(c.setCurrentTicks(-5));
    EXPECT_FALSE(c.setStartTicks(std::numeric_limits<std::int32_t>::min()));
    EXPECT_FALSE(c.setCurrentTime(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(c.fullTime(), 3000);
}

TEST_F(ClockTest, LongIntervalsKeepCounting)
{
    TClockFace c(nullptr, fake());
    c.reset();
    // One and a half days must read as 36 hours, not wrap to 12 at midnight.
    ASSERT_TRUE(c.setFullTimeDays(1.5));
    EXPECT_EQ(c.fullTime(), hms(36, 0, 0));
    EXPECT_EQ(c.fullTicks(), 36 * 65520);
    EXPECT_DOUBLE_EQ(c.fullTimeDays(), 1.5);
    ASSERT_TRUE(c.setFullTicks(25 * 65520));
    EXPECT_EQ(c.fullTime(), hms(25, 0, 0));
}

TEST_F(ClockTest, TickWrites)
{
    TClockFace c(nullptr, fake());
    ASSERT_TRUE(c.setFullTicks(19));
    // The conversion is not plain scaling, which would give 1043 ms for 19 ticks; yet 18 ticks
    // give 989 below.
    EXPECT_EQ(c.fullTime(), 1000);
    ASSERT_TRUE(c.setCurrentTicks(65520));
    EXPECT_EQ(c.currentTime(), hms(1, 0, 0));
    EXPECT_EQ(c.currentTicks(), 65520);
    ASSERT_TRUE(c.setStartTicks(1092));
    ASSERT_TRUE(c.setMarkTicks(18));
    EXPECT_EQ(c.startTime(), 60000);
    EXPECT_EQ(c.markTime(), 989);
    // Full time runs from start to current and lap time from mark to current, so each write above
    // shifts one of these differences.
    EXPECT_EQ(c.fullTicks(), 65520 - 1092);
    EXPECT_EQ(c.lapTicks(), TimeToTicks(hms(1, 0, 0) - 989));
}

TEST_F(ClockTest, OptionRules)
{
    TClockFace c(nullptr, fake());
    // Hundredths need seconds: turning hundredths on brings seconds with it, and turning seconds
    // off removes both.
    c.setShowHunds(true);
    EXPECT_TRUE(c.showSeconds());
    c.setShowSeconds(false);
    EXPECT_FALSE(c.showHunds());

    c.setAutoSet(true);
    ASSERT_EQ(c.timerInterval(), 2000);
    // Setting this colour also turns seconds on. The interval stays at 2000 although a timer
    // started with seconds showing uses 200.
    c.setSecHandColor(clLime);  // seconds on, the interval stays
    EXPECT_TRUE(c.showSeconds());
    EXPECT_EQ(c.timerInterval(), 2000);
}

TEST_F(ClockTest, AutoSetStartsRunningWithoutShiftingTheStart)
{
    // The finest part shown sets the timer interval in milliseconds. Hundredths without seconds is
    // left out, as the option rules exclude it.
    const struct {
        bool seconds, hunds;
        int interval;
    } cases[] = {{true, true, 50}, {true, false, 200}, {false, false, 2000}};
    for (const auto& k : cases) {
        TClockFace c(nullptr, fake());
        c.reset();
        c.setShowSeconds(k.seconds);
        c.setShowHunds(k.hunds);
        const std::int64_t start = c.startTime();
        // Time passing before the switch must not move the start, so it still counts towards the
        // full time.
        now += 1234;
        c.setAutoSet(true);
        EXPECT_TRUE(c.running());
        EXPECT_EQ(c.startTime(), start);
        EXPECT_EQ(c.timerInterval(), k.interval);
        c.setAutoSet(false);
        EXPECT_EQ(c.timerInterval(), 0);
    }
}

TEST_F(ClockTest, OwnTimerUpdatesTheTime)
{
    TClockFace c(nullptr, fake());
    c.reset();
    c.setShowHunds(true);
    c.setAutoSet(true);
    now += 500;
    QElapsedTimer waited;
    waited.start();
    // The fake clock stands at now while the real timer fires through the event loop. The
    // two-second limit makes a dead timer fail the test instead of hanging it.
    while (c.currentTime() != now && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(c.fullTime(), 500);
}

TEST_F(ClockTest, RepaintsOnlyOnChangeAndAtOnceWithHundredths)
{
    TClockFace c(nullptr, fake());
    c.reset();
    c.setRunning(true);
    c.setDigital(true);
    PaintCounter paints(&c);
    // The first paints of a new window must be over before counting starts.
    showAndSettle(c);

    paints.count = 0;
    // Each of these writes the value already held, so no repaint may follow.
    c.setDigital(true);
    c.setFaceColor(clAqua);
    c.setBevel(bvNone);
    c.setCurrentTime(c.currentTime());
    flushEvents();
    EXPECT_EQ(paints.count, 0);

    c.setBevel(bvLowered);
    flushEvents();
    // Asks for at least one repaint, not an exact number, since this one arrives through the event
    // queue.
    EXPECT_GT(paints.count, 0);

    c.setShowHunds(true);
    flushEvents();
    // Clears the repaint caused by the option itself, leaving just the one from updateTime.
    paints.count = 0;
    // Ten milliseconds is the smallest step that changes the caption.
    now += 10;
    c.updateTime();
    EXPECT_EQ(paints.count, 1);  // painted at once, before any event is processed
    EXPECT_EQ(c.caption(), "00:00:00.01");
}

// Paints the face on an image of its size.
QImage paintFace(TClockFace& c)
{
    QImage img(c.size(), QImage::Format_RGB32);
    // White marks the pixels that the face leaves unpainted.
    img.fill(Qt::white);
    QPainter p(&img);
    c.paintTo(p);
    return img;
}

TEST_F(ClockTest, DigitalText)
{
    // Hidden hours are dropped and not carried into the minutes, so 1:02:03 becomes "02:03".
    // Milliseconds show as two digits, 450 as ".45", and 25 hours do not wrap.
    const struct {
        std::int64_t full;
        bool hours, seconds, hunds;
        const char* text;
    } cases[] = {
        {hms(1, 2, 3), true, true, false, "01:02:03"},
        {hms(1, 2, 3), false, true, false, "02:03"},
        {hms(0, 2, 3, 450), false, true, true, "02:03.45"},
        {0, true, true, false, "00:00:00"},
        {hms(25, 0, 0), true, true, false, "25:00:00"},
    };
    for (const auto& k : cases) {
        TClockFace c(nullptr, fake());
        c.resize(120, 30);
        c.setDigital(true);
        c.setShowHours(k.hours);
        c.setShowSeconds(k.seconds);
        c.setShowHunds(k.hunds);
        c.setFullTime(k.full);
        const QImage img = paintFace(c);
        EXPECT_EQ(c.caption(), k.text);
        // A corner pixel clear of the text shows the default face colour.
        EXPECT_EQ(img.pixelColor(1, 1), QColor(0, 255, 255));
        // Some text pixels are drawn in the font colour.
        bool ink = false;
        // The aqua background has a grey value of 167, so anything below 80 must be text, smoothed
        // edges included.
        for (int y = 0; y < img.height() && !ink; ++y)
            for (int x = 0; x < img.width() && !ink; ++x)
                ink = qGray(img.pixel(x, y)) < 80;
        EXPECT_TRUE(ink) << k.text;
    }
}

TEST_F(ClockTest, DigitalBevel)
{
    TClockFace c(nullptr, fake());
    c.resize(80, 24);
    c.setDigital(true);
    // The lowered bevel is dark on the left and light on the right and bottom; the raised one
    // swaps them. In an 80 by 24 face the last column is 79 and the last row 23.
    c.setBevel(bvLowered);
    QImage img = paintFace(c);
    EXPECT_EQ(img.pixelColor(79, 10), QColor(Qt::white));    // right edge
    EXPECT_EQ(img.pixelColor(10, 23), QColor(Qt::white));    // bottom edge
    EXPECT_EQ(img.pixelColor(0, 10), QColor(128, 128, 128)); // left edge: the shadow pen
    c.setBevel(bvRaised);
    img = paintFace(c);
    EXPECT_EQ(img.pixelColor(0, 10), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(10, 0), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(10, 23), QColor(128, 128, 128));
}

TEST_F(ClockTest, AnalogueDial)
{
    TClockFace c(nullptr, fake());
    // The hour and second hands coincide at this time, so a red pixel there shows that the second
    // hand is painted last. The pixel positions below hold for the default 64 by 64 size.
    c.setFullTime(hms(3, 0, 15));  // hour hand to 3, minute hand up, second hand to 3
    const QImage img = paintFace(c);
    EXPECT_EQ(img.pixelColor(15, 45), QColor(0, 255, 255));  // the face
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));      // outside the face
    EXPECT_EQ(img.pixelColor(31, 4), QColor(Qt::black));     // the 12 o'clock bar
    EXPECT_EQ(img.pixelColor(4, 31), QColor(Qt::black));     // the 9 o'clock bar
    EXPECT_EQ(img.pixelColor(45, 6), QColor(Qt::black));     // the 1 o'clock square
    EXPECT_EQ(img.pixelColor(32, 12), QColor(Qt::black));    // the minute hand
    EXPECT_EQ(img.pixelColor(50, 32), QColor(Qt::red));      // the second hand over the hour hand
    EXPECT_EQ(img.pixelColor(20, 45), QColor(0, 255, 255));  // no hand towards 7 o'clock
}

}  // namespace
}  // namespace orv
