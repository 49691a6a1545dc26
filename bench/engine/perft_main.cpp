// Perft of one position as a whole process, for timing against other programs:
//   engine_perft DEPTH FEN...   prints the leaf count
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine/support/perft.h"
#include "tests/engine/support/position_setup.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: engine_perft DEPTH FEN\n");
    return 2;
  }
  const int depth = std::atoi(argv[1]);
  std::string fen = argv[2];
  for (int i = 3; i < argc; ++i) fen += std::string(" ") + argv[i];
  if (depth < 1 || depth > 8 || !SetupFromFen(fen)) {
    std::fprintf(stderr, "bad depth or FEN\n");
    return 2;
  }
  std::printf("%llu\n", static_cast<unsigned long long>(Perft(depth)));
  return 0;
}
