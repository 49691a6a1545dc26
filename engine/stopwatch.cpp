#include "engine/stopwatch.h"

#include "platform/ticks.h"

void StopwatchInit(TStopwatch& watch, int32_t limit) {
  watch.Limit = limit;
  StopwatchReset(watch);
}

void StopwatchReset(TStopwatch& watch) {
  watch.StartTick = 0;
  watch.Elapsed = 0;
}

// The tick source never yields 0, so 0 can mark a stopped watch.
void StopwatchStart(TStopwatch& watch) { watch.StartTick = platform::GetTicks(); }

void StopwatchUpdate(TStopwatch& watch) {
  if (!StopwatchRunning(watch)) return;
  const int32_t now = platform::GetTicks();
  // The difference is taken modulo 2^32, so a wrap of the counter still counts forward.
  const int32_t delta = int32_t(uint32_t(now) - uint32_t(watch.StartTick));
  watch.Elapsed = int32_t(uint32_t(watch.Elapsed) + uint32_t(delta));
  watch.StartTick = now;
}

void StopwatchStop(TStopwatch& watch) {
  StopwatchUpdate(watch);
  watch.StartTick = 0;
}

void StopwatchSetLimit(TStopwatch& watch, int32_t limit) { watch.Limit = limit; }

bool StopwatchExpired(TStopwatch& watch) {
  StopwatchUpdate(watch);
  return watch.Elapsed >= watch.Limit;
}

bool StopwatchRunning(const TStopwatch& watch) { return watch.StartTick != 0; }
