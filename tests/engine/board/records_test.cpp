// Conversions between engine moves and move records, and the square numberings.
#include <gtest/gtest.h>

#include "engine/engine_records.h"
#include "tests/engine/support/position_setup.h"

namespace {

// The text is resolved against the current board, so a position must be set up first. The record
// starts zeroed, which leaves fields the conversion does not fill at 0.
TMoveRecord RecordOf(const std::string& text) {
  TMoveRecord r{};
  EngineMoveToMoveRecord(MoveOf(text), r);
  return r;
}

TEST(Records, SquareConversions) {
  // Both start at 9, a value no square has, so the zeros expected for NoSquare must really have
  // been written.
  uint8_t file = 9, rank = 9;
  // The high hex digit is the rank and the low one the file, both from 0: 0x34 is rank 4, file 5,
  // or e4.
  SquareToFileRank(0x34, file, rank);
  EXPECT_EQ(file, 5);
  EXPECT_EQ(rank, 4);
  SquareToFileRank(NoSquare, file, rank);
  EXPECT_EQ(file, 0);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(FileRankToSquare(MakeInterfaceSquare(1, 1)), 0x00);
  EXPECT_EQ(FileRankToSquare(MakeInterfaceSquare(8, 8)), 0x77);
  EXPECT_EQ(FileRankToSquare(0), NoSquare);
  // File or rank not given: an off-board number, "any square" in a pattern.
  EXPECT_FALSE(OnBoard(FileRankToSquare(MakeInterfaceSquare(5, 0))));
  EXPECT_FALSE(OnBoard(FileRankToSquare(MakeInterfaceSquare(0, 3))));
  EXPECT_EQ(SquareText(MakeInterfaceSquare(5, 4)), "e4");
  EXPECT_EQ(LetterToFile('a'), 1);
  EXPECT_EQ(LetterToFile('H'), 8);
}

TEST(Records, CastlingCarriesTheRookSquares) {
  SetupFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  TMoveRecord r = RecordOf("e1g1");
  EXPECT_EQ(r.Special, mkCastling);
  EXPECT_EQ(r.Piece, ptKing);
  // The extra squares carry the rook's move, here h1 to f1. The additional parentheses keep the
  // commas of the pair types from splitting the macro's arguments.
  EXPECT_EQ((std::pair<int, int>(r.ExtraFromFile, r.ExtraFromRank)), (std::pair<int, int>(8, 1)));
  EXPECT_EQ((std::pair<int, int>(r.ExtraToFile, r.ExtraToRank)), (std::pair<int, int>(6, 1)));
  // Black's castling converts as well, although the position has White to move.
  r = RecordOf("e8c8");
  EXPECT_EQ(r.Special, mkCastling);
  EXPECT_EQ((std::pair<int, int>(r.ExtraFromFile, r.ExtraFromRank)), (std::pair<int, int>(1, 8)));
  EXPECT_EQ((std::pair<int, int>(r.ExtraToFile, r.ExtraToRank)), (std::pair<int, int>(4, 8)));
}

TEST(Records, EnPassantAndPromotion) {
  SetupFromFen("4k3/1P6/8/3pP3/8/8/8/4K3 w - d6 0 1");
  TMoveRecord r = RecordOf("e5d6");
  EXPECT_EQ(r.Captures, 1);
  // The target square d6 is empty, so Captured stays 0 while Captures is 1. The pawn that
  // disappears is given by the extra from square, d5.
  EXPECT_EQ(r.Captured, 0);
  EXPECT_EQ(r.Special, mkEnPassant);
  EXPECT_EQ((std::pair<int, int>(r.ExtraFromFile, r.ExtraFromRank)), (std::pair<int, int>(4, 5)));
  r = RecordOf("b7b8n");
  EXPECT_EQ(r.Special, mkPromotion);
  // A promotion record names the new piece, not the pawn.
  EXPECT_EQ(r.Piece, ptKnight);

  TEngineMove back{};
  r = RecordOf("e5d6");
  MoveRecordToEngineMoveFull(r, back);
  EXPECT_TRUE(SameMove(back, MoveOf("e5d6")));
}

TEST(Records, PatternFromRecord) {
  TMoveRecord r{};
  r.Piece = ptKnight;
  r.FromFile = 7;
  r.ToFile = 6;
  r.ToRank = 3;
  TEngineMove m{};
  MoveRecordToEngineMove(r, m);
  EXPECT_EQ(m.Type, ptKnight);
  // Rank 3 and file 6 give (3 - 1) * 16 + (6 - 1) = 0x25, which is f3.
  EXPECT_EQ(m.To, 0x25);
  EXPECT_FALSE(OnBoard(m.From)); // rank not given: any square
  r.FromFile = 0;
  MoveRecordToEngineMove(r, m);
  // With neither file nor rank given, the from square is exactly 8, the usual open square of a
  // pattern.
  EXPECT_EQ(m.From, 8);
}

// The comparison is an equality: it was once described the other way round.
TEST(Records, SameMoveRecordIsTrueForTheSameMove) {
  SetupStartPosition();
  const TMoveRecord a = RecordOf("e2e4");
  TMoveRecord b = a;
  // Score, Ambiguity and HalfMoves describe the move's circumstances and must not affect equality.
  b.Score = 77;
  b.Ambiguity = 3;
  b.HalfMoves = 12;
  EXPECT_TRUE(SameMoveRecord(a, b));
  const struct {
    uint8_t TMoveRecord::*field;
  } changes[] = {{&TMoveRecord::Piece},    {&TMoveRecord::FromFile}, {&TMoveRecord::FromRank},
                 {&TMoveRecord::ToFile},   {&TMoveRecord::ToRank},   {&TMoveRecord::Captures},
                 {&TMoveRecord::Status}};
  // Member pointers let the loop change one field at a time, so a field left out of the comparison
  // shows up by itself. Adding 1 gives a different value even if the byte wraps.
  for (const auto& change : changes) {
    TMoveRecord c = a;
    c.*change.field = uint8_t(c.*change.field + 1);
    EXPECT_FALSE(SameMoveRecord(a, c));
  }
}

} // namespace
