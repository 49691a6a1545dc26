// What the menu and button commands decide without a window: where undo and redo go,
// who plays after the Stop and Computer Move commands, the command line of a variation
// window, and which web addresses the program opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamewindow/core/game_modes.h"

namespace gamewindow {

struct TPlyCounters {
  int FirstPly = 0, LastPly = 0, CurrentPly = -1;
};

// The ply to pass to GotoMove (which shows the position before it); nullopt: nothing to
// undo or redo. Against the computer in a running game the one-step commands move by
// the human's move and the computer's reply together.
bool PlaysAgainstComputer(TPlayerMode mode, TGameState state);
std::optional<int> Undo1Target(const TPlyCounters& p, bool againstComputer);
std::optional<int> Redo1Target(const TPlyCounters& p, bool againstComputer);
std::optional<int> Undo2Target(const TPlyCounters& p);
std::optional<int> Redo2Target(const TPlyCounters& p);

// Computer Move in the stopped state: the computer takes the side that moves first.
TPlayerMode ComputerMoveMode(int firstPly);
// Stop during auto play: the human takes the side that is not moving (sideToMove 0 white).
TPlayerMode StopAutoPlayMode(int sideToMove);

// The square size of a variation window: a smaller board than the first window's.
int VariationSquareSize(int squareSize);
// The arguments a variation window starts with: the ply to show and its square size.
std::vector<std::string> VariationArguments(int currentPly, int squareSize);

// Only plain web pages are opened: an http or https address with a host, without
// blanks or control characters. Anything else (files, other schemes, programs) is refused.
bool IsWebAddressAllowed(const std::string& address);

// Pasted text that is one position in FEN (a placement of eight ranks) rather than a game.
bool LooksLikeFEN(const std::string& text);

} // namespace gamewindow
