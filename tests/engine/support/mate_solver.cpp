/*
 * Tries each legal move of the side to move on the shared engine state, and for each asks whether
 * all legal replies still lose, calling itself with one move less.
 */
#include "mate_solver.h"

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "position_setup.h"

namespace {

TEngineState& S = EngineState;

// Generated moves may leave the mover's own king attacked, so those are dropped here.
int LegalMoves(TEngineMove* out) {
  TEngineMove moves[MoveListSize];
  const int count = CopyGeneratedMoves(moves);
  int n = 0;
  for (int i = 0; i < count; ++i)
    if (!LeavesKingInCheck(moves[i])) out[n++] = moves[i];
  return n;
}

void Make(const TEngineMove& m) {
  S.MoveStack[S.Top + 1] = m;
  MakeGameMove(S.MoveStack[S.Top + 1]);
}

bool InCheck() { return SquareAttacked(S.Opponent, S.PieceList[S.Side][0].Square); }

} // namespace

bool MatesIn(int moves) {
  TEngineMove mine[MoveListSize];
  const int n = LegalMoves(mine);
  for (int i = 0; i < n; ++i) {
    Make(mine[i]);
    TEngineMove replies[MoveListSize];
    const int r = LegalMoves(replies);
    bool mates = false;
    if (r == 0) {
      // With no legal reply it is mate only in check, otherwise stalemate.
      mates = InCheck();
    } else if (moves > 1) {
      mates = true;
      for (int j = 0; j < r && mates; ++j) {
        Make(replies[j]);
        mates = MatesIn(moves - 1);
        UnmakeGameMove(replies[j]);
      }
    }
    UnmakeGameMove(mine[i]);
    if (mates) return true;
  }
  return false;
}
