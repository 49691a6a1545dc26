#pragma once

#include <cstdint>
#include <string>

namespace orv {

// The digital reading of an interval: hh:mm, or mm alone without hours, then :ss with
// seconds and .cc (hundredths) with hundredths, e.g. "01:02:03", "02:03.45". A negative
// interval reads as zero; hours beyond a day keep counting ("25:00:00").
std::string clockText(std::int64_t ms, bool showHours, bool showSeconds, bool showHunds);

}  // namespace orv
