// Perft: the leaf nodes of the legal move tree per second. Above the last ply every
// move that the check and pin information does not rule out is made and taken back on
// the move stack (MakeGameMove, UnmakeGameMove); at the last ply such moves are made
// and taken back on the board alone, the king's square tested only where that
// information leaves their legality open. No bulk counting, no hashing.
#include <benchmark/benchmark.h>

#include "tests/engine/support/perft.h"
#include "tests/engine/support/position_setup.h"

namespace {

void RunPerft(benchmark::State& state, const char* fen, int depth) {
  uint64_t leaves = 0;
  for (auto _ : state) {
    SetupFromFen(fen);
    leaves = Perft(depth);
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["leaf_nodes"] = double(leaves);
  state.counters["leaf_nodes_per_second"] =
      benchmark::Counter(double(leaves), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PerftStart6(benchmark::State& state) {
  RunPerft(state, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6);
}
void BM_PerftKiwipete5(benchmark::State& state) {
  RunPerft(state, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 5);
}

} // namespace

BENCHMARK(BM_PerftStart6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PerftKiwipete5)->Unit(benchmark::kMillisecond)->Iterations(1);
