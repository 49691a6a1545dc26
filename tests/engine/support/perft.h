// Perft: counts the leaf nodes of the legal move tree with full make and take-back
// on the engine's move stack (the move list is copied at each ply).
#pragma once

#include <cstdint>

uint64_t Perft(int depth);
