#include "tests/fuzz/support/fuzz_engine.h"

#include "engine/opening_book.h"
#include "engine/random.h"
#include "platform/ticks.h"

namespace fuzz {

platform::FakeClock& Clock() {
  static platform::FakeClock clock(100000);
  return clock;
}

void StartEngine(bool useBook) {
  Clock();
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
  // A budget of a few ticks on a clock that moves only between slices: the think ends
  // at its depth or its budget, the same way on every run.
  if (EngineThink(20) != 0) return false;
  TEngineStatus status = esThinking;
  for (int i = 0; i < 1000 && status == esThinking; ++i) {
    if (EngineRunSlice(0, status) != 0) return false;
    Clock().advanceMs(20);
  }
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
