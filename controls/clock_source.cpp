/*
 * Picks the default time source at build time, either the platform's monotonic clock or
 * steady_clock in whole milliseconds; only differences between readings carry meaning.
 */
#include "controls/clock_source.h"

#if VP_CONTROLS_PLATFORM_TICKS
#include "platform/ticks.h"
#else
#include <chrono>
#endif

namespace orv {

MillisecondClock defaultMillisecondClock()
{
#if VP_CONTROLS_PLATFORM_TICKS
    return [] { return platform::MonotonicMs(); };
#else
    return [] {
        using namespace std::chrono;
        return static_cast<std::int64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
#endif
}

}  // namespace orv
