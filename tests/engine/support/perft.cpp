#include "perft.h"

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "position_setup.h"

namespace {

// The last ply: every legal move is made on the board only and taken back; nothing reads
// the move stack or the side to move after it, and the move list stays as generated.
uint64_t LeafCount() {
  TEngineState& s = EngineState;
  ++s.Top;
  GenerateMoves();
  --s.Top;
  TCheckInfo check;
  FindCheckInfo(check);
  uint64_t nodes = 0;
  const TEngineMove* const moves = &s.MoveList[1];
  const int count = s.MoveCount;
  for (int i = 0; i < count; ++i) {
    const int known = LegalityByCheckInfo(check, moves[i]);
    if (known == 1) continue;
    // The barrier keeps the compiler from folding a make that nothing reads into its
    // take-back.
    nodes += TryOnBoard(moves[i], [&] {
      asm volatile("" ::: "memory");
      return known == 0 || !SquareAttacked(s.Opponent, s.PieceList[s.Side][0].Square);
    });
  }
  return nodes;
}

} // namespace

uint64_t Perft(int depth) {
  if (depth <= 1) return LeafCount();
  TEngineState& s = EngineState;
  TEngineMove moves[MoveListSize];
  const int count = CopyGeneratedMoves(moves);
  // Legality from the check and pin information of the position; every legal move is
  // still made and taken back.
  TCheckInfo check;
  FindCheckInfo(check);
  uint64_t nodes = 0;
  for (int i = 0; i < count; ++i) {
    const int known = LegalityByCheckInfo(check, moves[i]);
    if (known == 1) continue;
    s.MoveStack[s.Top + 1] = moves[i];
    MakeGameMove(s.MoveStack[s.Top + 1]);
    // After the exchange of sides the mover is the opponent.
    if (known == 0 || !SquareAttacked(s.Side, s.PieceList[s.Opponent][0].Square)) nodes += Perft(depth - 1);
    UnmakeGameMove(moves[i]);
  }
  return nodes;
}
