#include "engine/engine_state.h"

#include <algorithm>
#include <cstddef>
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

// The library's memcpy. A part of known size would be copied inline with `rep movs`,
// which for parts of a few hundred bytes costs several times as much; every call loads
// and stores the block.
void CopyBytes(unsigned char* to, const unsigned char* from, std::size_t n) {
  asm("" : "+r"(n)); // the size, hidden from the compiler
  std::memcpy(to, from, n);
}

} // namespace

// Copies the live part of the block: everything but the move-stack entries below the
// start marker (no scan of the history reads past it), the move list behind its last
// move, and the piece-square tables, which each search builds anew in the working copy
// and which only the search reads, in the working copy too. The parts left out keep
// what they held in the target.
void CopyLiveState(TEngineState& to, const TEngineState& from) {
  auto* target = reinterpret_cast<unsigned char*>(&to);
  const auto* source = reinterpret_cast<const unsigned char*>(&from);
  auto copy = [&](std::size_t begin, std::size_t end) { CopyBytes(target + begin, source + begin, end - begin); };

  constexpr std::size_t stack = offsetof(TEngineState, MoveStack);
  copy(0, stack);
  // Game moves are counted from the start position, so the marker lies that many
  // entries below the last move (below -1 while a search or ponder move is on top).
  const int marker = std::clamp(std::min<int>(from.Top, -1) - from.PlyCount, HistoryBottom, MaxPly);
  copy(stack + std::size_t(marker - HistoryBottom) * sizeof(TEngineMove), offsetof(TEngineState, PieceSquare));
  const std::size_t list = offsetof(TEngineState, MoveList);
  copy(offsetof(TEngineState, CurrentMove), list);
  const int moves = std::clamp<int>(from.MoveCount, 0, MoveListSize);
  copy(list, list + std::size_t(moves + 1) * sizeof(TEngineMove));
  copy(offsetof(TEngineState, MoveCount), sizeof(TEngineState));
}

bool LoadEngineState() {
  if (StoredEngineState.Tag != EngineTag) return false;
  CopyLiveState(EngineState, StoredEngineState);
  HistoryEntriesChanged();
  return true;
}

namespace {

uint32_t StoreCount = 0;

} // namespace

void StoreEngineState() {
  CopyLiveState(StoredEngineState, EngineState);
  ++StoreCount;
}

uint32_t StoredStateVersion() { return StoreCount; }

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
  // Set once the board is accepted. A refused board leaves the tag at 0, and storing that copy
  // would make later loads fail.
  s.Tag = EngineTag;
  s.MaxDepth = MaxPly;
  // Taken from the engine board, not the argument, which may be null.
  EngineBoardToBoard(s.StartBoard);
  if (info) {
    s.StartCastling[White] = info->WhiteCastling;
    s.StartCastling[Black] = info->BlackCastling;
    // File 0 and rank 0 pack to 0, which converts to NoSquare.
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
