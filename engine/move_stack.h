// The move stack: game history below index 0, the search path from 0 upwards;
// making, taking back, committing and rebasing game moves; legality of one move
// and FindMove, which turns a partly known move into the legal move it denotes.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"
#include "engine/engine_state.h"

void MakeGameMove(const TEngineMove& move);
void UnmakeGameMove(const TEngineMove& move);
void ResetMoveStack();
void RebaseMoveStack();
void CommitMove();
void ClearPrediction();
void PlayMove(const TEngineMove& move);
void PlayUserMove();
bool LeavesKingInCheck(const TEngineMove& move);
// Pattern: type 0 = any piece, an off-board square = any square. Returns fmFound,
// fmNoSuchMove, fmLeavesKingInCheck or fmAmbiguous; the match is left in FoundMove.
uint8_t FindMove(const TEngineMove& pattern);
// Stores the move at entry Top + 1 (= 0), plays it and commits it (idle state).
void CommitGameMove(const TEngineMove& move);
