// The move stack: game history below index 0, the search path from 0 upwards;
// making, taking back, committing and rebasing game moves; legality of one move
// and FindMove, which turns a partly known move into the legal move it denotes.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"
#include "engine/engine_state.h"

#include "engine/board.h"

// Inline: perft and the game-move paths make and take back every move they try.
inline void MakeGameMove(const TEngineMove& move) {
  TEngineState& s = EngineState;
  ++s.Top;
  if (s.Top < 0) HistoryEntriesChanged(); // the caller has just written this entry
  ++s.PlyCount;
  MakeUnmake(move, false);
  const uint8_t side = s.Side;
  s.Side = s.Opponent;
  s.Opponent = side;
  s.MoverColour = s.Side;
}

inline void UnmakeGameMove(const TEngineMove& move) {
  TEngineState& s = EngineState;
  const uint8_t side = s.Side;
  s.Side = s.Opponent;
  s.Opponent = side;
  s.MoverColour = s.Side;
  MakeUnmake(move, true);
  --s.PlyCount;
  --s.Top;
}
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
