/*
 * Makes each generated move, skips those that leave the mover's king attacked and adds up the
 * leaves below. From the standard start, depth 1 gives 20 and depth 2 gives 400.
 */
#include "perft.h"

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "position_setup.h"

uint64_t Perft(int depth) {
  TEngineState& s = EngineState;
  TEngineMove moves[MoveListSize];
  const int count = CopyGeneratedMoves(moves);
  uint64_t nodes = 0;
  for (int i = 0; i < count; ++i) {
    s.MoveStack[s.Top + 1] = moves[i];
    MakeGameMove(s.MoveStack[s.Top + 1]);
    // After the exchange of sides the mover is the opponent.
    if (!SquareAttacked(s.Side, s.PieceList[s.Opponent][0].Square)) nodes += depth <= 1 ? 1 : Perft(depth - 1);
    UnmakeGameMove(moves[i]);
  }
  return nodes;
}
