// A PGN library replayed game after game with the engine calls that the game window
// makes when it loads a game silently (EnterMove, AcceptLastMove, BoardExecuteMove,
// FinaliseLoad's walk back to the start, BoardRetractMove): each move parsed against the
// mover's legal moves, entered, accepted (cancel, last move) and the new position's
// mover's moves listed; then every move taken back and the start position listed in
// full. Used by the replay benchmark and the replay program.
#pragma once

#include <string>
#include <vector>

struct TLibraryReplay {
  int Games = 0;
  int Plies = 0;
  int Refused = 0; // move tokens that the parser or the engine refused
};

// The library made of the PGN files of a folder (empty: $VP_PGN_FOLDER, else the PGN
// fixtures), repeated up to `games` games.
std::string MakeLibraryText(int games, const std::string& folder = "");
TLibraryReplay ReplayLibrary(const std::vector<std::string>& lines);
