// Move generation checked against the published perft counts, counted by the tree walk
// of tests/engine/support/perft.h.
#include <gtest/gtest.h>

#include "engine/engine_state.h"
#include "tests/engine/support/perft.h"
#include "tests/engine/support/position_setup.h"

namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  // Counts just the positions exactly depth plies down: from the start, 20 moves with 20 replies
  // each give 400 at depth 2, not 420.
  uint64_t nodes;
};

const char* const StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
// After e2e4 the reply f4e3 would clear both pawns from the fourth rank and expose the king on h4
// to the rook on b4, so it must not count.
const char* const Endgame = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
// The bishop on b6 gives check, leaving 6 moves: g1h1, f1f2, f3d4, b4c5, c4c5, d2d4.
const char* const Promotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";
const char* const Tricky = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8";

const PerftCase Cases[] = {
    {"Start1", StartFen, 1, 20},         {"Start2", StartFen, 2, 400},
    {"Start3", StartFen, 3, 8902},       {"Start4", StartFen, 4, 197281},
    {"Start5", StartFen, 5, 4865609},    {"Kiwipete1", Kiwipete, 1, 48},
    {"Kiwipete2", Kiwipete, 2, 2039},    {"Kiwipete3", Kiwipete, 3, 97862},
    {"Kiwipete4", Kiwipete, 4, 4085603}, {"Endgame1", Endgame, 1, 14},
    {"Endgame2", Endgame, 2, 191},       {"Endgame3", Endgame, 3, 2812},
    {"Endgame4", Endgame, 4, 43238},     {"Endgame5", Endgame, 5, 674624},
    {"Promotions1", Promotions, 1, 6},   {"Promotions2", Promotions, 2, 264},
    {"Promotions3", Promotions, 3, 9467}, {"Promotions4", Promotions, 4, 422333},
    {"Tricky1", Tricky, 1, 44},          {"Tricky2", Tricky, 2, 1486},
    {"Tricky3", Tricky, 3, 62379},       {"Tricky4", Tricky, 4, 2103487},
};

class PerftTest : public testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, MatchesPublishedCount) {
  const PerftCase& c = GetParam();
  ASSERT_TRUE(SetupFromFen(c.fen));
  EXPECT_EQ(Perft(c.depth), c.nodes);
  // A move left on the shared state shows here even when the count is right.
  EXPECT_EQ(EngineState.Top, -1);
  EXPECT_EQ(EngineState.PlyCount, 0);
}

// Case names end the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Published, PerftTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<PerftCase>& info) { return std::string(info.param.name); });

} // namespace
