// Piece-square tables, pawn structure and the incremental move scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/evaluation.h"
#include "engine/move_stack.h"
#include "tests/engine/support/position_setup.h"

namespace {

TEngineState& S = EngineState;

void Prepare() {
  S.Top = 0; // as at the root of a search
  PrepareEvaluation();
  S.Top = -1;
}

int Table(int colour, int type, const char* square) { return S.PieceSquare[colour][type][SquareOf(square)]; }

// The evaluation of the current position from scratch, with the tables of the root.
int StaticEval(int side) {
  int eval = 0;
  for (int c = 0; c < 2; ++c) {
    TPawnRow row{0, 0};
    int sum = 0;
    for (int slot = 0; slot <= S.LastSlot[c]; ++slot) {
      const TPieceSlot& p = S.PieceList[c][slot];
      if (p.Type == ptNone) continue;
      sum += PieceSquareValue(p.Type, c, p.Square);
      if (p.Type == ptPawn) {
        const uint8_t bit = uint8_t(1u << (p.Square & 15));
        if (row.Files & bit) row.Doubled |= bit;
        row.Files |= bit;
      }
    }
    sum += PawnRowScore(row);
    eval += c == side ? sum : -sum;
  }
  return eval;
}

TEST(Evaluation, StandardStartIsBalanced) {
  for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1"}) {
    ASSERT_TRUE(SetupFromFen(fen));
    Prepare();
    EXPECT_EQ(Evaluation.Phase, 45);
    EXPECT_FALSE(Evaluation.WinningEnding);
    EXPECT_EQ(Evaluation.RootEval, 0) << fen;
  }
}

// Files are not mirrored for black: the e-file pawn is worth more than the d-file pawn
// for both colours. Ranks count from each colour's own side.
TEST(Evaluation, PawnTablesOfTheStandardStart) {
  SetupStartPosition();
  Prepare();
  EXPECT_EQ(Table(White, ptPawn, "e4"), (3 + 2) * 6 + 2 - 12);
  EXPECT_EQ(Table(Black, ptPawn, "e5"), 20);
  EXPECT_EQ(Table(White, ptPawn, "d4"), (3 + 2) * 5 + 2 - 12);
  EXPECT_EQ(Table(Black, ptPawn, "d5"), 15);
  for (const char* square : {"a1", "e1", "h8", "d8"}) {
    EXPECT_EQ(Table(White, ptPawn, square), 0) << square;
    EXPECT_EQ(Table(Black, ptPawn, square), 0) << square;
  }
  // A pawn still on d2 hampers the bishop on d3.
  EXPECT_LT(Table(White, ptBishop, "d3"), Table(White, ptBishop, "c3") - 10);
}

TEST(Evaluation, KingAndRookEnding) {
  ASSERT_TRUE(SetupFromFen("8/8/8/4k3/8/8/8/R3K3 w - - 0 1"));
  Prepare();
  EXPECT_TRUE(Evaluation.WinningEnding);
  for (const char* square : {"d4", "e4", "d5", "e5"}) EXPECT_EQ(Table(Black, ptKing, square), 128) << square;
  for (const char* square : {"a1", "h1", "a8", "h8"}) EXPECT_EQ(Table(Black, ptKing, square), 28) << square;
  EXPECT_EQ(Table(White, ptRook, "a1"), 0);
  // The stronger king is drawn towards the bare king (on e5).
  EXPECT_EQ(Table(White, ptKing, "e4"), 128 - 4);
  EXPECT_EQ(Table(White, ptKing, "d4"), 128 - 8);
  EXPECT_EQ(Table(White, ptKing, "e3"), 128 - 8);
  EXPECT_EQ(Table(White, ptKing, "e2"), 128 - 12 - 16);
}

TEST(Evaluation, PawnRowScore) {
  SetupStartPosition(); // builds the bit-count tables
  EXPECT_EQ(PawnRowScore({0x01, 0x00}), -20);            // isolated
  EXPECT_EQ(PawnRowScore({0x01, 0x01}), -8 - 20 - 40);   // isolated and doubled
  EXPECT_EQ(PawnRowScore({0x03, 0x00}), 0);              // two neighbours
  EXPECT_EQ(PawnRowScore({0x03, 0x02}), -8);             // doubled, not isolated
  EXPECT_EQ(PawnRowScore({0xFF, 0x00}), 0);
}

TEST(Evaluation, SideBehindPaysForCapturingPieces) {
  ASSERT_TRUE(SetupFromFen("4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1"));
  Prepare();
  S.Top = 0;
  const TEngineMove capture = MoveOf("e4d5");
  S.Score = 512; // the root side, white, is ahead
  const int ahead = MoveScore(capture);
  S.Score = -512;
  const int behind = MoveScore(capture);
  S.Score = 100; // less than a pawn either way: no penalty
  const int even = MoveScore(capture);
  S.Top = -1;
  EXPECT_EQ(ahead - behind, 32);
  EXPECT_EQ(even, ahead);
}

// The root value plus one move's score is the value of the position after it.
TEST(Evaluation, IncrementalScoresMatchARecomputation) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "4k3/1P6/2p5/3pP3/2P5/8/1P6/4K3 w - d6 0 1",
      "rnbqkbnr/pp3ppp/8/2ppp3/3PP3/2P5/PP3PPP/RNBQKBNR b KQkq - 0 1",
  };
  for (const char* fen : fens) {
    ASSERT_TRUE(SetupFromFen(fen));
    Prepare();
    S.Score = 0;
    const int side = S.Side;
    ASSERT_EQ(Evaluation.RootEval, StaticEval(side)) << fen;
    TEngineMove moves[MoveListSize];
    const int count = CopyGeneratedMoves(moves);
    for (int i = 0; i < count; ++i) {
      const TEngineMove m = moves[i];
      if (m.Type == ptKing && m.Special) continue; // castling earns a bonus of its own
      S.Top = 0;
      const int score = MoveScore(m);
      MakeUnmake(m, false);
      EXPECT_EQ(Evaluation.RootEval + score, StaticEval(side)) << fen << " " << MoveText(m);
      MakeUnmake(m, true);
      S.Top = -1;
    }
  }
}

// Weights and mobility sums are bytes that saturate: with fifteen queens a side the
// phase is at its highest and open lines sum to more than a byte holds.
TEST(Evaluation, MobilitySumsSaturate) {
  ASSERT_TRUE(SetupFromFen("4k3/8/QQQQQQQQ/QQQQQQQ1/qqqqqqqq/qqqqqqq1/8/4K3 w - - 0 1"));
  Prepare();
  EXPECT_EQ(Evaluation.Phase, 238);
  int highest = 0;
  for (int c = 0; c < 2; ++c)
    for (int type : {ptRook, ptBishop})
      for (int sq = 0; sq < 120; ++sq) {
        if (!OnBoard(sq)) continue;
        EXPECT_GE(S.PieceSquare[c][type][sq], 0);
        EXPECT_LE(S.PieceSquare[c][type][sq], 255);
        highest = std::max<int>(highest, S.PieceSquare[c][type][sq]);
      }
  EXPECT_EQ(highest, 255);
  EXPECT_EQ(Table(White, ptRook, "a7"), 255);
}

// Line mobility: a passed piece halves what lies behind it, unless it is a queen or
// a piece of the entry's own kind and colour; each further piece halves again.
TEST(Evaluation, MobilityBehindPieces) {
  struct Case {
    const char* fen;
    const char* name;
  };
  const Case cases[] = {
      {"8/7k/8/8/8/7K/8/8 w - - 0 1", "open"},
      {"8/7k/8/N7/8/3n3K/8/8 w - - 0 1", "knight"},
      {"8/7k/8/Q7/8/3q3K/8/8 w - - 0 1", "queen"},
      {"8/7k/8/r7/8/3R3K/8/8 w - - 0 1", "own rook"},
      {"8/7k/8/R7/8/3r3K/8/8 w - - 0 1", "opponent's rook"},
      {"8/1N5k/8/N2n4/8/3n3K/8/8 w - - 0 1", "two knights"},
  };
  int value[6];
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(SetupFromFen(cases[i].fen));
    Prepare();
    ASSERT_FALSE(Evaluation.WinningEnding) << cases[i].name;
    value[i] = Table(White, ptRook, "d1");
  }
  EXPECT_LT(value[1], value[0]);
  EXPECT_EQ(value[2], value[0]);
  EXPECT_EQ(value[3], value[0]);
  EXPECT_EQ(value[4], value[1]);
  EXPECT_LT(value[5], value[1]);
}

} // namespace
