/*
 * Keeps a counter per piece type and a gapless display row for each colour, changing both
 * together. A rebuild treats the full set as captured and then takes out each piece found on the
 * board, so what is left is what was lost.
 */
#include "game/core/taken_pieces.h"

namespace game {

namespace {
bool ValidPiece(int colour, int type) { return (colour == 0 || colour == 1) && type >= 1 && type <= 6; }
} // namespace

void AddTakenPiece(TTakenPieces& taken, int colour, int type) {
  if (!ValidPiece(colour, type)) return;
  taken.Count[colour][type] += 1;
  uint8_t* list = taken.List[colour];
  // Removal closes gaps, so the first empty slot is also the end of the row.
  for (int slot = 1; slot <= kTakenSlots; ++slot) {
    if (list[slot] == 0) {
      list[slot] = uint8_t(type);
      return;
    }
  }
}

void RemoveTakenPiece(TTakenPieces& taken, int colour, int type) {
  if (!ValidPiece(colour, type)) return;
  // A second queen on the board finds the queen count at 0, so a pawn leaves the row in her place.
  if (taken.Count[colour][type] < 1) type = ptPawn;
  taken.Count[colour][type] -= 1;
  uint8_t* list = taken.List[colour];
  // Searching from the end removes the latest piece of that type. The shift reads slot 17 when s
  // is 16, which is why that slot must stay 0.
  for (int slot = kTakenSlots; slot >= 1; --slot) {
    if (list[slot] == type) {
      for (int s = slot; s <= kTakenSlots; ++s) list[s] = list[s + 1];
      list[kTakenSlots + 1] = 0;
      return;
    }
  }
}

void ResetTakenPieces(TTakenPieces& taken) {
  // Indexed by type, with 0 unused; the counts add up to the sixteen entries of kOrder and must
  // keep matching them.
  static constexpr int16_t kCounts[7] = {0, 1, 1, 2, 2, 2, 8};
  static constexpr uint8_t kOrder[kTakenSlots] = {ptKing,   ptQueen,  ptRook, ptRook, ptKnight, ptKnight,
                                                  ptBishop, ptBishop, ptPawn, ptPawn, ptPawn,   ptPawn,
                                                  ptPawn,   ptPawn,   ptPawn, ptPawn};
  for (int colour = 0; colour < 2; ++colour) {
    for (int type = 0; type < 7; ++type) taken.Count[colour][type] = kCounts[type];
    taken.List[colour][0] = 0;
    for (int slot = 1; slot <= kTakenSlots; ++slot) taken.List[colour][slot] = kOrder[slot - 1];
    taken.List[colour][kTakenSlots + 1] = 0;
  }
}

void RebuildTakenPieces(TTakenPieces& taken, const TBoard& board) {
  ResetTakenPieces(taken);
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 1; file <= 8; ++file) {
      const TBoardCell& cell = board.At(file, rank);
      if (cell.Piece != 0) RemoveTakenPiece(taken, cell.Colour, cell.Piece);
    }
}

} // namespace game
