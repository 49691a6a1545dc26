/*
 * Builds the digital reading by splitting the interval once and appending the requested parts from
 * left to right, each padded to at least two digits.
 */
#include "controls/clock_text.h"

#include "controls/clock_ticks.h"

namespace orv {
namespace {

void appendTwoDigits(std::string& text, std::int64_t n)
{
    if (n >= 0 && n < 10)
        text += '0';
    text += std::to_string(n);
}

}  // namespace

std::string clockText(std::int64_t ms, bool showHours, bool showSeconds, bool showHunds)
{
    const TimeParts t = splitTime(ms);
    std::string text;
    if (showHours) {
        appendTwoDigits(text, t.hours);
        text += ':';
    }
    appendTwoDigits(text, t.minutes);
    if (showSeconds) {
        text += ':';
        appendTwoDigits(text, t.seconds);
        if (showHunds) {
            text += '.';
            // Division truncates, so 459 ms shows as 45, never rounded up.
            appendTwoDigits(text, t.milliseconds / 10);
        }
    }
    return text;
}

}  // namespace orv
