// The search gives the same result however often it is interrupted: every slice end
// takes the whole line back to the game position and replays it afterwards.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/random.h"
#include "interface_helpers.h"
#include "platform/ticks.h"

namespace {

// Slices starts at zero because the result is value-initialised. Line holds the whole BestLine
// array, so moves behind the end of the best line are compared too.
struct TResult {
  TEngineMove Line[MaxPly + 1];
  int16_t Score;
  int32_t Nodes;
  int Slices;
  TBoard Board;
};

// Clock, seed and position are set afresh for each call, so the slice length is the only thing
// that differs between two searches of a case.
TResult Search(const char* placement, uint8_t side, int16_t depth, int32_t slice) {
  platform::FakeClock clock(50000);
  RandomSeed(777);
  InitAt(placement, side);
  EngineSetBookDepth(0);
  EngineSetDepth(depth);
  TResult result{};
  EXPECT_EQ(EngineThink(1 << 30), 0);
  TEngineStatus status = esThinking;
  // The cap turns a search that never ends into a failed esIdle check instead of a hanging test.
  while (status == esThinking && result.Slices < 1000000) {
    EngineRunSlice(slice, status);
    ++result.Slices;
  }
  EXPECT_EQ(status, esIdle);
  std::memcpy(result.Line, StoredEngineState.BestLine, sizeof(result.Line));
  result.Score = StoredEngineState.Score;
  result.Nodes = StoredEngineState.Nodes;
  EngineGetBoard(result.Board);
  EngineDone();
  return result;
}

TEST(SliceInvariance, OneSliceAndASliceAfterEveryMoveGiveTheSameSearch) {
  InitEngineUnit();
  const struct {
    const char* placement;
    uint8_t side;
    int16_t depth;
  } cases[] = {
      {"r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R", Black, 4},
      {"6k1/5ppp/8/8/8/8/5PPP/3R2K1", White, 4}, // a back-rank mate
      {"8/2k5/8/3P4/8/8/5K2/8", White, 6},
      {"r3k2r/ppp2ppp/2n1bn2/3pp3/3PP3/2N1BN2/PPP2PPP/R3K2R", White, 3}, // castling both ways
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    const TResult whole = Search(c.placement, c.side, c.depth, 1 << 30);
    const TResult sliced = Search(c.placement, c.side, c.depth, 0);
    EXPECT_EQ(whole.Slices, 1);
    // More than ten slices prove that the limit of 0 really interrupted the search; otherwise the
    // equalities below would compare two undisturbed runs.
    EXPECT_GT(sliced.Slices, 10);
    EXPECT_EQ(std::memcmp(whole.Line, sliced.Line, sizeof(whole.Line)), 0);
    EXPECT_EQ(whole.Score, sliced.Score);
    EXPECT_EQ(whole.Nodes, sliced.Nodes);
    EXPECT_TRUE(SameBoard(whole.Board, sliced.Board));
  }
}

} // namespace
