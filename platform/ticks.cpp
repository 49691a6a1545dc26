/*
 * Reads milliseconds from a replaceable process-wide source, or the steady clock when none is set,
 * and derives both 32-bit counts from that reading.
 */
#include "platform/ticks.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// A local static exists from its first use, so other static initialisers can call in here.
std::mutex& sourceMutex() {
    static std::mutex m;
    return m;
}

std::function<std::int64_t()>& source() {
    static std::function<std::int64_t()> s;
    return s;
}

std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Keeps the low 32 bits: 3000000000 becomes -1294967296.
std::int32_t wrap32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

std::int64_t MonotonicMs() {
    std::function<std::int64_t()> s;
    {
        std::lock_guard lock(sourceMutex());
        // Copied so that the source runs outside the lock and may itself call
        // SetMillisecondSource.
        s = source();
    }
    return s ? s() : steadyMs();
}

std::int32_t GetTickCount() { return wrap32(MonotonicMs()); }

std::int32_t MsToTicks(std::int64_t ms) {
    // 64-bit arithmetic: ms x 91 stays far from overflow for any uptime.
    std::int32_t t = wrap32(ms * 91 / 5000);
    // 1000 ms give 18; 54 ms divide to 0 and become 1.
    return t == 0 ? 1 : t;
}

std::int32_t GetTicks() { return MsToTicks(MonotonicMs()); }

void SetMillisecondSource(std::function<std::int64_t()> s) {
    std::lock_guard lock(sourceMutex());
    source() = std::move(s);
}

FakeClock::FakeClock(std::int64_t startMs) : now_(startMs) {
    SetMillisecondSource([this] { return now_.load(); });
}

FakeClock::~FakeClock() { SetMillisecondSource({}); }

}  // namespace platform
