#include "engine/engine_interface.h"

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "engine/task_engine.h"
#include "engine/task_switch.h"

namespace {

TEngineState& S = EngineState;

constexpr int16_t MateAnnounceScore = 29824;
constexpr int16_t MateInOneScore = 31872;
constexpr int16_t ResignLow = -25500;
constexpr int16_t ResignHigh = -2176;

// The legal moves of the loaded position for one side to move, as engine moves and as
// records, with the generated moves they were picked from. A game being replayed asks
// for them three times per move: for the new position's status, for the list of the
// side to move, and to make the next move. They hold while the stored state is the one
// they were listed from (and the position they were listed in is the same).
struct TLegalList {
  uint32_t Stamp;   // generation stamp
  uint32_t Version; // StoredStateVersion() when listed
  int16_t PlyCount;
  int16_t Top;
  TEngineMove Last; // the move on top of the stack
  int Generated;
  TEngineMove Pseudo[MoveListSize];
  int Count;
  TEngineMove Moves[MoveListSize + 1];
  TMoveRecord Records[MoveListSize + 1];
};
TLegalList LegalLists[2]; // by side to move

bool ListedHere(const TLegalList& list) {
  return list.Stamp != 0 && list.Version == StoredStateVersion() && list.PlyCount == S.PlyCount &&
         list.Top == S.Top && SameMove(list.Last, S.MoveStack[S.Top]);
}

const TLegalList& LegalMoves() {
  TLegalList& list = LegalLists[S.Side & 1];
  if (ListedHere(list)) return list;
  ++S.Top;
  const uint32_t stamp = GenerateMovesRemembered();
  if (list.Stamp != stamp) {
    list.Generated = std::clamp<int>(S.MoveCount, 0, MoveListSize);
    std::memcpy(list.Pseudo, &S.MoveList[1], sizeof(TEngineMove) * std::size_t(list.Generated));
    TCheckInfo check;
    FindCheckInfo(check);
    int count = 0;
    for (NextMove(); IsMove(S.CurrentMove); NextMove()) {
      if (LeavesKingInCheckAt(check, S.CurrentMove)) continue;
      list.Moves[count] = S.CurrentMove;
      list.Records[count] = TMoveRecord{};
      EngineMoveToMoveRecord(S.CurrentMove, list.Records[count]);
      ++count;
    }
    list.Count = count;
    list.Stamp = stamp;
  }
  --S.Top;
  list.Version = StoredStateVersion();
  list.PlyCount = S.PlyCount;
  list.Top = S.Top;
  list.Last = S.MoveStack[S.Top];
  return list;
}

bool SideHasLegalMove() { return LegalMoves().Count > 0; }

// FindMove for a pattern that names its piece and both its squares, which matches one
// generated move at most: once the position's legal moves are listed, that move is
// looked up among them and the working copy left as FindMove leaves it, the generated
// moves in the move list and its cursor at their end.
uint8_t FindNamedMove(const TEngineMove& pattern) {
  if (pattern.Type == ptNone || !OnBoard(pattern.From) || !OnBoard(pattern.To)) return FindMove(pattern);
  const TLegalList& list = LegalLists[S.Side & 1];
  if (!ListedHere(list)) return FindMove(pattern);
  for (int i = 0; i < list.Count; ++i) {
    const TEngineMove& m = list.Moves[i];
    if (m.From != pattern.From || m.To != pattern.To || m.Type != pattern.Type) continue;
    S.FoundMove = m;
    S.MoveCount = int16_t(list.Generated);
    std::memcpy(&S.MoveList[1], list.Pseudo, sizeof(TEngineMove) * std::size_t(list.Generated));
    S.MoveCursor = S.MoveCount;
    S.CurrentMove = NoMove;
    return fmFound;
  }
  return FindMove(pattern);
}

bool SideInCheck() {
  const TPieceSlot& king = S.PieceList[S.Side][0];
  return king.Type == ptKing && SquareAttacked(S.Opponent, king.Square);
}

// The en-passant square of an info must be empty on the board it comes with.
bool EnPassantFits(const TBoard* board, const TPositionInfo& info) {
  const int square = FileRankToSquare(MakeInterfaceSquare(info.EnPassantFile, info.EnPassantRank));
  if (!OnBoard(square)) return true;
  const int file = (square & 15) + 1;
  const int rank = (square >> 4) + 1;
  if (board) return board->At(file, rank).Piece == ptNone;
  return rank >= 3 && rank <= 6;
}

void SetSide(uint8_t colour) {
  S.Side = colour == White ? White : Black;
  S.Opponent = S.Side == White ? Black : White;
}

} // namespace

// The order of the tests ranks the flags: a search that ended without a move hides the others, and
// thinking hides pondering.
TEngineStatus EngineStatusOf(uint8_t flags) {
  if (flags & efNoMove) return esNoMove;
  if (flags & efThinking) return esThinking;
  if (flags & efPondering) return esPondering;
  return esIdle;
}

// Returns 0 without switching when the task is gone or the loaded state belongs to another
// generation of it.
uint16_t SendCommand(uint16_t command) {
  if (!TaskAlive() || S.TaskContext.Generation != TaskGeneration()) return 0;
  return Transfer(command);
}

void EndPendingJob() {
  // One cancel ends any job; the loop only guards against a task that keeps waiting.
  for (int i = 0; i < 4 && TaskAlive() && EngineTaskWait() != TTaskWait::Command; ++i) SendCommand(cmCancel);
}

// Any queen, rook or pawn is enough at once. Otherwise one side needs two bishops, a bishop with a
// knight, or two knights against at least one enemy minor piece; two knights against a bare king,
// or one minor piece each, do not count.
bool WorkingSufficientMaterial() {
  int bishops[2] = {0, 0};
  int knights[2] = {0, 0};
  for (int colour = White; colour <= Black; ++colour)
    for (int slot = 0; slot <= S.LastSlot[colour]; ++slot) {
      switch (S.PieceList[colour][slot].Type) {
      case ptQueen:
      case ptRook:
      case ptPawn:
        return true;
      case ptBishop:
        ++bishops[colour];
        break;
      case ptKnight:
        ++knights[colour];
        break;
      default:
        break;
      }
    }
  const int wb = bishops[White], bb = bishops[Black], wn = knights[White], bn = knights[Black];
  return wb >= 2 || bb >= 2 || (wb >= 1 && wn >= 1) || (bb >= 1 && bn >= 1) || (wn >= 2 && bn >= 1) ||
         (bn >= 2 && wn >= 1) || (wn >= 2 && bb >= 1) || (bn >= 2 && wb >= 1);
}

// The first matching test wins, so mate and stalemate come before the draw rules. Top must stand
// on the last move made. mateIn is written only when no move has been made yet and for an
// announced mate.
TMoveStatus WorkingGameState(int16_t& halfMoves, int16_t& mateIn) {
  const bool hasMove = SideHasLegalMove();
  const bool inCheck = SideInCheck();
  int reversible = ReversibleCount();
  // When all moves since the start were reversible, the clock given with the start position runs
  // on: 10 at the start and 6 of 6 moves reversible make 16, but 3 of 6 make 3.
  if (reversible >= S.PlyCount) reversible += S.StartHalfMoves;
  halfMoves = int16_t(std::min(reversible, 32767));
  if (!hasMove) return inCheck ? msMate : msStalemate;
  if (S.PlyCount == 0) {
    halfMoves = S.StartHalfMoves;
    mateIn = 0;
    return TMoveStatus(S.StartStatus);
  }
  if (inCheck) return msCheck;
  if (halfMoves >= 100) return msFiftyMoves;
  if (RepetitionCount(false) >= 3) return msRepetition;
  if (S.ExpectedScore >= MateAnnounceScore) {
    // The result grows by one for each 256 points below MateInOneScore: 31872 gives 0, 31616 gives
    // 1 and 29824 gives 8.
    mateIn = int16_t((MateInOneScore - S.ExpectedScore + 64) / 256);
    return msMateAnnounced;
  }
  if (!WorkingSufficientMaterial()) return msNoMaterial;
  if (S.ExpectedScore > ResignLow && S.ExpectedScore < ResignHigh) return msResign;
  return msNormal;
}

bool EngineAcceptsPosition(const TBoard* board, const TPositionInfo* info) {
  return (!board || BoardFitsEngine(*board)) && (!info || EnPassantFits(board, *info));
}

uint8_t EngineInit(const TBoard* board, const TPositionInfo* info) {
  if (!EngineAcceptsPosition(board, info)) return ecRefused;
  // The old task goes first: the working copy about to be cleared is the only other
  // record of it.
  StopEngineTask();
  StoredEngineState.Tag = 0;
  SetupFreshState(board, info);
  if (!StartEngineTask()) {
    ClearWorkingCopy();
    return ecRefused;
  }
  StoreEngineState();
  return 0;
}

void EngineDone() {
  StoredEngineState.Tag = 0;
  StopEngineTask();
  StoredEngineState.TaskContext = TTaskContext{};
}

uint8_t EngineSetSide(uint8_t colour) {
  if (!LoadEngineState()) return 1;
  SetSide(colour);
  StoreEngineState();
  return 0;
}

uint8_t EngineSetDepth(int16_t depth) {
  if (!LoadEngineState()) return 1;
  S.MaxDepth = uint8_t(std::clamp<int16_t>(depth, 1, MaxPly));
  StoreEngineState();
  return 0;
}

uint8_t EngineSetBookDepth(int16_t plies) {
  if (!LoadEngineState()) return 1;
  if (plies >= 0) S.BookPlyLimit = plies;
  StoreEngineState();
  return 0;
}

uint8_t EngineTestMove(const TMoveRecord& pattern) {
  if (!LoadEngineState()) return 1;
  TEngineMove move;
  MoveRecordToEngineMove(pattern, move);
  return FindMove(move);
}

uint8_t EngineMakeMove(const TMoveRecord& pattern) {
  if (!LoadEngineState()) return 1;
  TEngineMove move;
  MoveRecordToEngineMove(pattern, move);
  const uint8_t code = FindNamedMove(move);
  if (code != fmFound) return code;
  // The task takes the move in its loop, while waiting for the think command after the
  // opponent's move, and at a slice end of a ponder search; anywhere else it would be
  // dropped, or would end the search with the engine's own move.
  const TTaskWait wait = EngineTaskWait();
  const bool accepted = wait == TTaskWait::Command || wait == TTaskWait::ThinkCommand ||
                        (wait == TTaskWait::SliceEnd && (S.Flags & efPondering) && !(S.Flags & efThinking));
  if (!accepted) return ecRefused;
  const int16_t plyBefore = S.PlyCount;
  // An idle task would only play the move and wait again: play it here, without the
  // two switches.
  if (wait == TTaskWait::Command && TaskAlive() && S.TaskContext.Generation == TaskGeneration())
    ApplyUserMove();
  else
    SendCommand(cmUserMove);
  StoreEngineState();
  return S.PlyCount == plyBefore + 1 ? fmFound : ecRefused;
}

namespace {

// A pawn reaching the last rank without a piece named becomes a queen.
void CompletePromotion(TMoveRecord& record) {
  if ((record.Piece == ptNone || record.Piece == ptPawn) && (record.ToRank == 1 || record.ToRank == 8))
    record.Piece = ptQueen;
}

} // namespace

bool EngineCompleteMove(TMoveRecord& record) {
  CompletePromotion(record);
  if (record.FromRank != 0) return EngineTestMove(record) == fmFound;
  for (uint8_t rank = 1; rank <= 8; ++rank) {
    record.FromRank = rank;
    if (EngineTestMove(record) == fmFound) return true;
  }
  return false;
}

bool EngineEnterMove(TMoveRecord& record) {
  // A move with its from-rank needs no test first: making it tests it the same way.
  CompletePromotion(record);
  if (record.FromRank == 0 && !EngineCompleteMove(record)) return false;
  return EngineMakeMove(record) == fmFound;
}

uint8_t EngineTakeBack(const TMoveRecord& record) {
  if (!LoadEngineState()) return 1;
  if (record.Piece == ptNone) return 0;
  // A job still standing on the position would replay its search on a changed board.
  if (EngineTaskWait() != TTaskWait::Command) {
    EndPendingJob();
    // Stored at once, so the end of the job is kept even if the take back is refused below.
    StoreEngineState();
  }
  TEngineMove move;
  MoveRecordToEngineMoveFull(record, move);
  // Only the last move made can be taken back, and never past the oldest move kept.
  if (S.Top <= HistoryBottom || S.PlyCount <= 0 || !IsMove(S.MoveStack[S.Top]) ||
      !SameMove(move, S.MoveStack[S.Top]))
    return ecRefused;
  UnmakeGameMove(S.MoveStack[S.Top]);
  StoreEngineState();
  return 0;
}

bool EngineValidatePosition() {
  if (!LoadEngineState()) return false;
  int kings[2] = {0, 0};
  int pieces = 0;
  for (int square = 0; square < 120; ++square) {
    if (!OnBoard(square)) continue;
    const TSquareRecord& cell = S.Board[square];
    if (cell.Type == ptNone) continue;
    ++pieces;
    if (cell.Type == ptKing) ++kings[cell.Colour & 1];
    if (cell.Type == ptPawn && ((square >> 4) == 0 || (square >> 4) == 7)) return false;
  }
  if (kings[White] != 1 || kings[Black] != 1 || pieces > 32) return false;
  // The side to move must not already attack the other king: the opponent cannot have ended a move
  // in check.
  const TPieceSlot& otherKing = S.PieceList[S.Opponent][0];
  return otherKing.Type == ptKing && !SquareAttacked(S.Side, otherKing.Square);
}

TMoveStatus EngineGameState(int16_t& halfMoves, int16_t& mateIn) {
  if (!LoadEngineState()) return msNormal;
  return WorkingGameState(halfMoves, mateIn);
}

uint8_t EngineGetBoard(TBoard& board) {
  if (!LoadEngineState()) return 1;
  EngineBoardToBoard(board);
  return 0;
}

uint8_t EngineGetStartBoard(TBoard& board) {
  if (!LoadEngineState()) return 1;
  board = S.StartBoard;
  return 0;
}

uint8_t EngineGetPositionInfo(TPositionInfo& info) {
  if (!LoadEngineState()) return 1;
  ++S.Top; // the rights count every move made, the last one included
  info.WhiteCastling = CastlingRights(White);
  info.BlackCastling = CastlingRights(Black);
  --S.Top;
  info.EnPassantFile = info.EnPassantRank = 0;
  // Before the first move the square comes from the start position; later it is derived from the
  // last move: a pawn going from 0x14 to 0x34 changes rank by 2 and gives 0x24, e3.
  if (S.PlyCount == 0) {
    SquareToFileRank(S.StartEnPassant, info.EnPassantFile, info.EnPassantRank);
  } else {
    const TEngineMove& last = S.MoveStack[S.Top];
    if (last.Type == ptPawn && last.Special == 0 && std::abs((last.To >> 4) - (last.From >> 4)) == 2)
      SquareToFileRank((last.To + last.From) / 2, info.EnPassantFile, info.EnPassantRank);
  }
  // Needs Top back on the last move made, because ReversibleCount starts counting there.
  info.Status = WorkingGameState(info.HalfMoves, info.MateIn);
  return 0;
}

uint8_t EngineGetStartInfo(TPositionInfo& info) {
  if (!LoadEngineState()) return 1;
  info.WhiteCastling = S.StartCastling[White];
  info.BlackCastling = S.StartCastling[Black];
  SquareToFileRank(S.StartEnPassant, info.EnPassantFile, info.EnPassantRank);
  info.HalfMoves = S.StartHalfMoves;
  return 0;
}

bool SameBoard(const TBoard& a, const TBoard& b) {
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank)
      if (a.At(file, rank).Piece != b.At(file, rank).Piece || a.At(file, rank).Colour != b.At(file, rank).Colour)
        return false;
  return true;
}

// Status and MateIn do not take part in the comparison.
bool SamePositionInfo(const TPositionInfo& a, const TPositionInfo& b) {
  return a.WhiteCastling == b.WhiteCastling && a.BlackCastling == b.BlackCastling &&
         a.EnPassantFile == b.EnPassantFile && a.EnPassantRank == b.EnPassantRank && a.HalfMoves == b.HalfMoves;
}

uint8_t EngineSideToMove() {
  if (!LoadEngineState()) return White;
  return S.Side;
}

namespace {

// EngineListMoves on the working copy as it stands.
uint8_t ListWorkingMoves(const TMoveRecord& pattern, TMoveRecord* list, int n) {
  n = std::max(n, 0);
  TEngineMove wanted;
  MoveRecordToEngineMove(pattern, wanted);
  // The legal moves the pattern matches, in their order; one more than the list holds
  // tells that it is cut short.
  // The window asks for every move of each position it shows: those are copied whole.
  const TLegalList& legal = LegalMoves();
  int count = 0;
  if (wanted.Type == ptNone && !OnBoard(wanted.To) && !OnBoard(wanted.From)) {
    count = std::min(legal.Count, n + 1);
    std::memcpy(list, legal.Records, sizeof(TMoveRecord) * std::size_t(count));
  } else {
    for (int i = 0; i < legal.Count && count <= n; ++i) {
      const TEngineMove& m = legal.Moves[i];
      if (wanted.Type != ptNone && wanted.Type != m.Type) continue;
      if (OnBoard(wanted.To) && wanted.To != m.To) continue;
      if (OnBoard(wanted.From) && wanted.From != m.From) continue;
      list[count++] = legal.Records[i];
    }
  }
  uint8_t result = 0;
  if (count > n) {
    count = n;
    result = 3;
  }
  std::memset(&list[count], 0, sizeof(TMoveRecord));
  return result;
}

} // namespace

uint8_t EngineListMoves(const TMoveRecord& pattern, TMoveRecord* list, int n) {
  if (!LoadEngineState()) return 1;
  return ListWorkingMoves(pattern, list, n);
}

// The moves of the other side in the same position; the stored state stays as it was.
uint8_t EngineListOpponentMoves(const TMoveRecord& pattern, TMoveRecord* list, int n) {
  if (!LoadEngineState()) return 1;
  const uint8_t side = S.Side;
  SetSide(S.Opponent);
  const uint8_t result = ListWorkingMoves(pattern, list, n);
  SetSide(side);
  return result;
}

bool SufficientMaterial() {
  if (!LoadEngineState()) return true;
  return WorkingSufficientMaterial();
}
