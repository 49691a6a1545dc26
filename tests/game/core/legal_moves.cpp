/*
 * Sets up the position in the shared engine state and filters the generated moves there; the
 * position stays in that state after the call.
 */
#include "legal_moves.h"

#include <utility>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "position_setup.h"

std::vector<TMoveRecord> LegalMovesOf(const std::string& fen, bool otherSide) {
  std::vector<TMoveRecord> list;
  if (!SetupFromFen(fen)) {
    // A FEN that cannot be set up gives just the closing record.
    list.push_back(TMoveRecord{});
    return list;
  }
  TEngineState& s = EngineState;
  if (otherSide) std::swap(s.Side, s.Opponent);
  ++s.Top;
  GenerateMoves();
  const int count = s.MoveCount;
  for (int i = 1; i <= count; ++i) {
    const TEngineMove move = s.MoveList[i];
    if (LeavesKingInCheck(move)) continue;
    TMoveRecord record{};
    EngineMoveToMoveRecord(move, record);
    list.push_back(record);
  }
  --s.Top;
  list.push_back(TMoveRecord{});
  return list;
}
