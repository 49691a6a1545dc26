// The binary saved games: header and record sizes, range checks, and replay of the
// patterns through the engine's move entry as the loader does it.
#include "game/oldformats/binary_game.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_api.h"

namespace {

// Lays out one record: the piece, then from file, from rank, to file and to rank, one byte apiece.
// The filler brings it to the size for the kind, 12 bytes for kind 0 and 13 for kind 1.
std::string Record(int kind, unsigned piece, unsigned ff, unsigned fr, unsigned tf, unsigned tr) {
  std::string r(game::BinaryRecordSize(kind), '\x5A'); // the tail is not read
  r[0] = char(piece);
  r[1] = char(ff);
  r[2] = char(fr);
  r[3] = char(tf);
  r[4] = char(tr);
  return r;
}

std::string Header(int kind) {
  std::string h = kind == 0 ? "Kestrovalinder Chess saved game" : "Tolvane!";
  // Both texts are shorter than their headers, so resize pads them, to 42 bytes for kind 0 and 145
  // for kind 1.
  h.resize(game::BinaryHeaderSize(kind), '\x01');
  return h;
}

// Knights out and back: 4 plies a round, legal from the start position for any length.
std::string KnightDance(int kind, int plies) {
  // The rows are g1-f3, g8-f6, f3-g1 and f6-g8. After four plies the start position is back, so
  // the cycle can repeat.
  static const unsigned moves[4][5] = {{5, 7, 1, 6, 3}, {5, 7, 8, 6, 6}, {5, 6, 3, 7, 1}, {5, 6, 6, 7, 8}};
  std::string file = Header(kind);
  for (int i = 0; i < plies; ++i) {
    const unsigned* m = moves[i % 4];
    file += Record(kind, m[0], m[1], m[2], m[3], m[4]);
  }
  return file;
}

struct Replay {
  int played = 0;
  int refused = 0;
};

Replay ReplayBinary(const std::string& bytes, int kind) {
  // A static initialiser runs once, so the engine unit is set up on the first call and not again;
  // the comma expression merely supplies the value.
  static const bool ready = (InitEngineUnit(), true);
  (void)ready;
  EngineInit(nullptr, nullptr);
  Replay r;
  for (const std::optional<TMoveRecord>& pattern : game::ReadBinaryGame(bytes, kind)) {
    TMoveRecord move = pattern.value_or(TMoveRecord{});
    // An empty pattern is a record that failed the range checks. The && stops there, so the blank
    // move from value_or never reaches the engine.
    if (pattern && EngineEnterMove(move))
      ++r.played;
    else
      ++r.refused; // message 1007; the next record is tried in the same position
  }
  return r;
}

TEST(BinaryGame, KindOneOfFortyRecordsAndAPartialTail) {
  std::string file = KnightDance(1, 40);
  ASSERT_EQ(file.size(), 145u + 13u * 40u);
  // Five bytes are less than a 13-byte record, so they must not count as a forty-first.
  file += std::string(5, '\x03');
  EXPECT_EQ(game::ReadBinaryGame(file, 1).size(), 40u);
  const Replay r = ReplayBinary(file, 1);
  EXPECT_EQ(r.played, 40);
  EXPECT_EQ(r.refused, 0);
}

TEST(BinaryGame, KindZeroRecords) {
  const std::string file = KnightDance(0, 7);
  ASSERT_EQ(file.size(), 42u + 12u * 7u);
  EXPECT_EQ(ReplayBinary(file, 0).played, 7);
}

TEST(BinaryGame, ShortFilesHaveNoRecords) {
  EXPECT_TRUE(game::ReadBinaryGame("Tolvane!", 1).empty());
  // A full header followed by 11 bytes is one byte short of the first 12-byte record.
  EXPECT_TRUE(game::ReadBinaryGame(Header(0) + std::string(11, '\0'), 0).empty());
}

TEST(BinaryGame, MissingFromRankIsCompleted) {
  // 1. Nf3 given as knight from file g, rank not given.
  const Replay r = ReplayBinary(Header(1) + Record(1, 5, 7, 0, 6, 3), 1);
  EXPECT_EQ(r.played, 1);
}

TEST(BinaryGame, PawnToTheLastRankWithoutPieceBecomesQueen) {
  static const bool ready = (InitEngineUnit(), true);
  (void)ready;
  TBoard board{};
  board.At(5, 1) = {ptKing, White, 0, 0};
  board.At(5, 8) = {ptKing, Black, 0, 0};
  board.At(1, 7) = {ptPawn, White, 0, 0};
  TPositionInfo info{};
  // Black's king on e8 does not block a8, so the pawn's step from a7 is legal. Piece 0 in the
  // record means that no piece was named.
  ASSERT_EQ(EngineInit(&board, &info), 0);
  const auto records = game::ReadBinaryGame(Header(1) + Record(1, 0, 1, 7, 1, 8), 1);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0]);
  TMoveRecord move = *records[0];
  ASSERT_TRUE(EngineEnterMove(move));
  TBoard after{};
  EngineGetBoard(after);
  EXPECT_EQ(after.At(1, 8).Piece, ptQueen);
}

TEST(BinaryGame, IllegalRecordIsRefusedAndTheNextIsTriedInTheSamePosition) {
  // e2-e5 is no pawn move. Since it leaves the position alone, e2-e4 from the same square still
  // works.
  const std::string file = Header(1) + Record(1, 6, 5, 2, 5, 5) + Record(1, 6, 5, 2, 5, 4);
  const Replay r = ReplayBinary(file, 1);
  EXPECT_EQ(r.refused, 1);
  EXPECT_EQ(r.played, 1);
}

TEST(BinaryGame, CorruptRecordsAreRefusedBeforeTheEngine) {
  struct Case {
    unsigned piece, ff, fr, tf, tr;
  } cases[] = {{7, 5, 2, 5, 4}, {255, 5, 2, 5, 4}, {6, 9, 2, 5, 4}, {6, 5, 200, 5, 4},
               {6, 5, 2, 9, 4}, {6, 5, 2, 5, 255}, {6, 5, 2, 0, 4}, {6, 5, 2, 5, 0}};
  for (const Case& c : cases) {
    const auto records = game::ReadBinaryGame(Header(0) + Record(0, c.piece, c.ff, c.fr, c.tf, c.tr), 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0]) << c.piece << " " << c.ff << " " << c.fr << " " << c.tf << " " << c.tr;
  }
  // Zero is allowed where the format leaves something open: the from rank here, the piece in the
  // next line. A target square has no such freedom.
  EXPECT_TRUE(game::BinaryMovePattern(Record(0, 6, 5, 0, 5, 4)));
  EXPECT_TRUE(game::BinaryMovePattern(Record(0, 0, 8, 8, 8, 8)));
}

} // namespace
