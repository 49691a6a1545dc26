// What the window knows of the engine's position: both sides' legal moves, the board
// with its highlights and the position info. The moves of a game replayed silently (a
// game being loaded) need only the side to move's moves, to read and disambiguate the
// next move; the rest is listed once, for the position the silent replay ends on.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"
#include "game/core/move_hints.h"

namespace game {

enum class TListed : uint8_t {
  Nothing, // nothing is current (a move taken back silently)
  Mover,   // only the side to move's moves
  All,
};

struct TPositionLists {
  THintList Mover{};
  THintList Opponent{};
  TBoard Board{};
  TPositionInfo Info{};
  TListed Listed = TListed::Nothing;
};

// Lists the engine's position as far as `what` says; Nothing lists nothing and marks
// the lists stale.
void ListPosition(TPositionLists& lists, TListed what);
// Lists what is not current yet, up to `what`.
void CompleteLists(TPositionLists& lists, TListed what = TListed::All);

} // namespace game
