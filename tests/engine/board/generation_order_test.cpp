// The generation order is binding: the opening library stores moves by their index.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "tests/engine/support/position_setup.h"

namespace {

std::vector<std::string> Generate() {
  ++EngineState.Top;
  GenerateMoves();
  --EngineState.Top;
  return GeneratedMoveTexts();
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

TEST(GenerationOrder, StandardStart) {
  SetupStartPosition();
  EXPECT_EQ(Generate(), Split("e2e3 e2e4 d2d3 d2d4 f2f3 f2f4 c2c3 c2c4 g2g3 g2g4 b2b3 b2b4 h2h3 h2h4 "
                              "a2a3 a2a4 g1h3 g1f3 b1c3 b1a3"));
}

TEST(GenerationOrder, BlackAfterE4) {
  SetupStartPosition();
  PlayMoves({"e2e4"});
  EXPECT_EQ(Generate(), Split("d7d6 d7d5 e7e6 e7e5 c7c6 c7c5 f7f6 f7f5 b7b6 b7b5 g7g6 g7g5 a7a6 a7a5 "
                              "h7h6 h7h5 b8a6 b8c6 g8f6 g8h6"));
}

// Captures victim by victim (each with pawn captures and promotions first), castling
// king side first, quiet moves from the last slot down, en passant last.
TEST(GenerationOrder, CapturesCastlingQuietMovesEnPassant) {
  ASSERT_TRUE(SetupFromFen("r1n1k3/1P6/8/3pP3/8/8/8/R3K2R w KQ d6 0 1"));
  EXPECT_EQ(Generate(), Split("b7a8q b7a8r b7a8b b7a8n a1a8 b7c8q b7c8r b7c8b b7c8n "
                              "e1g1 e1c1 "
                              "e5e6 b7b8q b7b8r b7b8b b7b8n "
                              "h1h2 h1h3 h1h4 h1h5 h1h6 h1h7 h1h8 h1g1 h1f1 "
                              "a1a2 a1a3 a1a4 a1a5 a1a6 a1a7 a1b1 a1c1 a1d1 "
                              "e1d2 e1f2 e1e2 e1d1 e1f1 "
                              "e5d6"));
}

TEST(GenerationOrder, EnPassantAfterADoubleStepLowerFileFirst) {
  ASSERT_TRUE(SetupFromFen("4k3/3p4/8/2P1P3/8/8/8/4K3 b - - 0 1"));
  PlayMoves({"d7d5"});
  const auto moves = Generate();
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(moves.end() - 2, moves.end()), Split("c5d6 e5d6"));
}

TEST(GenerationOrder, EnPassantOnlyRightAfterTheDoubleStep) {
  ASSERT_TRUE(SetupFromFen("4k3/3p3p/8/4P3/8/8/8/4K3 b - - 0 1"));
  PlayMoves({"d7d5", "e1e2", "h7h6"});
  for (const auto& m : Generate()) EXPECT_NE(m, "e5d6");
}

// A start position's en-passant square that names no capturable pawn is not used.
TEST(GenerationOrder, BogusStartEnPassantSquareIsIgnored) {
  const char* fens[] = {
      "4k3/8/3n4/4P3/8/8/8/4K3 w - d6 0 1", // the square is occupied
      "4k3/8/8/3NP3/8/8/8/4K3 w - d6 0 1",  // no black pawn to take
      "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",  // sound: the capture is there
  };
  for (const char* fen : fens) {
    ASSERT_TRUE(SetupFromFen(fen));
    Generate();
    int enPassant = 0;
    for (int i = 1; i <= EngineState.MoveCount; ++i)
      if (EngineState.MoveList[i].Type == ptPawn && EngineState.MoveList[i].Special) ++enPassant;
    EXPECT_EQ(enPassant, fen == fens[2] ? 1 : 0) << fen;
  }
}

} // namespace

namespace {

// The captures as the victim-by-victim scan finds them: for each opponent slot from 1
// up, CapturesOn its square.
std::vector<std::string> CapturesVictimByVictim() {
  TEngineState& s = EngineState;
  ++s.Top;
  s.MoveCount = 0;
  for (int slot = 1; slot <= s.LastSlot[s.Opponent]; ++slot)
    if (s.PieceList[s.Opponent][slot].Type != ptNone) CapturesOn(s.PieceList[s.Opponent][slot].Square);
  --s.Top;
  return GeneratedMoveTexts();
}

// Walks the tree to the depth and checks every position on the way.
void CheckTree(int depth, int& positions) {
  TEngineState& s = EngineState;
  ++positions;
  const std::vector<std::string> expected = CapturesVictimByVictim();
  TEngineMove moves[MoveListSize];
  const int count = CopyGeneratedMoves(moves);
  const std::vector<std::string> all = GeneratedMoveTexts();
  ASSERT_GE(all.size(), expected.size());
  ASSERT_EQ(std::vector<std::string>(all.begin(), all.begin() + long(expected.size())), expected);
  TCheckInfo check;
  FindCheckInfo(check);
  for (int i = 0; i < count; ++i) {
    ASSERT_EQ(LeavesKingInCheckAt(check, moves[i]), LeavesKingInCheck(moves[i])) << MoveText(moves[i]);
    if (depth <= 1 || LeavesKingInCheck(moves[i])) continue;
    s.MoveStack[s.Top + 1] = moves[i];
    MakeGameMove(s.MoveStack[s.Top + 1]);
    CheckTree(depth - 1, positions);
    UnmakeGameMove(moves[i]);
    if (testing::Test::HasFatalFailure()) return;
  }
}

} // namespace

// The captures are gathered attacker by attacker and the legality read from the check
// and pin information: both must give what the plain scans give, position by position.
TEST(GenerationOrder, CapturesAndLegalityMatchThePlainScans) {
  const char* const fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
      "4k3/8/8/q2pP2K/8/8/8/8 w - d6 0 1",
  };
  for (const char* fen : fens) {
    SCOPED_TRACE(fen);
    ASSERT_TRUE(SetupFromFen(fen));
    int positions = 0;
    CheckTree(3, positions);
    EXPECT_GT(positions, 100);
  }
}
