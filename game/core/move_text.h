// Moves as text in the four notation styles, and the texts built from them: padded
// column texts, one ply of the history, the game result, the status line's move part
// and the engine status label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_records.h"
#include "game/core/move_history.h"
#include "game/core/vocabulary.h"

namespace game {

enum TNotationStyle : int16_t {
  nsStandard = 0, // standard algebraic: PGN, the screen with Notation 0
  nsLong = 1,     // long algebraic: the own game format
  nsComputer = 2, // computer: g1f3
  nsBareKey = 3,  // the opening lookup key
};

// The move in that style; side is the colour of the ply (it decides a resignation's
// result).
std::string MoveText(const TLetters& letters, int style, const TMoveRecord& move, int side);
// MoveText padded for a fixed-pitch column (nine characters in front of the marks).
std::string MoveColumnText(const TLetters& letters, int style, const TMoveRecord& move, int side);
// The engine's search line: the Notation style, long algebraic when Notation is 0.
std::string WorkingMoveText(const TLetters& letters, int notation, const TMoveRecord& move, int side);

// Result forms.
inline constexpr int kResultMoveList = 0; // after the last ply in move lists
inline constexpr int kResultFull = 1;     // PGN Result tag, a PGN game without moves
inline constexpr int kResultFinal = 2;    // PGN final token after the moves
// The result of the status at the current ply (CurrentGameStatus) for the winner.
std::string ResultText(int form, int winner, uint8_t status);

// One ply of the history: its move, or for the ply just after the last entry the given
// result text (ResultText(0, Winner, ...)); empty outside.
std::string PlyMoveText(const TLetters& letters, int style, int ply, const MoveHistory& history, int firstPly,
                        const std::string& resultAfterLast);
std::string PlyMoveColumnText(const TLetters& letters, int style, int ply, const MoveHistory& history,
                              int firstPly, const std::string& resultAfterLast);

// The move part of the status line for currentPly ("12... exd3  " and a remark); empty
// when the ply has no entry.
std::string StatusMoveText(const TLetters& letters, int notation, const MoveHistory& history, int firstPly,
                           int currentPly, const MessageTexts& texts);

// Engine status: 1 thinking, 2 pondering, 3 finished without a move, other idle.
std::string StatusTypeText(const MessageTexts& texts, int engineStatus);

} // namespace game
