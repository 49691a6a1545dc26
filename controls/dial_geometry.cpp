/*
 * Works out, in whole pixels, where a clock dial's face, hour marks and hands go in a control of a
 * given size. dialLayout places the fixed parts from the smaller side and centres them. For the
 * hands, handAngles turns an interval into degrees, and handShape turns one such angle into
 * points, using handRadius for the length. Nothing is kept between calls, so a new size only needs
 * new calls.
 */
#include "controls/dial_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/clock_ticks.h"

namespace orv {

DialLayout dialLayout(int w, int h)
{
    DialLayout l;
    const int D = std::min(w, h);
    const int d = D - 6;
    l.diameter = D;
    l.markDiameter = d;
    // A 200 x 100 control has D = 100 and a face from (50, 0) to (149, 99).
    l.face = {(w - D) / 2, (h - D) / 2, (w + D) / 2 - 1, (h + D) / 2 - 1};

    const int cx = w / 2;
    const int cy = h / 2;
    const int thin = d / 40;
    const int thick = d / 32;
    const int len = d / 16;
    l.bars = {
        IRect{cx - thin, (h - d) / 2, cx + thick, (h - d) / 2 + len},
        IRect{(w + d) / 2 - len, cy - thin, (w + d) / 2, cy + thick},
        IRect{cx - thin, (h + d) / 2 - len, cx + thick, (h + d) / 2},
        IRect{(w - d) / 2, cy - thin, (w - d) / 2 + len, cy + thick},
    };

    // The + 1 keeps the squares visible on dials where d / 80 is 0.
    const int a = d / 80 + 1;
    // d * cos 30 / 2, in 64 bits so that no control size overflows.
    const int k = static_cast<int>(std::int64_t{d} * 433 / 1000);
    const int xn = (w + d / 2) / 2;
    const int xf = (w - d / 2) / 2;
    const int yn = (h - d / 2) / 2;
    const int yf = (h + d / 2) / 2;
    l.squares = {
        IRect{xn - a, cy - k - a, xn, cy - k},          // 1
        IRect{cx + k - a, yn - a, cx + k, yn},          // 2
        IRect{cx + k - a, yf, cx + k, yf + a},          // 4
        IRect{xn - a, cy + k, xn, cy + k + a},          // 5
        IRect{xf, cy + k, xf + a, cy + k + a},          // 7
        IRect{cx - k, yf, cx - k + a, yf + a},          // 8
        IRect{cx - k, yn - a, cx - k + a, yn},          // 10
        IRect{xf, cy - k - a, xf + a, cy - k},          // 11
    };
    return l;
}

int handRadius(int width, int height)
{
    return std::min(width / 2, height / 2) - 3;
}

HandShape handShape(int width, int height, HandKind kind, int angleDegrees)
{
    const int k = static_cast<int>(kind);
    const std::int64_t cx = width / 2;
    const std::int64_t cy = height / 2;
    const std::int64_t R = handRadius(width, height);
    // The kind shortens the hand: 49/50 of R for the second hand, 46/50 for the minute hand, 34/50
    // for the hour hand.
    const double L = static_cast<double>(R * (50 - k * k));
    const double theta = angleDegrees * std::numbers::pi / 180.0;
    const std::int64_t tipX = cx + static_cast<std::int64_t>(std::trunc(std::sin(theta) * L / 50));
    const std::int64_t tipY = cy - static_cast<std::int64_t>(std::trunc(std::cos(theta) * L / 50));
    const std::int64_t div = R + 50;
    // Offset of the back point, opposite the tip. In a 106 x 106 control R is 50, so an hour hand
    // at 90 degrees reaches 34 pixels and qx is 34 * 12 / 100 = 4.
    const std::int64_t qx = div == 0 ? 0 : (tipX - cx) * k * 3 / div;
    const std::int64_t qy = div == 0 ? 0 : (tipY - cy) * k * 3 / div;
    auto pt = [](std::int64_t x, std::int64_t y) { return IPoint{static_cast<int>(x), static_cast<int>(y)}; };

    HandShape s;
    s.isLine = kind == HandKind::Second;
    if (s.isLine) {
        s.points = {pt(tipX, tipY), pt(cx - qx, cy - qy), IPoint{}, IPoint{}};
    } else {
        // Swapping qx and qy with one sign changed turns the offset by a right angle, which gives
        // the two sides.
        s.points = {pt(tipX, tipY), pt(cx - qy, cy + qx), pt(cx - qx, cy - qy), pt(cx + qy, cy - qx)};
    }
    return s;
}

HandAngles handAngles(std::int64_t ms, bool showHours, bool showSeconds, bool showHunds)
{
    const TimeParts t = splitTime(ms);
    HandAngles a;
    a.hasHour = showHours;
    // Half a degree per minute: 15:25 gives 3 * 30 + 12 = 102.
    a.hour = static_cast<int>(t.hours % 12) * 30 + t.minutes / 2;
    a.minute = t.minutes * 6 + t.seconds / 10;
    if (showHunds) {
        a.hasSecond = true;
        // 999 / 167 is 5, so the hand stays below the next second's 6-degree step.
        a.second = t.seconds * 6 + t.milliseconds / 167;
    } else if (showSeconds) {
        a.hasSecond = true;
        a.second = t.seconds * 6;
    }
    return a;
}

}  // namespace orv
