/*
 * Measures how many runs of DelayLoop fit in 500 ms, then waits by repeating it in proportion.
 * CalibrateDelay must run, or a figure be set, before BusyDelay; with the figure at 0 each wait is
 * a single run.
 */
#include "gamewindow/core/calibrated_delay.h"

#include "platform/ticks.h"

namespace gamewindow {

std::int32_t DelayLoopsPer500ms = 0;

void DelayLoop() {
  // volatile keeps the compiler from folding the loop into a constant.
  volatile std::int32_t a = 0;
  while (a < 1000) a = (a * 2 + 4) / 2 - 1;
}

void CalibrateDelay(const std::function<std::int32_t()>& readTicks, const std::function<void()>& pumpMessages) {
  auto ticks = readTicks ? readTicks : [] { return platform::GetTickCount(); };
  DelayLoopsPer500ms = 0;
  const std::int32_t before = ticks();
  std::int32_t t = ticks();
  // Starting on a tick change keeps a partly elapsed tick out of the measurement.
  while (t == before) {
    if (pumpMessages) pumpMessages();
    t = ticks();
  }
  std::int32_t loops = 0;
  do {
    DelayLoop();
    ++loops;
  } while (std::int32_t(std::uint32_t(ticks()) - std::uint32_t(t)) < 500);
  DelayLoopsPer500ms = loops;
}

void SetDelayLoopsPer500ms(std::int32_t loops) { DelayLoopsPer500ms = loops < 0 ? 0 : loops; }

std::int32_t DelayLoopsFor(std::int32_t ms) {
  // The 64-bit product cannot overflow; at 100000 loops per 500 ms, 20 ms gives 4000.
  const std::int64_t n = std::int64_t(ms) * DelayLoopsPer500ms / 500;
  if (n < 1) return 1;
  return n > INT32_MAX ? INT32_MAX : std::int32_t(n);
}

void BusyDelay(std::int32_t ms) {
  for (std::int32_t n = DelayLoopsFor(ms); n > 0; --n) DelayLoop();
}

} // namespace gamewindow
