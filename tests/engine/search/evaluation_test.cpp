// Piece-square tables, pawn structure and the incremental move scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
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

// Ranks and files count from each colour's own side: black's d-pawn is worth what
// white's e-pawn is.
TEST(Evaluation, PawnTablesOfTheStandardStart) {
  SetupStartPosition();
  Prepare();
  EXPECT_EQ(Table(White, ptPawn, "e4"), (3 + 2) * 6 + 2 - 12);
  EXPECT_EQ(Table(Black, ptPawn, "d5"), 20);
  EXPECT_EQ(Table(White, ptPawn, "d4"), (3 + 2) * 5 + 2 - 12);
  EXPECT_EQ(Table(Black, ptPawn, "e5"), 15);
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
// a piece of the entry's own kind, of either colour; each further piece halves again.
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
  EXPECT_EQ(value[4], value[0]);
  EXPECT_LT(value[5], value[1]);
}

// The position turned round with the colours exchanged: black's view of it is
// white's view of the original. Castling and en-passant rights are left out.
std::string ColourFlipped(const std::string& fen) {
  const std::string placement = fen.substr(0, fen.find(' '));
  const char side = fen[fen.find(' ') + 1];
  std::string turned(placement.rbegin(), placement.rend());
  for (char& ch : turned)
    if (std::isalpha(static_cast<unsigned char>(ch)))
      ch = std::isupper(static_cast<unsigned char>(ch)) ? char(std::tolower(ch)) : char(std::toupper(ch));
  return turned + (side == 'w' ? " b" : " w") + " - - 0 1";
}

struct Prepared {
  int16_t rootEval;
  int16_t tables[2][7][120];
};

Prepared PrepareFen(const std::string& fen) {
  EXPECT_TRUE(SetupFromFen(fen)) << fen;
  S.MoverColour = S.Side; // as after the last game move
  Prepare();
  Prepared p{Evaluation.RootEval, {}};
  std::memcpy(p.tables, S.PieceSquare, sizeof(p.tables));
  return p;
}

TEST(Evaluation, BlackSeesTheColourFlippedBoardAsWhiteSeesTheOriginal) {
  const char* const positions[] = {
      "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - - 0 1",
      "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w - - 0 8",
      "2rq1rk1/pp1bppbp/3p1np1/4n3/3NP2P/1BN1BP2/PPPQ2P1/2KR3R b - - 0 13",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "8/5pk1/6p1/8/3P1P2/6P1/5K2/8 b - - 0 1",
      "8/8/4k3/8/8/8/4R3/4K3 w - - 0 1",
      "4k3/3p4/8/8/8/8/3P4/4K3 w - - 0 1",
      "4k3/8/8/2B5/4r3/8/8/R3K3 w - - 0 1",
  };
  for (const char* fen : positions) {
    const std::string twin = ColourFlipped(fen);
    SCOPED_TRACE(std::string(fen) + "  /  " + twin);
    const Prepared original = PrepareFen(fen);
    const Prepared flipped = PrepareFen(twin);
    EXPECT_EQ(flipped.rootEval, original.rootEval);
    int differences = 0;
    for (int c = 0; c < 2; ++c)
      for (int type = ptKing; type <= ptPawn; ++type)
        for (int sq = 0; sq < 120; ++sq)
          if (OnBoard(sq) && flipped.tables[1 - c][type][0x77 - sq] != original.tables[c][type][sq]) ++differences;
    EXPECT_EQ(differences, 0);
  }
}

} // namespace
