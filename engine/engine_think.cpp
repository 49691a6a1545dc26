/*
 * Each call first loads the stored engine state into the shared working state and, if that fails,
 * gives up with 1, or with a neutral value where the function returns its answer directly. Calls
 * that steer the engine then adjust its watches, send a command or do both, and store the state
 * again. The queries further down read from the loaded state and store nothing.
 */
#include <algorithm>
#include <cstring>

#include "engine/engine_interface.h"
#include "engine/engine_state.h"
#include "engine/stopwatch.h"
#include "engine/task_engine.h"

namespace {

TEngineState& S = EngineState;

} // namespace

uint8_t EngineThink(int32_t budgetTicks) {
  if (!LoadEngineState()) return 1;
  StopwatchSetLimit(S.MoveWatch, budgetTicks);
  StopwatchReset(S.MoveWatch);
  SendCommand(cmThink);
  StoreEngineState();
  return 0;
}

uint8_t EngineStop() {
  if (!LoadEngineState()) return 1;
  // No command goes out here: only the limit changes, and the watch keeps its reading.
  StopwatchSetLimit(S.MoveWatch, 0);
  StoreEngineState();
  return 0;
}

uint8_t EnginePonder() {
  if (!LoadEngineState()) return 1;
  SendCommand(cmPonder);
  StoreEngineState();
  return 0;
}

uint8_t EngineCancel() {
  if (StoredEngineState.Tag != EngineTag) return 1;
  // An idle task takes a cancel and waits again at once: nothing to hand over, and
  // nothing to load.
  if (EngineTaskWait() == TTaskWait::Command) return 0;
  LoadEngineState();
  SendCommand(cmCancel);
  StoreEngineState();
  return 0;
}

uint8_t EngineRunSlice(int32_t sliceTicks, TEngineStatus& status) {
  if (!LoadEngineState()) return 1;
  StopwatchSetLimit(S.SliceWatch, sliceTicks);
  // The slice watch is reset and started before the command, so the command's work falls within
  // the slice.
  StopwatchReset(S.SliceWatch);
  StopwatchStart(S.SliceWatch);
  SendCommand(cmRunSlice);
  status = EngineStatusOf(S.Flags);
  StoreEngineState();
  return 0;
}

TEngineStatus EngineStatus() {
  if (!LoadEngineState()) return esIdle;
  return EngineStatusOf(S.Flags);
}

uint8_t EngineLastMove(TMoveRecord& record) {
  if (!LoadEngineState()) return 1;
  EngineMoveToMoveRecord(S.MoveStack[S.Top], record);
  record.Status = WorkingGameState(record.HalfMoves, record.MateIn);
  record.Score = S.Score;
  return 0;
}

uint8_t EnginePredictedMove(TMoveRecord& record) {
  if (!LoadEngineState()) return 1;
  EngineMoveToMoveRecord(S.PredictedLine[0], record);
  record.Status = WorkingGameState(record.HalfMoves, record.MateIn);
  return 0;
}

uint8_t EngineBestLine(int16_t& score, TMoveRecord* list, int n) {
  if (!LoadEngineState()) return 1;
  const int limit = std::clamp(n, 0, MaxPly + 1);
  int count = 0;
  while (count < limit && IsMove(S.BestLine[count])) {
    EngineMoveToMoveRecord(S.BestLine[count], list[count]);
    ++count;
  }
  // The zeroed end record comes after the copied moves even when the limit is reached, so the list
  // needs room for n + 1 records: n = 3 with a longer line fills entries 0 to 2 and clears entry
  // 3.
  std::memset(&list[count], 0, sizeof(TMoveRecord));
  score = S.Score;
  return 0;
}

int32_t EngineNodeCount() {
  if (!LoadEngineState()) return 0;
  return S.Nodes;
}
