// What the window is doing and who plays which side, and the rules that follow from
// them alone.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"

namespace gamewindow {

enum TGameState : std::uint8_t {
  gsSilent = 0,      // moves applied without display
  gsQuietReplay = 1, // moves shown without pauses, comments or sounds
  gsReplay = 2,      // visible replay with pauses and comment boxes
  gsSetup = 3,       // board set-up
  gsStopped = 4,     // no game running
  gsAnalyse = 5,     // the engine analyses without a time limit
  gsPlaying = 6,
  gsHint = 7,
};

enum TPlayerMode : std::uint8_t {
  pmNone = 0,
  pmAutoPlay = 1,  // the computer plays both sides
  pmPlayWhite = 2, // the human plays white
  pmPlayBlack = 3, // the human plays black
  pmTwoPlayer = 4,
};

// Messages of the mode label.
inline constexpr int kMsgGameStateLabel = 2061; // + state, for states 0 to 5
inline constexpr int kMsgGameOverLabel = 2067;
inline constexpr int kMsgPlayerModeLabel = 2080; // + mode, for modes 1 to 4

// The label of a state outside play, or of a player mode in play; 0 for none.
int ModeLabelMessage(TGameState state, TPlayerMode mode, bool gameOver);

// Whether the engine moves now for sideToMove (0 white, 1 black).
bool ComputersTurn(TGameState state, TPlayerMode mode, int sideToMove);

// The player mode a user's own move in the stopped state gives: the human takes the side
// that moves first.
TPlayerMode PlayerModeForUserStart(int firstPly);

// Search depth and opening-library ply limit for the engine.
struct TStrength {
  std::int16_t Depth;
  std::int16_t BookDepth;
};
TStrength StrengthFor(TGameState state, std::int32_t searchDepth, bool useOpeningLib, bool standardStart);

// The position checks of a new game that run whatever the ValidateBoard setting:
// 0 when both pass, else the message of the first that fails (1002 en passant, 1003
// half-move clock).
inline constexpr int kMsgInvalidPosition = 1001;
inline constexpr int kMsgBadEnPassant = 1002;
inline constexpr int kMsgBadHalfMoves = 1003;
// The engine cannot hold the position (more than 16 pieces of a colour, an occupied
// en-passant square).
inline constexpr int kMsgEngineRefusesPosition = 1009;
int CheckStartPosition(const TBoard& board, const TPositionInfo& info, int firstPly);

// SetGamePlay: whether the board must turn so that the human's colour is at the bottom.
bool BoardTurnsFor(TPlayerMode mode, bool rotated);

} // namespace gamewindow
