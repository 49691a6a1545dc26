// The captured pieces of both colours: a counter per piece type and the order in which
// they are shown in the taken rows.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"

namespace game {

inline constexpr int kTakenSlots = 16;

struct TTakenPieces {
  int16_t Count[2][7]{}; // [colour][type 1..6]
  uint8_t List[2][kTakenSlots + 2]{}; // [colour][slots 1..16 types, 0 empty; slot 17 always 0]
};

void AddTakenPiece(TTakenPieces& taken, int colour, int type);
// A piece that is not counted comes back as the pawn it was promoted from.
void RemoveTakenPiece(TTakenPieces& taken, int colour, int type);
// Both colours to the full set of sixteen pieces.
void ResetTakenPieces(TTakenPieces& taken);
// The full set less every piece standing on the board (ranks 1 to 8, files within).
void RebuildTakenPieces(TTakenPieces& taken, const TBoard& board);

} // namespace game
