// The engine's search: iterative deepening at the root, alpha-beta with a
// principal-variation null window, quiescence, fixed move phases, killers, check and
// seventh-rank extensions, frontier pruning, draw scoring and a triangular best line.
// It runs inside the engine task and hands control to the window after any searched
// move when the time slice is over (through SearchHooks, engine/slice_hook.h).
#pragma once

#include <cstdint>

#include "engine/engine_records.h"
#include "engine/engine_state.h"

constexpr int16_t MateScore = 32000; // a mate at ply p scores +-(32000 - 128 p)
constexpr int16_t SearchInfinity = 32512;

// Values of one search, kept from SearchRoot's start to its end.
struct TSearchValues {
  TEngineMove Killer[MaxPly + 1][2];
  bool InCheckAt[MaxPly + 2];       // ply -1..23
  int16_t SeventhPawnAt[MaxPly + 3]; // ply -2..23, -1 none
  bool AbortSearch;
  int16_t DrawReference;
  bool& InCheck(int ply) { return InCheckAt[ply + 1]; }
  int16_t& SeventhPawn(int ply) { return SeventhPawnAt[ply + 2]; }
};
extern TSearchValues Search;

// Called with Top = 0; leaves the result in BestLine and Score.
void SearchRoot();
int16_t SearchIteration(int16_t alpha, int16_t beta);
bool MoveTimeUp();
void FindSeventhRankPawns();
// The slice hand-over, after every take-back of a searched move.
void CheckTimeSlice();
