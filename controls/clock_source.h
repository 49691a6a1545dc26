#pragma once

#include <cstdint>
#include <functional>

namespace orv {

// The present time in milliseconds of a monotonic clock; tests hand in their own.
using MillisecondClock = std::function<std::int64_t()>;

// The clock the controls use unless they are given another: the program's monotonic
// millisecond clock.
MillisecondClock defaultMillisecondClock();

}  // namespace orv
