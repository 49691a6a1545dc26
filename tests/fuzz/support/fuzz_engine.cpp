#include "tests/fuzz/support/fuzz_engine.h"

#include "engine/opening_book.h"
#include "engine/random.h"
#include "platform/ticks.h"

namespace fuzz {

void StartEngine(bool useBook) {
  static platform::FakeClock clock(100000);
  EngineDone();
  InitEngineUnit();
  RandomSeed(12345);
  if (useBook)
    LoadBook();
  else
    FreeBook();
}

bool ThinkBriefly(int16_t depth) {
  if (EngineSetDepth(depth) != 0) return false;
  if (EngineThink(1 << 30) != 0) return false;
  // The clock stands still, so a slice ends when the search reaches its depth; the
  // count only keeps a fault from hanging the run.
  TEngineStatus status = esThinking;
  for (int i = 0; i < 1000 && status == esThinking; ++i)
    if (EngineRunSlice(1 << 30, status) != 0) return false;
  if (status == esThinking) EngineCancel();
  return status == esIdle;
}

int ListLegalMoves(TMoveRecord* list, int n) {
  const TMoveRecord any{};
  EngineListMoves(any, list, n);
  int count = 0;
  while (count < n && list[count].Piece != 0) ++count;
  return count;
}

} // namespace fuzz
