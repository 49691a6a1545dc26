#include "controls/clock_text.h"

#include "controls/clock_ticks.h"

namespace orv {
namespace {

std::string twoDigits(std::int64_t n)
{
    std::string s = std::to_string(n);
    return n < 10 ? "0" + s : s;
}

}  // namespace

std::string clockText(std::int64_t ms, bool showHours, bool showSeconds, bool showHunds)
{
    const TimeParts t = splitTime(ms);
    std::string text = showHours ? twoDigits(t.hours) + ":" + twoDigits(t.minutes) : twoDigits(t.minutes);
    if (showSeconds) {
        text += ":" + twoDigits(t.seconds);
        if (showHunds)
            text += "." + twoDigits(t.milliseconds / 10);
    }
    return text;
}

}  // namespace orv
