#include "engine/engine_state.h"

#include <cstring>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/move_stack.h"
#include "engine/opening_book.h"
#include "engine/stopwatch.h"

TEngineState EngineState;
TEngineState StoredEngineState;

namespace {

constexpr int32_t MoveWatchDefault = 180;

} // namespace

bool LoadEngineState() {
  if (StoredEngineState.Tag != EngineTag) return false;
  std::memcpy(&EngineState, &StoredEngineState, sizeof(TEngineState));
  HistoryEntriesChanged();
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

void ClearWorkingCopy() {
  TEngineState& s = EngineState;
  std::memset(&s, 0, sizeof(s));
  HistoryEntriesChanged();
  for (int i = HistoryBottom; i <= MaxPly; ++i) s.MoveStack[i] = NoMove;
  for (auto& m : s.BestLine) m = NoMove;
  for (auto& m : s.PredictedLine) m = NoMove;
  s.CurrentMove = NoMove;
  s.FoundMove = NoMove;
}

bool SetupFreshState(const TBoard* board, const TPositionInfo* info) {
  TEngineState& s = EngineState;
  ClearWorkingCopy();
  if (!SetupEngineBoard(board)) return false; // refused before it touched the copy
  s.Tag = EngineTag;
  s.MaxDepth = MaxPly;
  EngineBoardToBoard(s.StartBoard);
  if (info) {
    s.StartCastling[White] = info->WhiteCastling;
    s.StartCastling[Black] = info->BlackCastling;
    s.StartEnPassant = FileRankToSquare(MakeInterfaceSquare(info->EnPassantFile, info->EnPassantRank));
    s.StartHalfMoves = info->HalfMoves;
    s.StartStatus = info->Status;
  } else {
    s.StartCastling[White] = s.StartCastling[Black] = csQueenSide | csKingSide;
    s.StartEnPassant = NoSquare;
    s.StartHalfMoves = 0;
    s.StartStatus = msNormal;
  }
  s.Side = White;
  s.Opponent = Black;
  s.MoverColour = White;
  ResetMoveStack();
  s.BookPlyLimit = 200;
  s.MoveStack[-1].Captured = 1; // the start marker
  s.PlyCount = 0;
  ClearPrediction();
  s.LastUserMove = NoMove;
  s.Nodes = 0;
  StopwatchInit(s.MoveWatch, MoveWatchDefault);
  s.Flags = 0;
  return true;
}
