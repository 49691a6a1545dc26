/*
 * Refreshes the stored moves, board and position info from the engine, as far as the caller asks,
 * and records that extent.
 */
#include "game/core/position_lists.h"

#include "engine/engine_api.h"

namespace game {

void ListPosition(TPositionLists& lists, TListed what) {
  const TMoveRecord any{};
  if (what == TListed::All) EngineListOpponentMoves(any, lists.Opponent.data(), kMaxHints);
  if (what != TListed::Nothing) EngineListMoves(any, lists.Mover.data(), kMaxHints);
  if (what == TListed::All) {
    EngineGetBoard(lists.Board);
    EngineGetPositionInfo(lists.Info);
    SetHighlights(lists.Board, lists.Mover.data(), lists.Opponent.data());
  }
  lists.Listed = what;
}

void CompleteLists(TPositionLists& lists, TListed what) {
  // Relies on the order of TListed, where each value includes the ones before it.
  if (lists.Listed < what) ListPosition(lists, what);
}

} // namespace game
