/*
 * Translates squares and moves between the engine's 0x88 form and the file and rank records used
 * outside it. Off-board squares become 0 0 in a record, and a zero file or rank becomes an
 * off-board square, which move matching takes as a wildcard.
 */
#include "engine/engine_records.h"

void SquareToFileRank(int square, uint8_t& file, uint8_t& rank) {
  if (!OnBoard(square)) {
    file = 0;
    rank = 0;
    return;
  }
  file = uint8_t((square & 15) + 1);
  rank = uint8_t((square >> 4) + 1);
}

uint8_t FileRankToSquare(uint16_t interfaceSquare) {
  if (interfaceSquare == 0) return NoSquare;
  // File or rank 0 becomes -1 and so an off-board number: "any square" in a pattern.
  const int8_t file = int8_t(interfaceSquare & 0xFF);
  const int8_t rank = int8_t(interfaceSquare >> 8);
  // File 5 with rank 0 gives -16 | 4 = -12, stored as 0xF4, which OnBoard rejects.
  return uint8_t(((rank - 1) * 16) | (file - 1));
}

void MoveRecordToEngineMove(const TMoveRecord& record, TEngineMove& move) {
  move.From = record.FromFile == 0 ? 8 : FileRankToSquare(MakeInterfaceSquare(record.FromFile, record.FromRank));
  move.To = record.ToFile == 0 ? 8 : FileRankToSquare(MakeInterfaceSquare(record.ToFile, record.ToRank));
  move.Type = record.Piece;
  move.Special = 0;
  move.Captured = 0;
}

// Taking a move back compares all five bytes through SameMove, so capture and special must be
// filled; every special kind folds to 1, as Type tells them apart.
void MoveRecordToEngineMoveFull(const TMoveRecord& record, TEngineMove& move) {
  MoveRecordToEngineMove(record, move);
  move.Captured = record.Captured;
  move.Special = record.Special != 0 ? 1 : 0;
}

// Score, clocks and, for ordinary moves and promotions, the extra squares are not written, so the
// caller clears the record first.
void EngineMoveToMoveRecord(const TEngineMove& move, TMoveRecord& record) {
  record.Piece = move.Type;
  SquareToFileRank(move.From, record.FromFile, record.FromRank);
  SquareToFileRank(move.To, record.ToFile, record.ToRank);
  record.Captured = move.Captured;
  record.Captures = move.Captured != 0 ? 1 : 0;
  record.Status = msNormal;
  if (move.Special == 0) {
    record.Special = mkOrdinary;
    return;
  }
  if (move.Type == ptKing) {
    int rookTo = 0, rookFrom = 0;
    CastlingRookSquares(move.To, rookTo, rookFrom);
    record.Special = mkCastling;
    SquareToFileRank(rookFrom, record.ExtraFromFile, record.ExtraFromRank);
    SquareToFileRank(rookTo, record.ExtraToFile, record.ExtraToRank);
  } else if (move.Type == ptPawn) {
    record.Special = mkEnPassant;
    record.Captures = 1;
    // Rank of the from square, file of the to square: 0x44 to 0x53 captures on 0x43.
    SquareToFileRank((move.From & 0xF0) | (move.To & 0x0F), record.ExtraFromFile, record.ExtraFromRank);
  } else {
    record.Special = mkPromotion;
  }
}

bool SameMoveRecord(const TMoveRecord& a, const TMoveRecord& b) {
  return a.Piece == b.Piece && a.FromFile == b.FromFile && a.FromRank == b.FromRank &&
         a.ToFile == b.ToFile && a.ToRank == b.ToRank && a.Captures == b.Captures &&
         a.Status == b.Status;
}
