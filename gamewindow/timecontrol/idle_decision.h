// What the idle handler does on one pass, from the game state, the freeze, the engine's
// status and the remaining turn time; and what it does once the pass has run.
#pragma once

#include <cstdint>

namespace gamewindow {

enum class TIdleStep {
  Skip,          // no running game, or frozen: nothing happens
  ThinkSlice,    // the engine thinks: one slice of RefreshRate ticks
  StartMove,     // the turn time is up: the computer moves for the side to move
  PonderSlice,   // the engine ponders: one slice of one tick
  Refresh,       // nothing to run: only the status and clocks
};

// engineStatus: 0 idle, 1 thinking, 2 pondering, 3 finished without a move.
TIdleStep IdleStep(int gameState, bool frozen, int engineStatus, std::int32_t turnRemaining);

// After the pass: accept the computer's move when the search ended during this slice.
bool IdleAcceptsMove(int statusBefore, int statusAfter);
// Whether the program may wait for messages (the engine finished without a move).
bool IdleDone(int statusAfter);

} // namespace gamewindow
