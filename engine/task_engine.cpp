#include "engine/task_engine.h"

#include "engine/move_stack.h"
#include "engine/opening_book.h"
#include "engine/search.h"
#include "engine/slice_hook.h"
#include "engine/stopwatch.h"
#include "engine/task_switch.h"

namespace {

TEngineState& S = EngineState;

TTaskWait Wait = TTaskWait::None;
// The opponent's move arrived while the task waited for the think command; the job
// ends and the move is played once the task is back in a safe place.
bool MovePending = false;

uint16_t TransferWaiting(TTaskWait wait, uint16_t word) {
  Wait = wait;
  return Transfer(word);
}

bool AwaitFirstSlice() {
  Wait = TTaskWait::FirstSlice;
  return AwaitCommand(rpIdle, cmRunSlice);
}

// Marks the job (efThinking or efPondering) and waits for its first slice. A job
// ended before that leaves the flags as it found them, less both job flags.
bool BeginJob(uint8_t job) {
  const uint8_t flagsBefore = S.Flags;
  const uint8_t otherJob = job == efThinking ? efPondering : efThinking;
  // A new job: a search that found no move earlier says nothing about this one.
  S.Flags = uint8_t((S.Flags | job) & ~(otherJob | efNoMove));
  if (AwaitFirstSlice()) return true;
  S.Flags = uint8_t(flagsBefore & ~(efThinking | efPondering));
  return false;
}

// Waits for the think command after the opponent's move. The window sees the engine
// idle here, so besides the think command it may cancel or enter the next move; both
// end the job (the move is left pending for the caller).
bool AwaitThinkCommand() {
  for (;;) {
    const uint16_t reply = TransferWaiting(TTaskWait::ThinkCommand, rpNeedThink);
    if (reply == cmThink) return true;
    if (reply == cmCancel) return false;
    if (reply == cmUserMove) {
      MovePending = true;
      return false;
    }
  }
}

void PlayPendingMove() {
  if (!MovePending) return;
  MovePending = false;
  ApplyUserMove();
}

// The hooks through which the search reaches the watches and the window.
void HookStartMoveWatch() { StopwatchStart(S.MoveWatch); }
void HookStopMoveWatch() { StopwatchStop(S.MoveWatch); }
bool HookMoveWatchExpired() { return StopwatchExpired(S.MoveWatch); }
bool HookSliceWatchExpired() { return StopwatchExpired(S.SliceWatch); }
uint16_t HookTransfer(uint16_t code) {
  return TransferWaiting(code == rpSliceOver ? TTaskWait::SliceEnd : TTaskWait::Command, code);
}
bool HookAwaitCommand(uint16_t send, uint16_t expected) {
  if (expected == cmThink) return AwaitThinkCommand();
  if (expected == cmRunSlice) return AwaitFirstSlice();
  Wait = TTaskWait::Command;
  return AwaitCommand(send, expected);
}

} // namespace

bool StartEngineTask() {
  StopEngineTask();
  if (!TaskCreate(EngineTaskStack)) return false;
  SearchHooks = TSearchHooks{HookStartMoveWatch, HookStopMoveWatch, HookMoveWatchExpired,
                             HookSliceWatchExpired, HookTransfer, HookAwaitCommand};
  MovePending = false;
  TaskStart(EngineTask);
  return true;
}

void StopEngineTask() {
  TaskFree();
  ResetSearchHooks();
  Wait = TTaskWait::None;
  MovePending = false;
}

TTaskWait EngineTaskWait() { return Wait; }

void EngineTask() {
  for (;;) {
    switch (TransferWaiting(TTaskWait::Command, rpIdle)) {
    case cmUserMove:
      ApplyUserMove();
      break;
    case cmThink:
      Think();
      break;
    case cmPonder:
      Ponder();
      break;
    case cmLeave:
      Wait = TTaskWait::None;
      return;
    default:
      break;
    }
  }
}

void ApplyUserMove() {
  RebaseMoveStack();
  PlayUserMove();
  CommitMove();
  S.Flags &= uint8_t(~efOpponentMoved);
}

void Think() {
  if (!BeginJob(efThinking)) return;
  RebaseMoveStack();
  ProbeBook();
  S.Top = 0;
  if (S.BookCursor > 0 && PickBookMove()) {
    S.Flags |= efBookMove;
  } else {
    S.Flags &= uint8_t(~efBookMove);
    SearchRoot();
  }
  S.Top = -1;
  if (S.Flags & efThinking) FinishThinking();
}

void FinishThinking() {
  S.MoveStack[0] = S.BestLine[0];
  for (int i = 0; i < MaxPly; ++i) S.PredictedLine[i] = S.BestLine[i + 1];
  S.PredictedLine[MaxPly] = NoMove;
  S.ExpectedScore = S.Score;
  if (!IsMove(S.MoveStack[0])) {
    S.PredictedLine[0] = NoMove;
    S.Flags |= efNoMove;
    return;
  }
  PlayMove(S.MoveStack[0]);
  CommitMove();
  S.LastUserMove = NoMove;
  S.Flags &= uint8_t(~efThinking);
}

void Ponder() {
  if (!IsMove(S.PredictedLine[0])) return;
  if (!BeginJob(efPondering)) return;
  RebaseMoveStack();
  S.MoveStack[S.Top + 1] = S.PredictedLine[0];
  MakeGameMove(S.MoveStack[S.Top + 1]);
  CommitMove();
  RebaseMoveStack();
  // A ponder hit plays the opponent's move through PlayUserMove, which records it
  // here; from then on the pondered move is a game move and is never taken back.
  S.LastUserMove = NoMove;
  S.Top = 0;
  SearchRoot();
  S.Top = -1;
  const bool hit = IsMove(S.LastUserMove) && !(S.Flags & efOpponentMoved);
  if (S.Flags & efOpponentMoved) {
    UnmakeGameMove(S.MoveStack[-1]);
    ApplyUserMove();
    S.Flags &= uint8_t(~efPondering);
    if (AwaitThinkCommand()) Think();
  } else if (S.Flags & efThinking) {
    FinishThinking();
  } else if (!hit) {
    UnmakeGameMove(S.MoveStack[-1]);
  }
  S.Flags &= uint8_t(~efPondering);
  PlayPendingMove();
}
