// Operations of the engine's stopwatches (TStopwatch, engine/engine_state.h), on the
// program's tick source (platform/ticks.h: 18.2 ticks a second, never 0).
#pragma once

#include <cstdint>

#include "engine/engine_state.h"

void StopwatchInit(TStopwatch& watch, int32_t limit);
void StopwatchReset(TStopwatch& watch);
void StopwatchStart(TStopwatch& watch);
// While running, adds the ticks since the last reading to Elapsed.
void StopwatchUpdate(TStopwatch& watch);
void StopwatchStop(TStopwatch& watch);
void StopwatchSetLimit(TStopwatch& watch, int32_t limit);
bool StopwatchExpired(TStopwatch& watch);
bool StopwatchRunning(const TStopwatch& watch);
