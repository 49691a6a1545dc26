// Short busy waits for animations: a fixed loop counted against 500 ms once at start-up,
// then run in proportion to the wait asked for. The wait processes no messages.
#pragma once

#include <cstdint>
#include <functional>

namespace gamewindow {

// The number of delay passes counted in 500 ms; 0 before calibration.
extern std::int32_t DelayLoopsPer500ms;

// One unit of busy work: 1000 passes of a multiplication and a division.
void DelayLoop();

// Counts delay passes until the tick count (milliseconds) has advanced by 500 from the
// first tick edge. readTicks defaults to platform::GetTickCount; pumpMessages runs while
// the edge is awaited (may be empty). A pass is DelayLoop and one reading of the tick
// count, the reading that ends the count; BusyDelay then runs the very same passes on the
// same tick source, so a wait takes what its passes took while they were counted.
void CalibrateDelay(const std::function<std::int32_t()>& readTicks = {},
                    const std::function<void()>& pumpMessages = {});

// Tests and callers that know the machine's speed set the figure directly; the waits
// then read the system tick count again.
void SetDelayLoopsPer500ms(std::int32_t loops);

// How many delay passes BusyDelay(ms) makes: at least one.
std::int32_t DelayLoopsFor(std::int32_t ms);

// Waits about ms milliseconds without processing messages.
void BusyDelay(std::int32_t ms);

} // namespace gamewindow
