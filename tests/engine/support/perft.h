// Perft: counts the leaf nodes of the legal move tree with full make and take-back
// on the engine's move stack (the move list is copied at each ply but the last, whose
// moves are read from the list as generated and made and taken back on the board alone);
// a move's legality comes from the position's check and pin information where that
// decides it.
#pragma once

#include <cstdint>

uint64_t Perft(int depth);
