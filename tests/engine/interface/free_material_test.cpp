// The engine takes what is left undefended, and mates where it can, at every depth:
// the move it found best in one iteration must be searched again in the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/random.h"
#include "interface_helpers.h"
#include "platform/ticks.h"

namespace {

constexpr int32_t Huge = 1 << 30;

struct FreeMaterialCase {
  const char* name;
  const char* placement;
  uint8_t side;
  const char* expected;
  int16_t minScore; // what is left after the capture
};

const FreeMaterialCase Cases[] = {
    {"queen next to the king", "4k3/8/8/8/8/8/3q4/4K3", White, "e1d2", -100},
    {"queen in front of a rook", "6k1/5ppp/8/3q4/8/8/5PPP/3R2K1", White, "d1d5", 1000},
    {"rook in front of a queen", "6k1/3r1ppp/8/8/8/8/5PPP/3Q2K1", White, "d1d7", 1000},
    {"queen for black's knight", "4k3/8/8/8/4n3/2Q5/8/4K3", Black, "e4c3", 600},
    {"mate beside a free knight", "6k1/5ppp/8/8/8/8/5PPP/R2n2K1", White, "a1a8", 28800},
    // In check with one legal move: the move is searched and scored, not mated.
    {"the only move out of check", "1Q6/7k/8/8/8/8/1R4PP/r6K", White, "b2b1", 0},
};

struct FreeMaterial : ::testing::TestWithParam<int> {
  std::unique_ptr<platform::FakeClock> clock;
  void SetUp() override {
    clock = std::make_unique<platform::FakeClock>(100000);
    FreshEngineUnit();
    RandomSeed(12345);
  }
  void TearDown() override {
    EngineDone();
    clock.reset();
  }
};

TEST_P(FreeMaterial, IsTakenAtEveryDepth) {
  const int depth = GetParam();
  for (const FreeMaterialCase& c : Cases) {
    SCOPED_TRACE(c.name);
    InitAt(c.placement, c.side);
    ASSERT_EQ(EngineSetBookDepth(0), 0);
    ASSERT_EQ(EngineSetDepth(int16_t(depth)), 0);
    ASSERT_EQ(EngineThink(Huge), 0);
    TEngineStatus status = esThinking;
    for (int i = 0; i < 100 && status == esThinking; ++i) ASSERT_EQ(EngineRunSlice(Huge, status), 0);
    ASSERT_EQ(status, esIdle);
    TMoveRecord last{};
    ASSERT_EQ(EngineLastMove(last), 0);
    EXPECT_EQ(RecordText(last), c.expected) << "score " << last.Score;
    EXPECT_GE(last.Score, c.minScore);
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, FreeMaterial, ::testing::Range(1, 7));

} // namespace
