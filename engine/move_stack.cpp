#include "engine/move_stack.h"

#include <algorithm>

#include "engine/board.h"

namespace {

TEngineState& S = EngineState;

} // namespace

void ResetMoveStack() {
  HistoryEntriesChanged();
  S.Top = -1;
  S.MoveStack[-1] = NoMove;
  S.ForgottenCastlingSquares = 0;
}

void RebaseMoveStack() {
  if (S.Top >= -1) return;
  HistoryEntriesChanged();
  const int shift = -1 - S.Top;
  for (int i = S.Top; i >= HistoryBottom; --i) S.MoveStack[i + shift] = S.MoveStack[i];
  S.Top = -1;
}

void CommitMove() {
  HistoryEntriesChanged();
  --S.Top;
  // The game's moves and the start marker below them move down; what lies further down
  // is never read (two entries more are moved, to be safe).
  const int marker = std::min<int>(S.Top, -1) - S.PlyCount;
  for (int i = std::max(HistoryBottom, marker - 2); i <= S.Top; ++i) S.MoveStack[i] = S.MoveStack[i + 1];
  // The oldest move, moved onto the sentinel, is forgotten.
  ForgetHistoryMove(S.MoveStack[HistoryBottom]);
  S.MoveStack[HistoryBottom] = NoMove;
}

void ClearPrediction() {
  S.PredictedLine[0] = NoMove;
  S.ExpectedScore = 0;
}

void PlayMove(const TEngineMove& move) {
  const TEngineMove copy = move;
  MakeGameMove(copy);
}

void PlayUserMove() {
  HistoryEntriesChanged();
  S.MoveStack[S.Top + 1] = S.FoundMove;
  S.LastUserMove = S.FoundMove;
  ClearPrediction();
  PlayMove(S.MoveStack[S.Top + 1]);
}

bool LeavesKingInCheck(const TEngineMove& move) {
  return TryOnBoard(move, [] { return SquareAttacked(S.Opponent, S.PieceList[S.Side][0].Square); });
}

uint8_t FindMove(const TEngineMove& pattern) {
  ++S.Top;
  S.FoundMove = NoMove;
  GenerateMovesRemembered();
  for (NextMove(); IsMove(S.CurrentMove); NextMove()) {
    const TEngineMove& m = S.CurrentMove;
    if (pattern.Type != 0 && pattern.Type != m.Type) continue;
    if (OnBoard(pattern.To) && pattern.To != m.To) continue;
    if (OnBoard(pattern.From) && pattern.From != m.From) continue;
    // A promotion carries its new piece, so "pawn move" means a non-promoting one.
    const bool matchIsPawn = m.Type == ptPawn;
    const bool foundIsPawn = S.FoundMove.Type == ptPawn;
    if (!IsMove(S.FoundMove) || (matchIsPawn && !foundIsPawn)) {
      S.FoundMove = m;
    } else if (foundIsPawn && !matchIsPawn) {
      continue;
    } else {
      --S.Top;
      return fmAmbiguous;
    }
  }
  --S.Top;
  if (!IsMove(S.FoundMove)) return fmNoSuchMove;
  return LeavesKingInCheck(S.FoundMove) ? fmLeavesKingInCheck : fmFound;
}

void CommitGameMove(const TEngineMove& move) {
  S.MoveStack[S.Top + 1] = move;
  PlayMove(S.MoveStack[S.Top + 1]);
  CommitMove();
}
