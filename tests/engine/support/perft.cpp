#include "perft.h"

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "position_setup.h"

uint64_t Perft(int depth) {
  TEngineState& s = EngineState;
  TEngineMove moves[MoveListSize];
  const int count = CopyGeneratedMoves(moves);
  // Legality from the check and pin information of the position; every legal move,
  // the last ply's included, is still made and taken back.
  TCheckInfo check;
  FindCheckInfo(check);
  uint64_t nodes = 0;
  for (int i = 0; i < count; ++i) {
    const int known = LegalityByCheckInfo(check, moves[i]);
    if (known == 1) continue;
    if (depth <= 1) {
      // A leaf is made on the board only: nothing reads the move stack or the side to
      // move after it.
      MakeUnmake(moves[i], false);
      const bool legal = known == 0 || !SquareAttacked(s.Opponent, s.PieceList[s.Side][0].Square);
      MakeUnmake(moves[i], true);
      nodes += legal ? 1 : 0;
      continue;
    }
    s.MoveStack[s.Top + 1] = moves[i];
    MakeGameMove(s.MoveStack[s.Top + 1]);
    // After the exchange of sides the mover is the opponent.
    if (known == 0 || !SquareAttacked(s.Side, s.PieceList[s.Opponent][0].Square)) nodes += Perft(depth - 1);
    UnmakeGameMove(moves[i]);
  }
  return nodes;
}
