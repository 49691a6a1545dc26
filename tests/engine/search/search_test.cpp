// The search, run as a plain call (the task's hooks keep their defaults).
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "engine/random.h"
#include "engine/search.h"
#include "engine/slice_hook.h"
#include "tests/engine/support/mate_solver.h"
#include "tests/engine/support/position_setup.h"

namespace {

TEngineState& S = EngineState;

class SearchTest : public testing::Test {
protected:
  void SetUp() override {
    ResetSearchHooks();
    RandomSeed(12345);
  }
  void TearDown() override { ResetSearchHooks(); }

  // Searches the working position to the depth, as the engine task does.
  void Run(int depth) {
    S.MaxDepth = uint8_t(depth);
    S.Flags = efThinking;
    S.Top = 0;
    SearchRoot();
    S.Top = -1;
  }
};

TEST_F(SearchTest, MateInOneStopsTheDeepening) {
  ASSERT_TRUE(SetupFromFen("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"));
  Run(10);
  EXPECT_EQ(S.Score, 31872);
  EXPECT_EQ(S.IterationDepth, 1);
  EXPECT_EQ(MoveText(S.BestLine[0]), "a1a8");
  EXPECT_FALSE(IsMove(S.BestLine[1]));
}

TEST_F(SearchTest, MatedAndStalematedRoot) {
  ASSERT_TRUE(SetupFromFen("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1"));
  Run(5);
  EXPECT_EQ(S.Score, -32000); // mated at ply 0
  EXPECT_FALSE(IsMove(S.BestLine[0]));
  ASSERT_TRUE(SetupFromFen("k7/8/1Q6/8/8/8/8/7K b - - 0 1"));
  Run(5);
  EXPECT_EQ(S.Score, 0);
  EXPECT_FALSE(IsMove(S.BestLine[0]));
}

// The mated side's king is attacked by a piece that did not move: the check flag of
// the last move does not see it, the attack test does.
TEST_F(SearchTest, MateByDiscoveredCheckIsNoStalemate) {
  ASSERT_TRUE(SetupFromFen("R3N2k/6pp/8/8/8/8/8/K7 w - - 0 1"));
  Run(4);
  EXPECT_EQ(S.Score, 31872);
  const std::string best = MoveText(S.BestLine[0]);
  EXPECT_TRUE(best == "e8d6" || best == "e8c7" || best == "e8f6") << best;
}

// White, a rook and a bishop down, can leave black's king without a move: stalemate
// is white's best result.
TEST_F(SearchTest, StalemateInTheSearchScoresZero) {
  ASSERT_TRUE(SetupFromFen("k5br/p2K1p1p/P4P1P/8/8/8/8/1N6 w - - 0 1"));
  Run(2);
  EXPECT_EQ(S.Score, 0);
  const std::string best = MoveText(S.BestLine[0]);
  EXPECT_TRUE(best == "d7c7" || best == "d7c8") << best;
}

TEST_F(SearchTest, SingleLegalMoveEndsAfterOneIteration) {
  ASSERT_TRUE(SetupFromFen("7k/8/8/8/8/8/r7/7K w - - 0 1"));
  Run(10);
  EXPECT_EQ(S.IterationDepth, 1);
  EXPECT_EQ(S.RootMoveCount, 1);
  EXPECT_EQ(MoveText(S.BestLine[0]), "h1g1");
}

TEST_F(SearchTest, EnPassantOfTheStartPositionIsARootMove) {
  ASSERT_TRUE(SetupFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"));
  Run(1);
  EXPECT_EQ(S.RootMoveCount, 7); // five king moves, e6 and exd6
  ASSERT_TRUE(SetupFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1"));
  Run(1);
  EXPECT_EQ(S.RootMoveCount, 6);
}

TEST_F(SearchTest, SeededSearchIsReproducible) {
  const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
  ASSERT_TRUE(SetupFromFen(fen));
  RandomSeed(7);
  Run(4);
  TEngineMove line[MaxPly + 1];
  std::memcpy(line, S.BestLine, sizeof line);
  const int16_t score = S.Score;
  const int32_t nodes = S.Nodes;
  EXPECT_GT(nodes, 100);
  ASSERT_TRUE(SetupFromFen(fen));
  RandomSeed(7);
  Run(4);
  EXPECT_EQ(std::memcmp(line, S.BestLine, sizeof line), 0);
  EXPECT_EQ(S.Score, score);
  EXPECT_EQ(S.Nodes, nodes);
}

TEST_F(SearchTest, SearchLeavesThePositionAsItFoundIt) {
  ASSERT_TRUE(SetupFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -"));
  TSquareRecord board[120];
  std::memcpy(board, S.Board, sizeof board);
  Run(4);
  EXPECT_EQ(std::memcmp(board, S.Board, sizeof board), 0);
  EXPECT_EQ(S.Side, White);
  EXPECT_TRUE(IsMove(S.BestLine[0]));
}

// Forced mates, confirmed by an exhaustive solver: the search finds a mating line and
// its score names the distance (a mate at ply p scores 32000 - 128 p).
TEST_F(SearchTest, ForcedMatesAreFound) {
  struct Case {
    const char* fen;
    int moves;
  };
  const Case cases[] = {
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1},
      {"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 1", 2}, // 1.Ra6 bxa6 2.b7#
      {"r1b1kb1r/pppp1ppp/5q2/4n3/3KP3/2N3PN/PPP4P/R1BQ1B1R b kq - 0 1", 3},
      {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", 3},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetupFromFen(c.fen));
    if (c.moves > 1) {
      EXPECT_FALSE(MatesIn(c.moves - 1)) << c.fen;
    }
    EXPECT_TRUE(MatesIn(c.moves)) << c.fen;
    Run(2 * c.moves + 2);
    EXPECT_EQ(S.Score, 32000 - 128 * (2 * c.moves - 1)) << c.fen;
    EXPECT_TRUE(IsMove(S.BestLine[0])) << c.fen;
  }
}

// Black, a rook and a bishop up, has nothing but a king shuttling between a8 and b8.
// After Nc3 Kb8 Nb1 Ka8 Nc3 Kb8 white's Nb1 forces Ka8 and a third occurrence of the
// position: the draw is white's best result.
TEST_F(SearchTest, ThirdRepetitionAfterTheReplyIsADraw) {
  ASSERT_TRUE(SetupFromFen("k5br/p2K1p1p/P4P1P/8/8/8/8/1N6 w - - 0 1"));
  for (const char* m : {"b1c3", "a8b8", "c3b1", "b8a8", "b1c3", "a8b8"}) CommitGameMove(MoveOf(m));
  Run(2);
  EXPECT_EQ(S.Score, 0);
  EXPECT_EQ(MoveText(S.BestLine[0]), "c3b1");
  // Without that history the same search sees a lost position.
  ASSERT_TRUE(SetupFromFen("1k4br/p2K1p1p/P4P1P/8/8/2N5/8/8 w - - 0 1"));
  Run(2);
  EXPECT_LT(S.Score, -256);
  // Deeper down a position repeated within four plies is a draw as well.
  Run(4);
  EXPECT_EQ(S.Score, 0);
}

// With a slice ending after every move the search hands over, takes its line back,
// replays it and comes to the same result.
TEST_F(SearchTest, SlicesDoNotChangeTheResult) {
  const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4";
  ASSERT_TRUE(SetupFromFen(fen));
  RandomSeed(3);
  Run(3);
  TEngineMove line[MaxPly + 1];
  std::memcpy(line, S.BestLine, sizeof line);
  const int16_t score = S.Score;
  const int32_t nodes = S.Nodes;

  static int transfers;
  static TSquareRecord rootBoard[120];
  transfers = 0;
  ASSERT_TRUE(SetupFromFen(fen));
  std::memcpy(rootBoard, S.Board, sizeof rootBoard);
  SearchHooks.SliceWatchExpired = [] { return true; };
  SearchHooks.Transfer = [](uint16_t code) -> uint16_t {
    ++transfers;
    // Between slices the board is the game position.
    EXPECT_EQ(std::memcmp(rootBoard, EngineState.Board, sizeof rootBoard), 0);
    EXPECT_EQ(EngineState.Top, -1);
    EXPECT_EQ(code, 6);
    return transfers % 2 ? 3 : 42; // an unknown reply goes on as well
  };
  RandomSeed(3);
  Run(3);
  EXPECT_GT(transfers, 100);
  EXPECT_EQ(S.Nodes, nodes);
  EXPECT_EQ(std::memcmp(line, S.BestLine, sizeof line), 0);
  EXPECT_EQ(S.Score, score);
}

TEST_F(SearchTest, CancelAtASliceEndsTheSearch) {
  ASSERT_TRUE(SetupFromFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"));
  TSquareRecord board[120];
  std::memcpy(board, S.Board, sizeof board);
  SearchHooks.SliceWatchExpired = [] { return EngineState.Nodes >= 50; };
  SearchHooks.Transfer = [](uint16_t) -> uint16_t { return 7; };
  Run(6);
  EXPECT_EQ(S.Flags & (efThinking | efPondering), 0);
  EXPECT_LE(S.Nodes, 60);
  EXPECT_EQ(std::memcmp(board, S.Board, sizeof board), 0);
}

// Pondering on the predicted reply e7e5 after the engine's 1.e4, as the ponder job
// sets it up: the reply is a game move made on top of the game.
class PonderTest : public SearchTest {
protected:
  void SetUp() override {
    SearchTest::SetUp();
    SetupStartPosition();
    CommitGameMove(MoveOf("e2e4"));
    S.MoveStack[S.Top + 1] = MoveOf("e7e5");
    MakeGameMove(S.MoveStack[S.Top + 1]);
    CommitMove();
    std::memcpy(afterReply_, S.Board, sizeof afterReply_);
    S.MaxDepth = 5;
    S.Flags = efPondering;
    fired_ = false;
    SearchHooks.SliceWatchExpired = [] {
      if (fired_ || EngineState.Nodes < 40) return false;
      fired_ = true;
      return true;
    };
  }
  void Ponder() {
    S.Top = 0;
    SearchRoot();
    S.Top = -1;
  }
  TSquareRecord afterReply_[120];
  static inline bool fired_ = false;
};

TEST_F(PonderTest, PonderHitTurnsIntoThinking) {
  SearchHooks.Transfer = [](uint16_t) -> uint16_t {
    EXPECT_EQ(EngineState.PlyCount, 1); // the pondered move is taken back for the window
    EngineState.FoundMove = MoveOf("e7e5");
    return 5;
  };
  ASSERT_EQ(S.PlyCount, 2);
  Ponder();
  EXPECT_EQ(S.PlyCount, 2); // one more than before the ponder job made its move
  EXPECT_EQ(S.Flags & (efThinking | efPondering | efOpponentMoved), efThinking);
  EXPECT_EQ(std::memcmp(afterReply_, S.Board, sizeof afterReply_), 0);
  const TSquareRecord& mover = S.Board[S.BestLine[0].From]; // a white move
  EXPECT_TRUE(mover.Type != ptNone && mover.Colour == White) << MoveText(S.BestLine[0]);
}

TEST_F(PonderTest, OtherMoveEndsThePonderSearch) {
  SearchHooks.Transfer = [](uint16_t) -> uint16_t {
    EngineState.FoundMove = MoveOf("d7d5");
    return 5;
  };
  Ponder();
  EXPECT_EQ(S.Flags & (efPondering | efOpponentMoved), efPondering | efOpponentMoved);
  EXPECT_EQ(std::memcmp(afterReply_, S.Board, sizeof afterReply_), 0); // the job takes e5 back
  EXPECT_EQ(S.PlyCount, 2);
}

// A cancel while pondering unwinds the search over the pondered move, which the ponder
// job then takes back: the board must be the one after that move, not a mix.
TEST_F(PonderTest, CancelWhilePonderingUnwindsCleanly) {
  SearchHooks.Transfer = [](uint16_t) -> uint16_t { return 7; };
  Ponder();
  EXPECT_EQ(S.Flags & (efThinking | efPondering), 0);
  EXPECT_EQ(std::memcmp(afterReply_, S.Board, sizeof afterReply_), 0);
}

// The move budget never cuts the first iteration short; later iterations end with it.
TEST_F(SearchTest, FirstIterationIgnoresTheMoveBudget) {
  ASSERT_TRUE(SetupFromFen("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4"));
  SearchHooks.MoveWatchExpired = [] { return true; };
  Run(10);
  EXPECT_EQ(S.IterationDepth, 1);
  EXPECT_TRUE(IsMove(S.BestLine[0]));
}

} // namespace
