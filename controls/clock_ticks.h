#pragma once

#include <cstdint>
#include <optional>

// Clock readings: intervals in milliseconds and the tick unit of the time controls
// (18.2 ticks a second, 1092 a minute, 65520 an hour).

namespace orv {

inline constexpr std::int32_t kTicksPerHour = 65520;
inline constexpr std::int32_t kTicksPerMinute = 1092;
inline constexpr std::int64_t kMsPerDay = 86400000;

struct TimeParts {
    std::int64_t hours = 0;  // not wrapped at 24: an interval of a day or more keeps counting
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

// Splits an interval; a negative one reads as zero.
TimeParts splitTime(std::int64_t ms);

// Ticks of an interval, each part converted and truncated separately; a negative interval
// gives the negated ticks of its length, and the result saturates at the 32-bit range.
std::int32_t TimeToTicks(std::int64_t ms);

// The interval of a tick count; not an exact inverse of TimeToTicks (18 ticks come back
// as 17).
std::int64_t TicksToTime(std::int32_t ticks);

// The longest interval whose tick reading still fits 32 bits.
std::int64_t maxIntervalMs();

// An interval written in days, as game files store it: refused (none) when it is not a
// number, infinite, negative or longer than maxIntervalMs().
std::optional<std::int64_t> daysToMs(double days);
double msToDays(std::int64_t ms);

}  // namespace orv
