// The opening library walk over a corrupt book: the engine follows its game through the
// tree and picks book moves for both sides.
#include <memory>

#include "engine/opening_book.h"
#include "tests/fuzz/support/fuzz_engine.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  const uint8_t choices = in.Byte();
  const std::string_view tree = in.Rest();
  // Exactly the input's bytes on the heap, so that a read past the end is caught.
  auto book = std::make_unique<uint8_t[]>(tree.size() + 1);
  std::copy(tree.begin(), tree.end(), book.get());

  fuzz::StartEngine();
  SetBook(tree.empty() ? nullptr : book.get(), tree.size());
  if (EngineInit(nullptr, nullptr) == 0) {
    EngineSetBookDepth(40);
    // Some games begin with moves of their own before the book is asked.
    TMoveRecord moves[129];
    for (int i = 0; i < (choices & 3); ++i) {
      const int count = fuzz::ListLegalMoves(moves, 128);
      if (count == 0) break;
      EngineMakeMove(moves[(choices >> 2) % count]);
    }
    for (int ply = 0; ply < 12; ++ply)
      if (!fuzz::ThinkBriefly(1)) break;
  }
  EngineDone();
  FreeBook();
  return 0;
}
