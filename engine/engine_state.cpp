#include "engine/engine_state.h"

#include <cstring>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/opening_book.h"

TEngineState EngineState;
TEngineState StoredEngineState;

bool LoadEngineState() {
  if (StoredEngineState.Tag != EngineTag) return false;
  std::memcpy(&EngineState, &StoredEngineState, sizeof(TEngineState));
  return true;
}

void StoreEngineState() { std::memcpy(&StoredEngineState, &EngineState, sizeof(TEngineState)); }

void InitEngineUnit() {
  std::memset(&EngineState, 0, sizeof(TEngineState));
  std::memset(&StoredEngineState, 0, sizeof(TEngineState));
  BuildAttackTable();
  BuildBitCountTables();
  LoadBook();
}
