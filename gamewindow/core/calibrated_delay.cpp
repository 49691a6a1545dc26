#include "gamewindow/core/calibrated_delay.h"

#include "platform/ticks.h"

namespace gamewindow {

std::int32_t DelayLoopsPer500ms = 0;

namespace {

std::int32_t SystemTicks() { return platform::GetTickCount(); }

std::function<std::int32_t()>& TickSource() {
  static std::function<std::int32_t()> source = SystemTicks;
  return source;
}

// The loop that is counted and the loop that waits: a reading of the tick count costs a
// good part of a DelayLoop, so a wait without it would run short by that part.
std::int32_t DelayPass() {
  DelayLoop();
  return TickSource()();
}

} // namespace

void DelayLoop() {
  // volatile keeps the compiler from folding the loop into a constant.
  volatile std::int32_t a = 0;
  while (a < 1000) a = (a * 2 + 4) / 2 - 1;
}

void CalibrateDelay(const std::function<std::int32_t()>& readTicks, const std::function<void()>& pumpMessages) {
  TickSource() = readTicks ? readTicks : SystemTicks;
  const auto& ticks = TickSource();
  DelayLoopsPer500ms = 0;
  const std::int32_t before = ticks();
  std::int32_t t = ticks();
  while (t == before) {
    if (pumpMessages) pumpMessages();
    t = ticks();
  }
  std::int32_t loops = 0;
  std::int32_t now = t;
  do {
    now = DelayPass();
    ++loops;
  } while (std::int32_t(std::uint32_t(now) - std::uint32_t(t)) < 500);
  DelayLoopsPer500ms = loops;
}

void SetDelayLoopsPer500ms(std::int32_t loops) {
  DelayLoopsPer500ms = loops < 0 ? 0 : loops;
  TickSource() = SystemTicks;
}

std::int32_t DelayLoopsFor(std::int32_t ms) {
  // The 64-bit product cannot overflow; at 100000 loops per 500 ms, 20 ms gives 4000.
  const std::int64_t n = std::int64_t(ms) * DelayLoopsPer500ms / 500;
  if (n < 1) return 1;
  return n > INT32_MAX ? INT32_MAX : std::int32_t(n);
}

void BusyDelay(std::int32_t ms) {
  // The readings are made, not used: they belong to the pass that was counted.
  volatile std::int32_t last = 0;
  for (std::int32_t n = DelayLoopsFor(ms); n > 0; --n) last = DelayPass();
  (void)last;
}

} // namespace gamewindow
