// What the interface calls share inside the engine (not for the window: see
// engine/engine_api.h). All of it works on the working copy.
#pragma once

#include <cstdint>

#include "engine/engine_api.h"

TEngineStatus EngineStatusOf(uint8_t flags);
TMoveStatus WorkingGameState(int16_t& halfMoves, int16_t& mateIn);
bool WorkingSufficientMaterial();
// Sends a command to the engine task and lets it run until it waits again.
uint16_t SendCommand(uint16_t command);
// Ends a job that is waiting or running, so that the position can be changed.
void EndPendingJob();
