/*
 * Converts intervals between milliseconds, ticks and days. Both tick directions work in integers,
 * part by part, and drop fractions, so a round trip can lose a tick. The limit for intervals in
 * days comes from the largest tick count.
 */
#include "controls/clock_ticks.h"

#include <cmath>
#include <limits>

namespace orv {

TimeParts splitTime(std::int64_t ms)
{
    if (ms < 0)
        ms = 0;
    TimeParts t;
    t.hours = ms / 3600000;
    t.minutes = static_cast<int>(ms / 60000 % 60);
    t.seconds = static_cast<int>(ms / 1000 % 60);
    t.milliseconds = static_cast<int>(ms % 1000);
    return t;
}

std::int32_t TimeToTicks(std::int64_t ms)
{
    // The smallest 64-bit value has no positive counterpart, so it is answered before the
    // negation.
    if (ms < 0)
        return ms == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                              : -TimeToTicks(-ms);
    const TimeParts t = splitTime(ms);
    constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
    if (t.hours > most / kTicksPerHour)
        return static_cast<std::int32_t>(most);
    // The factor 91 / 5 is 18.2 ticks a second in integers: one second gives 18.
    const std::int64_t ticks = t.hours * kTicksPerHour + std::int64_t{t.minutes} * kTicksPerMinute +
                               t.seconds * 91 / 5 + t.milliseconds * 91 / 5000;
    return static_cast<std::int32_t>(ticks < most ? ticks : most);
}

std::int64_t TicksToTime(std::int32_t ticks)
{
    std::int64_t t = ticks;
    const bool negative = t < 0;
    if (negative)
        t = -t;
    const std::int64_t h = t / kTicksPerHour;
    const std::int64_t r = t % kTicksPerHour;
    const std::int64_t m = r / kTicksPerMinute;
    const std::int64_t q = (r % kTicksPerMinute) * 5;
    const std::int64_t s = q / 91;
    // For 18 ticks q is 90, so s is 0 and ms is 18 * 5000 / 91 = 989, which converts back to 17
    // ticks.
    const std::int64_t ms = (q % 91) / 5 * 5000 / 91;
    const std::int64_t result = h * 3600000 + m * 60000 + s * 1000 + ms;
    return negative ? -result : result;
}

std::int64_t maxIntervalMs()
{
    return TicksToTime(std::numeric_limits<std::int32_t>::max());
}

std::optional<std::int64_t> daysToMs(double days)
{
    if (!std::isfinite(days) || days < 0)
        return std::nullopt;
    const double ms = std::nearbyint(days * static_cast<double>(kMsPerDay));
    // Comparing as double before the cast keeps huge values from reaching an undefined conversion.
    if (ms > static_cast<double>(maxIntervalMs()))
        return std::nullopt;
    return static_cast<std::int64_t>(ms);
}

double msToDays(std::int64_t ms)
{
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

}  // namespace orv
