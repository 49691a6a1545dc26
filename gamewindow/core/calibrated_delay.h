// Short busy waits for animations: a fixed loop counted against 500 ms once at start-up,
// then run in proportion to the wait asked for. The wait processes no messages.
#pragma once

#include <cstdint>
#include <functional>

namespace gamewindow {

// The number of DelayLoop runs counted in 500 ms; 0 before calibration.
extern std::int32_t DelayLoopsPer500ms;

// One unit of busy work: 1000 passes of a multiplication and a division.
void DelayLoop();

// Counts DelayLoop runs until the tick count (milliseconds) has advanced by 500 from the
// first tick edge. readTicks defaults to platform::GetTickCount; pumpMessages runs while
// the edge is awaited (may be empty).
void CalibrateDelay(const std::function<std::int32_t()>& readTicks = {},
                    const std::function<void()>& pumpMessages = {});

// Tests and callers that know the machine's speed set the figure directly.
void SetDelayLoopsPer500ms(std::int32_t loops);

// How many DelayLoop runs BusyDelay(ms) makes: at least one.
std::int32_t DelayLoopsFor(std::int32_t ms);

// Waits about ms milliseconds without processing messages.
void BusyDelay(std::int32_t ms);

} // namespace gamewindow
