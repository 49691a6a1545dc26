// Fixed-depth search over varied positions: moves tried per second and time to depth.
// A move tried is what the engine's node count counts: every move the search takes up,
// also those it refuses without making them (pruned at the horizon, or ruled out by the
// check and pin information). At these depths it makes about a third of them.
#include <benchmark/benchmark.h>

#include "engine/engine_state.h"
#include "engine/random.h"
#include "engine/search.h"
#include "tests/engine/support/position_setup.h"

namespace {

// Times a complete search of a fixed set of positions at a depth taken from the benchmark
// argument. Each search is driven through the global EngineState: the position is set first, then
// the depth, flags and Top, and the node count is read back after SearchRoot() returns. One
// iteration is a pass over the whole set.
const char* const Positions[20] = {
    // openings
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "rnbqk2r/ppp1bppp/4pn2/3p4/2PP4/2N2N2/PP2PPPP/R1BQKB1R w KQkq - 4 5",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 0 4",
    // middlegames
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP1B1PPP/R2QKB1R w KQ - 0 8",
    "r2q1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/R2Q1RK1 w - - 0 10",
    "r1b2rk1/2q1bppp/p2ppn2/1p6/3BPP2/2N2B2/PPP3PP/R2Q1R1K w - - 0 13",
    "2rq1rk1/pp1bppbp/3p1np1/4n3/3NP2P/1BN1BP2/PPPQ2P1/2KR3R b - - 0 13",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    // endgames
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/4k3/8/2p5/8/B2K4/8 w - - 0 1",
    "8/5pk1/6p1/8/5P2/6P1/5K2/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1",
    "8/8/1k6/8/8/8/4R3/4K3 w - - 0 1",
    "8/pp3k2/2p5/3p4/3P4/2P5/PP3K2/8 w - - 0 1",
};

void BM_SearchDepth(benchmark::State& state) {
  const int depth = int(state.range(0));
  int64_t tried = 0;
  for (auto _ : state) {
    tried = 0;
    for (const char* fen : Positions) {
      SetupFromFen(fen);
      RandomSeed(1);
      EngineState.MaxDepth = uint8_t(depth);
      EngineState.Flags = efThinking;
      EngineState.Top = 0;
      SearchRoot();
      EngineState.Top = -1;
      tried += EngineState.Nodes;
    }
  }
  state.counters["moves_tried"] = double(tried);
  state.counters["moves_tried_per_second"] =
      benchmark::Counter(double(tried), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["seconds_per_position"] =
      benchmark::Counter(20.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_SearchDepth)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
