/*
 * Drives the engine through its job interface and checks status, ply count, board and stored bytes
 * after the steps. A job begins with EngineThink or EnginePonder, advances in EngineRunSlice and
 * ends by itself or through EngineStop, EngineCancel or a move. A slice of 0 hands control back
 * early, which lets a test act in mid-search, while Huge lets the search run to its end in one
 * call. The Thinking fixture gives each test a fresh engine, a fixed seed and a still clock;
 * Pondering builds on it and enters each test with a ponder search already under way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/random.h"
#include "interface_helpers.h"
#include "platform/ticks.h"

namespace {

// The value is 1073741824, so adding the clock's 100000 still fits into int32_t.
constexpr int32_t Huge = 1 << 30;
constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// The clock stands still: slices and budgets end only when their limit is 0.
struct Thinking : ::testing::Test {
  std::unique_ptr<platform::FakeClock> clock;
  void SetUp() override {
    clock = std::make_unique<platform::FakeClock>(100000);
    FreshEngineUnit();
    RandomSeed(12345);
  }
  void TearDown() override {
    // The engine is shut down before the clock goes, so the clock outlives the running engine.
    EngineDone();
    clock.reset();
  }

  // A fresh game without the opening library at a small depth, white's e2e4 played.
  void StartGame(int16_t depth = 3) {
    // A failed ASSERT leaves only this helper, and the calling test goes on. Afterwards PlyCount
    // is 1 and black, the engine's side, is to move.
    ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
    ASSERT_EQ(EngineSetBookDepth(0), 0);
    ASSERT_EQ(EngineSetDepth(depth), 0);
    Play({"e2e4"});
  }

  // Runs slices while the status is `busy`; returns the status that ended it.
  static TEngineStatus RunWhile(TEngineStatus busy, int32_t slice, int maxSlices = 200000) {
    // Starting from `busy` guarantees a first slice. If maxSlices runs out, `busy` itself is
    // returned, so the caller's comparison with the expected end status fails instead of the test
    // hanging.
    TEngineStatus status = busy;
    for (int i = 0; i < maxSlices && status == busy; ++i) EXPECT_EQ(EngineRunSlice(slice, status), 0);
    return status;
  }

  // The engine thinks and plays one move.
  static void EngineMoves(int32_t slice = Huge) {
    ASSERT_EQ(EngineThink(Huge), 0);
    ASSERT_EQ(RunWhile(esThinking, slice), esIdle);
  }

  static TBoard Board() {
    TBoard board{};
    EngineGetBoard(board);
    return board;
  }
};

TEST_F(Thinking, AFullThinkCycle) {
  StartGame();
  ASSERT_EQ(EngineThink(Huge), 0);
  EXPECT_EQ(EngineStatus(), esThinking);
  EXPECT_EQ(StoredEngineState.PlyCount, 1) << "nothing happens before the first slice";
  TEngineStatus status = esIdle;
  ASSERT_EQ(EngineRunSlice(Huge, status), 0);
  EXPECT_EQ(status, esIdle);
  // The slice that ends the search also plays the move found: e2e4 was ply 1 and black's answer is
  // ply 2.
  EXPECT_EQ(StoredEngineState.PlyCount, 2);
  EXPECT_EQ(EngineSideToMove(), White);
  EXPECT_EQ(StoredEngineState.Flags & (efBookMove | efNoMove), 0);

  TMoveRecord last{};
  ASSERT_EQ(EngineLastMove(last), 0);
  EXPECT_NE(last.Piece, 0);
  EXPECT_GE(last.FromRank, 7) << "a black move";
  EXPECT_EQ(last.Score, StoredEngineState.Score);
  EXPECT_EQ(last.Status, msNormal);

  TMoveRecord predicted{};
  ASSERT_EQ(EnginePredictedMove(predicted), 0);
  ASSERT_NE(predicted.Piece, 0);
  // The record is copied first because the complete one is still needed for the comparison with
  // line[1]. Piece 0 leaves the piece open in the pattern.
  TMoveRecord pattern = predicted;
  pattern.Piece = 0;
  EXPECT_EQ(EngineTestMove(pattern), fmFound) << "the predicted reply is a legal white move";

  // Asking for 24 moves takes 25 records, since the closing one comes on top.
  TMoveRecord line[25];
  int16_t score = 0;
  ASSERT_EQ(EngineBestLine(score, line, 24), 0);
  EXPECT_EQ(score, StoredEngineState.Score);
  // The line begins with the move just played, so its second entry is the reply the engine
  // expects.
  EXPECT_EQ(RecordText(line[0]), RecordText(last));
  EXPECT_EQ(RecordText(line[1]), RecordText(predicted));
  EXPECT_GT(EngineNodeCount(), 0);
}

TEST_F(Thinking, TheOpeningLibraryAnswersAtOnce) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  ASSERT_EQ(EngineThink(Huge), 0);
  TEngineStatus status = esThinking;
  // Even a slice of 0 is enough here, because a library move needs no search that could be
  // interrupted.
  ASSERT_EQ(EngineRunSlice(0, status), 0);
  EXPECT_EQ(status, esIdle);
  EXPECT_NE(StoredEngineState.Flags & efBookMove, 0);
  EXPECT_EQ(StoredEngineState.PlyCount, 1);
}

TEST_F(Thinking, NoLegalMoveGivesStatus3AndTheNextJobStartsAfresh) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  ASSERT_EQ(EngineSetBookDepth(0), 0);
  ASSERT_EQ(EngineSetDepth(2), 0);
  Play({"f2f3", "e7e5", "g2g4", "d8h4"});
  // White is mated after these four plies, yet the think command is accepted; the lack of a move
  // shows only once a slice has run.
  ASSERT_EQ(EngineThink(Huge), 0);
  EXPECT_EQ(RunWhile(esThinking, Huge), esNoMove);
  EXPECT_EQ(EngineStatus(), esNoMove);
  EXPECT_EQ(StoredEngineState.PlyCount, 4);
  TMoveRecord predicted{};
  EnginePredictedMove(predicted);
  EXPECT_EQ(predicted.Piece, 0);

  // Take the mate back: black now has moves, and the no-move of the last search must
  // not stick to the new job.
  TMoveRecord last{};
  ASSERT_EQ(EngineLastMove(last), 0);
  ASSERT_EQ(EngineTakeBack(last), 0);
  ASSERT_EQ(EngineThink(Huge), 0);
  EXPECT_EQ(EngineStatus(), esThinking);
  EXPECT_EQ(RunWhile(esThinking, Huge), esIdle);
  // The take-back leaves three plies and black's new move makes four again, so the count equals
  // the one at the mate.
  EXPECT_EQ(StoredEngineState.PlyCount, 4);
  EXPECT_EQ(StoredEngineState.Flags & efNoMove, 0);
}

TEST_F(Thinking, ThinkThenCancelBeforeTheFirstSliceChangesNothing) {
  StartGame();
  EngineMoves();
  Play({"d2d4"});
  StoredEngineState.Flags |= efBookMove; // a flag of the last think must survive
  const std::vector<uint8_t> before = StoredBytes();
  ASSERT_EQ(EngineThink(500), 0);
  EXPECT_EQ(EngineStatus(), esThinking);
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  std::vector<uint8_t> after = StoredBytes();
  // Only the budget given with the think command differs.
  const size_t watch = offsetof(TEngineState, MoveWatch);
  // Putting the old stopwatch over the new one hides that field from the comparison, while the
  // rest of the state must match byte for byte.
  std::memcpy(after.data() + watch, before.data() + watch, sizeof(TStopwatch));
  EXPECT_EQ(after, before);
}

TEST_F(Thinking, CancelDuringASearchRestoresTheGamePosition) {
  StartGame(5);
  const TBoard before = Board();
  ASSERT_EQ(EngineThink(Huge), 0);
  TEngineStatus status = esIdle;
  for (int i = 0; i < 50; ++i) EngineRunSlice(0, status);
  // The search must still be running here, or the cancel below would have nothing to restore.
  // Depth 5 gives it enough work to outlast 50 short slices.
  ASSERT_EQ(status, esThinking);
  EXPECT_TRUE(SameBoard(Board(), before)) << "between slices the board is the game position";
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_TRUE(SameBoard(Board(), before));
  EXPECT_EQ(StoredEngineState.PlyCount, 1);
  // Top is -1 when no search line is on the move stack.
  EXPECT_EQ(StoredEngineState.Top, -1);
  // The engine is ready for the next job.
  ASSERT_EQ(EngineSetDepth(2), 0);
  EngineMoves();
  EXPECT_EQ(StoredEngineState.PlyCount, 2);
}

TEST_F(Thinking, MovesWhileThinkingAreRefusedAndChangeNothing) {
  StartGame(5);
  ASSERT_EQ(EngineThink(Huge), 0);
  std::vector<uint8_t> before = StoredBytes();
  // The job has been accepted but has not begun, and this stage must refuse moves just as the
  // running search does.
  EXPECT_EQ(EngineMakeMove(Rec("e7e5")), ecRefused) << "waiting for the first slice";
  EXPECT_EQ(StoredBytes(), before);
  TEngineStatus status = esIdle;
  for (int i = 0; i < 20; ++i) EngineRunSlice(0, status);
  ASSERT_EQ(status, esThinking);
  before = StoredBytes();
  EXPECT_EQ(EngineMakeMove(Rec("e7e5")), ecRefused) << "in the middle of the search";
  EXPECT_EQ(StoredBytes(), before);
  EXPECT_EQ(EngineStatus(), esThinking);
}

TEST_F(Thinking, AQueryAfterAThinkLeavesTheStoredStateAsItWas) {
  StartGame();
  // Round 0 queries after a finished think, round 1 while a search is suspended between two
  // slices; the second case would show a query that disturbs the waiting line.
  for (int round = 0; round < 2; ++round) {
    if (round == 0) {
      EngineMoves();
    } else {
      ASSERT_EQ(EngineSetDepth(5), 0);
      ASSERT_EQ(EngineThink(Huge), 0);
      TEngineStatus status;
      for (int i = 0; i < 30; ++i) EngineRunSlice(0, status); // queries between slices too
    }
    const std::vector<uint8_t> before = StoredBytes();
    TMoveRecord r{}, list[30];
    TBoard board{};
    TPositionInfo info{};
    int16_t a = 0, b = 0;
    EngineTestMove(Rec("d2d4"));
    EngineGameState(a, b);
    EngineStatus();
    EngineLastMove(r);
    EnginePredictedMove(r);
    EngineBestLine(a, list, 24);
    EngineNodeCount();
    EngineGetBoard(board);
    EngineGetStartBoard(board);
    EngineGetPositionInfo(info);
    EngineGetStartInfo(info);
    EngineListMoves(TMoveRecord{}, list, 25);
    EngineListOpponentMoves(TMoveRecord{}, list, 25);
    // d0 is no real square, so this query gets an incomplete move. Its answer is ignored; what
    // counts is that the stored state stays the same.
    TMoveRecord typed = Rec("d0d4");
    EngineCompleteMove(typed);
    EngineValidatePosition();
    EngineSideToMove();
    SufficientMaterial();
    EXPECT_EQ(StoredBytes(), before) << round;
  }
}

// After the engine's move: the window ponders on the predicted reply.
struct Pondering : Thinking {
  TMoveRecord predicted{};
  TBoard gameBoard{};
  int16_t plies = 0;

  // With e2e4 and the engine's reply, plies is 2 and white is to move. The ten slices matter: a
  // ponder job that has not had its first slice refuses moves, and the tests below enter moves at
  // once.
  void SetUp() override {
    Thinking::SetUp();
    StartGame(4);
    EngineMoves();
    ASSERT_EQ(EnginePredictedMove(predicted), 0);
    ASSERT_NE(predicted.Piece, 0);
    // Piece is cleared so that the record can be entered as a move, as a user's input would be.
    predicted.Piece = 0;
    gameBoard = Board();
    plies = StoredEngineState.PlyCount;
    ASSERT_EQ(EnginePonder(), 0);
    ASSERT_EQ(EngineStatus(), esPondering);
    TEngineStatus status = esIdle;
    for (int i = 0; i < 10; ++i) ASSERT_EQ(EngineRunSlice(0, status), 0);
    ASSERT_EQ(status, esPondering);
    ASSERT_TRUE(SameBoard(Board(), gameBoard)) << "the pondered move is taken back between slices";
    ASSERT_EQ(StoredEngineState.PlyCount, plies);
  }

  // Returns the first legal move that differs from the predicted one. RecordText gives only the
  // squares, as in "a1b2", so the cleared Piece of `predicted` does not upset the comparison. The
  // list has 60 records for 59 moves and the zero record that ends the loop.
  TMoveRecord OtherMove() {
    TMoveRecord list[60];
    EngineListMoves(TMoveRecord{}, list, 59);
    for (int i = 0; list[i].Piece != 0; ++i)
      if (RecordText(list[i]) != RecordText(predicted)) {
        TMoveRecord m = list[i];
        m.Piece = 0;
        return m;
      }
    ADD_FAILURE() << "no other move";
    return {};
  }
};

TEST_F(Pondering, CancelRestoresThePosition) {
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_TRUE(SameBoard(Board(), gameBoard));
  EXPECT_EQ(StoredEngineState.PlyCount, plies);
  EXPECT_EQ(EngineSideToMove(), White);
  Play({"d2d4"}); // the game goes on
}

TEST_F(Pondering, AHitCountsOnePlyAndTheSearchGoesOnAsThinking) {
  // The count is read before the hit, since a search that carries on can only add to it.
  const int32_t nodesAtHit = EngineNodeCount();
  // The hit makes the pondered move part of the game, so plies goes from 2 to 3, and the search
  // then waits for EngineThink although the status reads idle.
  ASSERT_EQ(EngineMakeMove(predicted), fmFound);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 1);
  EXPECT_EQ(EngineStatus(), esIdle) << "waiting for the think command";
  EXPECT_EQ(EngineSideToMove(), Black);
  ASSERT_EQ(EngineThink(Huge), 0);
  EXPECT_EQ(EngineStatus(), esThinking);
  EXPECT_EQ(RunWhile(esThinking, Huge), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 2);
  EXPECT_GE(EngineNodeCount(), nodesAtHit) << "the same search went on";
  EXPECT_EQ(EngineSideToMove(), White);
}

TEST_F(Pondering, CancelAfterAHitKeepsTheOpponentsMove) {
  ASSERT_EQ(EngineMakeMove(predicted), fmFound);
  TBoard afterHit = Board();
  // Cancel has to drop the suspended search without undoing the ply: the opponent's move was
  // really played and is no longer a guess.
  ASSERT_EQ(EngineCancel(), 0); // while the engine waits for the think command
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 1);
  EXPECT_TRUE(SameBoard(Board(), afterHit));
  TMoveRecord last{};
  EngineLastMove(last);
  EXPECT_EQ(RecordText(last), RecordText(predicted));
  EngineMoves(); // and the engine answers it
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 2);
}

TEST_F(Pondering, CancelDuringTheThinkingAfterAHitKeepsTheOpponentsMove) {
  ASSERT_EQ(EngineMakeMove(predicted), fmFound);
  const TBoard afterHit = Board();
  ASSERT_EQ(EngineThink(Huge), 0);
  TEngineStatus status = esIdle;
  for (int i = 0; i < 5; ++i) EngineRunSlice(0, status);
  ASSERT_EQ(status, esThinking);
  // The search has been resumed as thinking, so the position to return to is the one after the
  // hit, with plies + 1, and not the one where pondering began.
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 1);
  EXPECT_TRUE(SameBoard(Board(), afterHit));
}

TEST_F(Pondering, AMoveEnteredWhileTheHitWaitsForThinkIsPlayed) {
  ASSERT_EQ(EngineMakeMove(predicted), fmFound);
  TMoveRecord list[60];
  ASSERT_EQ(EngineListMoves(TMoveRecord{}, list, 59), 0);
  TMoveRecord reply = list[0];
  reply.Piece = 0;
  // Playing black's reply by hand replaces the think command. The waiting search is given up, and
  // both the hit and the reply count, which takes 2 plies to 4.
  ASSERT_EQ(EngineMakeMove(reply), fmFound);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 2);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_EQ(EngineSideToMove(), White);
  Play({"a2a3"}); // the engine is back in its loop
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 3);
}

TEST_F(Pondering, ADifferentMoveEndsThePonderingAndIsPlayed) {
  const TMoveRecord other = OtherMove();
  ASSERT_EQ(EngineMakeMove(other), fmFound);
  // Only the move entered counts. The pondered move has to be taken back first, or the count would
  // be plies + 2.
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 1);
  EXPECT_EQ(EngineStatus(), esIdle);
  TMoveRecord last{};
  EngineLastMove(last);
  EXPECT_EQ(RecordText(last), RecordText(other));
  ASSERT_EQ(EngineThink(Huge), 0);
  EXPECT_EQ(RunWhile(esThinking, Huge), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 2);
}

TEST_F(Pondering, ADifferentMoveThenCancelLeavesTheMovePlayed) {
  const TMoveRecord other = OtherMove();
  ASSERT_EQ(EngineMakeMove(other), fmFound);
  // The different move has already ended the pondering, so this cancel finds no job and must leave
  // the move on the board.
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(StoredEngineState.PlyCount, plies + 1);
  EXPECT_EQ(EngineStatus(), esIdle);
}

TEST_F(Pondering, APonderSearchThatEndsByItselfTakesThePonderedMoveBack) {
  // Unlike a think job, a finished ponder job plays nothing: the count stays at plies and white is
  // still to move.
  EXPECT_EQ(RunWhile(esPondering, Huge), esIdle);
  EXPECT_TRUE(SameBoard(Board(), gameBoard));
  EXPECT_EQ(StoredEngineState.PlyCount, plies);
  Play({"d2d4"});
}

TEST_F(Pondering, TakeBackEndsThePonderingFirst) {
  TMoveRecord last{};
  ASSERT_EQ(EngineLastMove(last), 0);
  // The last game move is the engine's own reply, not the pondered one, so the count falls from 2
  // to 1 and black is to move again.
  ASSERT_EQ(EngineTakeBack(last), 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, plies - 1);
  EXPECT_EQ(EngineSideToMove(), Black);
  EngineMoves();
}

TEST_F(Thinking, StopAfterTheFirstSliceStillFinishesTheFirstIteration) {
  StartGame(23);
  ASSERT_EQ(EngineThink(Huge), 0);
  TEngineStatus status = esIdle;
  ASSERT_EQ(EngineRunSlice(0, status), 0);
  ASSERT_EQ(status, esThinking);
  ASSERT_EQ(EngineStop(), 0);
  // A stop differs from a cancel in that the engine still plays a move. Depth 23 keeps the search
  // from ending by itself, and the upper bound of 2 allows for a second iteration begun before the
  // stop takes effect.
  EXPECT_EQ(RunWhile(esThinking, 0), esIdle);
  EXPECT_EQ(StoredEngineState.PlyCount, 2);
  EXPECT_GE(StoredEngineState.IterationDepth, 1);
  EXPECT_LE(StoredEngineState.IterationDepth, 2);
}

TEST_F(Thinking, ASingleLegalMoveIsAnsweredAfterOneIteration) {
  InitAt("k7/8/8/8/8/8/1r6/K7", White); // Kxb2 is the only move
  ASSERT_EQ(EngineSetBookDepth(0), 0);
  ASSERT_EQ(EngineThink(Huge), 0);
  // No depth is set and the budget never runs out, so it is the single legal move that ends the
  // search, within at most ten slices.
  EXPECT_EQ(RunWhile(esThinking, Huge, 10), esIdle);
  EXPECT_EQ(StoredEngineState.IterationDepth, 1);
  TMoveRecord last{};
  EngineLastMove(last);
  EXPECT_EQ(RecordText(last), "a1b2");
}

TEST_F(Thinking, BestLineKeepsWithinItsBoundsAndClosesWithAZeroRecord) {
  StartGame(4);
  EngineMoves();
  const TMoveRecord zero{};
  TMoveRecord line[25];
  // The 0xAB filling tells records that were written from those left alone: with n = 0 only
  // line[0] may change.
  std::memset(line, 0xAB, sizeof(line));
  int16_t score = 1;
  ASSERT_EQ(EngineBestLine(score, line, 0), 0);
  EXPECT_EQ(std::memcmp(&line[0], &zero, sizeof(zero)), 0);
  EXPECT_EQ(line[1].Piece, 0xAB);
  EXPECT_EQ(score, StoredEngineState.Score);
  // Room for 25 records is enough for any n.
  ASSERT_EQ(EngineBestLine(score, line, 1000), 0);
  int count = 0;
  while (count < 25 && line[count].Piece != 0) ++count;
  EXPECT_GE(count, 2);
  EXPECT_LE(count, 24);
  // Fill the whole line: 24 moves, then the closing record is the 25th.
  for (auto& m : StoredEngineState.BestLine) m = StoredEngineState.BestLine[0];
  ASSERT_EQ(EngineBestLine(score, line, 1000), 0);
  EXPECT_NE(line[23].Piece, 0);
  EXPECT_EQ(std::memcmp(&line[24], &zero, sizeof(zero)), 0);
}

TEST_F(Thinking, AMoveWhileAPonderJobWaitsForItsFirstSliceIsRefused) {
  StartGame();
  EngineMoves();
  TMoveRecord predicted{};
  ASSERT_EQ(EnginePredictedMove(predicted), 0);
  predicted.Piece = 0;
  ASSERT_EQ(EnginePonder(), 0);
  const std::vector<uint8_t> before = StoredBytes();
  // Even the predicted move is refused at this stage. After the cancel below the same record is
  // accepted as an ordinary move.
  EXPECT_EQ(EngineMakeMove(predicted), ecRefused);
  EXPECT_EQ(StoredBytes(), before);
  EXPECT_EQ(EngineStatus(), esPondering);
  ASSERT_EQ(EngineCancel(), 0);
  EXPECT_EQ(EngineMakeMove(predicted), fmFound);
}

// Linux lists one mapping of the process per line in this file. If it cannot be opened, the count
// is 0.
size_t MappingCount() {
  std::ifstream maps("/proc/self/maps");
  size_t count = 0;
  for (std::string line; std::getline(maps, line);) ++count;
  return count;
}

TEST_F(Thinking, RestartingTheEngineInTheMiddleOfASearchReleasesTheOldTask) {
  const auto startSearch = [] {
    // From the second call on, this runs while the previous search is still suspended, so
    // EngineInit itself has to release the old task.
    ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
    ASSERT_EQ(EngineSetBookDepth(0), 0);
    ASSERT_EQ(EngineSetDepth(6), 0);
    ASSERT_EQ(EngineThink(Huge), 0);
    TEngineStatus status = esIdle;
    for (int i = 0; i < 5; ++i) EngineRunSlice(0, status);
    ASSERT_EQ(status, esThinking);
  };
  startSearch();
  // The baseline is taken with one search already suspended, so it includes one living task stack.
  // Thirty restarts that each lost a mapping would add about 30, well over the margin of 5 left
  // for unrelated changes.
  const size_t before = MappingCount();
  for (int i = 0; i < 30; ++i) startSearch();
  EXPECT_LE(MappingCount(), before + 5) << "each lost task stack would stay mapped";
  EngineDone();
  EXPECT_EQ(EngineStatus(), esIdle);
  // After EngineDone there is no engine to take a job, so the think command returns 1 instead of
  // 0.
  EXPECT_EQ(EngineThink(Huge), 1);
  startSearch(); // a new engine after the old one was dropped mid-search
}

} // namespace
