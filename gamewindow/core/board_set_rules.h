// The board set-up dialog without its window: what its controls show for a position,
// and what they give back.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_records.h"

namespace gamewindow {

// The controls of the dialog, as text and ticks.
struct TBoardSetValues {
  bool WhiteKing = false, WhiteQueen = false; // castling still allowed
  bool BlackKing = false, BlackQueen = false;
  int FirstPlayer = 0;    // 0 white, 1 black
  std::string FirstMove;  // the number of the first move
  std::string EnPassant;  // "e3", or empty for none
  std::string FiftyMoves; // moves since the last capture or pawn move
  int Status = 0;         // 0 normal, 1 drawn, 2 resigned
};

// Longest texts the three edits take.
inline constexpr int kFirstMoveChars = 3;
inline constexpr int kEnPassantChars = 2;
inline constexpr int kFiftyMoveChars = 3;

TBoardSetValues BoardSetValuesFor(int firstPly, const TPositionInfo& info);

// Writes the values back: a move number that is not a number counts as 1, a move number
// below 1 gives the first ply 0 (1 with black to move); a half-move count that is not a
// number, or is negative, counts as 0; an unreadable en-passant text clears the square.
void ApplyBoardSetValues(const TBoardSetValues& values, std::int16_t& firstPly, TPositionInfo& info);

// Whether a game state ends the game: mate, stalemate, resigned, fifty moves,
// repetition, insufficient material, draw agreed, time expired.
bool StatusEndsGame(int status);

} // namespace gamewindow
