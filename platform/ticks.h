#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

// The one clock of the programs: a monotonic millisecond count and, derived from it, the
// tick count of the time controls (18.2 ticks a second). Tests replace the millisecond
// source with FakeClock so that nothing waits for real time.

namespace platform {

// Milliseconds of the monotonic clock (or of the injected source).
std::int64_t MonotonicMs();

// The millisecond count wrapped to 32 bits, as the system tick count of the original
// calls; compare two readings by their signed difference.
std::int32_t GetTickCount();

// Ticks: milliseconds x 91 / 5000, wrapped to 32 bits; never 0, because 0 marks a
// stopwatch that is not running.
std::int32_t GetTicks();

// The tick value of a millisecond reading, with the same wrap and the same "never 0".
std::int32_t MsToTicks(std::int64_t ms);

// Installs a millisecond source for the whole process; an empty function restores the
// monotonic clock.
void SetMillisecondSource(std::function<std::int64_t()> source);

// A manual clock for tests: installed while it lives, starts at startMs.
class FakeClock {
public:
    explicit FakeClock(std::int64_t startMs = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void advanceMs(std::int64_t ms) { now_ += ms; }
    void setMs(std::int64_t ms) { now_ = ms; }
    std::int64_t nowMs() const { return now_.load(); }

private:
    std::atomic<std::int64_t> now_;
};

}  // namespace platform
