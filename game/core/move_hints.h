// The legal-move lists of a position (the side to move's and the other side's), the
// attack and jeopardy highlights drawn from them, the square queries of the display, the
// speech and the narration, material, the disambiguation of standard algebraic
// notation and the computer's answer to a draw offer.
#pragma once

#include <array>
#include <cstdint>

#include "engine/engine_records.h"
#include "game/core/move_history.h"

namespace game {

inline constexpr int kMaxHints = 351;
// At most 351 moves, closed by an all-zero record.
using THintList = std::array<TMoveRecord, kMaxHints + 1>;

// Highlight 1 on every piece the side to move can capture, then 2 on every piece of
// the side to move the other side can capture; the en-passant victim is the captured
// pawn's square.
void SetHighlights(TBoard& board, const TMoveRecord* moverHints, const TMoveRecord* opponentHints);

// square = file + rank x 256.
bool IsMoveTo(const TMoveRecord& move, uint16_t square);
bool IsPlainMoveTo(const TMoveRecord& move, uint16_t square);
// SquareAttackedByMover / ...ByOpponent over one list.
bool SquareAttackedBy(const TMoveRecord* hints, uint16_t square);
// SquareReachedByMover / ...ByOpponent over one list.
bool SquareReachedBy(const TMoveRecord* hints, uint16_t square);
// Some move of either list starts on the square.
bool SquareInMoveLists(const TMoveRecord* moverHints, const TMoveRecord* opponentHints, uint16_t square);
bool EnPassantAvailable(const TMoveRecord* moverHints);

// Queen 9, rook 5, bishop 3, knight 3, pawn 1.
int16_t MaterialOf(const TBoard& board, int colour);

// The move's Ambiguity from the legal moves of the position before it: 1 none, 2 the
// from-file, 3 the from-rank, 4 the from-square. A pawn capture carries at least its
// file; a promotion is compared with the other pawn moves only.
void SetDisambiguation(TMoveRecord& move, const TMoveRecord* moverHints);

inline constexpr int kPlayerModeTwoPlayers = 4;

// The computer's answer to a draw offer.
bool AcceptsDrawOffer(int playerMode, const TBoard& board, const MoveHistory& history, int firstPly,
                      int currentPly, bool standardStart);

} // namespace game
