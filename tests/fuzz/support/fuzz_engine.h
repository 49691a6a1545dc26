// The engine as the fuzz targets use it: built once, on a clock that stands still, with
// a fixed random seed, so every run of an input does the same.
#pragma once

#include <cstdint>

#include "engine/engine_api.h"

namespace fuzz {

// A fresh engine unit, the shipped opening library left out unless useBook.
void StartEngine(bool useBook = false);
// Thinks at most `depth` plies and plays the move found; false when no move came.
bool ThinkBriefly(int16_t depth);
// The legal moves of the side to move (at most n, a zero record after them).
int ListLegalMoves(TMoveRecord* list, int n);

} // namespace fuzz
