#pragma once

#include <array>
#include <cstdint>

#include "controls/geometry.h"

// Geometry of the analogue clock dial of a control of a given size.

namespace orv {

struct DialLayout {
    int diameter = 0;      // D, the smaller side
    int markDiameter = 0;  // d = D - 6, the circle the hour marks stand on
    IRect face;            // the box of the face ellipse
    std::array<IRect, 4> bars;     // at 12, 3, 6 and 9 o'clock
    std::array<IRect, 8> squares;  // at 1, 2, 4, 5, 7, 8, 10 and 11 o'clock
};

DialLayout dialLayout(int width, int height);

// Hand kinds; the number also sets the hand's length and breadth.
enum class HandKind { Second = 1, Minute = 2, Hour = 4 };

// A second hand is a line from the tip through the centre to a short tail (points 0 and 1);
// the others are diamonds: tip, side, back, side.
struct HandShape {
    bool isLine = false;
    std::array<IPoint, 4> points{};
};

// The hands' radius R for a control of that size.
int handRadius(int width, int height);

// A hand at an angle in degrees, clockwise from 12 o'clock.
HandShape handShape(int width, int height, HandKind kind, int angleDegrees);

struct HandAngles {
    bool hasHour = false;
    int hour = 0;
    int minute = 0;
    bool hasSecond = false;
    int second = 0;
};

// Angles of the hands for an interval: the hour hand moves every two minutes, the minute
// hand every ten seconds, the second hand every second or, with hundredths, smoothly.
HandAngles handAngles(std::int64_t ms, bool showHours, bool showSeconds, bool showHunds);

}  // namespace orv
