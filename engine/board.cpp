#include "engine/board.h"

#include "engine/move_visitors.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

// The order matters: BuildAttackTable treats the first four as rook lines and the last four as
// bishop lines.
const int Directions[8] = {+1, -1, +16, -16, +17, -17, +15, -15};
const int KnightSteps[8] = {+14, -14, +18, -18, +31, -31, +33, -33};

// (to, from, special, type, captured) of each colour's castling, queen side first.
const TEngineMove CastlingMoves[2][2] = {
    {{0x02, 0x04, 1, ptKing, 0}, {0x06, 0x04, 1, ptKing, 0}},
    {{0x72, 0x74, 1, ptKing, 0}, {0x76, 0x74, 1, ptKing, 0}},
};

namespace {

struct TAttackEntry {
  uint8_t Mask;
  int16_t Step;
};
// One entry per square difference -119..+119.
TAttackEntry AttackTable[239];
TAttackEntry& AttackEntry(int difference) { return AttackTable[difference + 119]; }
// Which of five squares in a row on a rank (bit k for the lowest + k) lie on a line of
// a piece type, by the difference from the piece to the lowest square: the king's
// squares of both castlings.
uint8_t RowOfFiveLines[239][8];
// KindMask of the officers by piece type; none and pawn have no bit.
const uint8_t OfficerKindBit[8] = {0, KindMask(ptKing), KindMask(ptQueen), KindMask(ptRook),
                                   KindMask(ptBishop), KindMask(ptKnight), 0, 0};

const uint8_t BackRank[8] = {ptRook, ptKnight, ptBishop, ptQueen, ptKing, ptBishop, ptKnight, ptRook};

TEngineState& S = EngineState;

using movegen::HoldsPiece;
using movegen::IsDoubleStep;
bool IsEmpty(int square) { return movegen::IsEmptySquare(square); }
const TEngineMove& LastMove() { return movegen::LastMoveMade(); }

} // namespace

void BuildAttackTable() {
  std::memset(AttackTable, 0, sizeof(AttackTable));
  for (int d = 7; d >= 0; --d) {
    const int step = Directions[d];
    const uint8_t mask = d < 4 ? (KindMask(ptRook) | KindMask(ptQueen)) : (KindMask(ptBishop) | KindMask(ptQueen));
    for (int distance = 1; distance <= 7; ++distance) {
      AttackEntry(distance * step).Mask = mask;
      AttackEntry(distance * step).Step = int16_t(step);
    }
    AttackEntry(step).Mask |= KindMask(ptKing);
  }
  for (int k = 0; k < 8; ++k) {
    AttackEntry(KnightSteps[k]).Mask = KindMask(ptKnight);
    AttackEntry(KnightSteps[k]).Step = int16_t(KnightSteps[k]);
  }
  for (int d = -119; d <= 119; ++d)
    for (int type = 0; type < 8; ++type) {
      uint8_t lines = 0;
      for (int k = 0; k < 5 && d + k <= 119; ++k)
        if (AttackEntry(d + k).Mask & OfficerKindBit[type]) lines |= uint8_t(1u << k);
      RowOfFiveLines[d + 119][type] = lines;
    }
}

void ClearPieceLists() {
  // Slot 16 marks a square without a list entry; the update routines leave the lists alone when
  // they see it.
  for (auto& square : S.Board) square.Slot = 16;
  for (auto& list : S.PieceList)
    for (auto& slot : list) slot.Type = ptNone;
  for (int c = 0; c < 2; ++c) {
    S.LastSlot[c] = -1;
    S.LastOfficer[c] = -1;
  }
}

// Kings are entered first and so get slot 0, which the check tests rely on. Pawns come last, so
// the other pieces fill the slots up to LastOfficer and SquareAttacked need not walk over the
// pawns.
void BuildPieceLists() {
  ClearPieceLists();
  // Squares in the order a1 h8 a2 h7 ... a8 h1, b1 g8 ... b8 g1, c1 f8 ..., d1 e8 ... d8 e1.
  int order[64];
  int n = 0;
  for (int file = 0; file < 4; ++file)
    for (int rank = 0; rank < 8; ++rank) {
      const int square = rank * 16 + file;
      order[n++] = square;
      order[n++] = 0x77 - square;
    }
  for (int type = ptKing; type <= ptPawn; ++type) {
    if (type == ptPawn)
      for (int c = 0; c < 2; ++c) S.LastOfficer[c] = S.LastSlot[c];
    for (int square : order) {
      TSquareRecord& record = S.Board[square];
      if (record.Type != type) continue;
      const int colour = record.Colour;
      if (S.LastSlot[colour] >= 15) continue; // refused before, by BoardFitsEngine
      const int slot = ++S.LastSlot[colour];
      S.PieceList[colour][slot] = TPieceSlot{uint8_t(square), uint8_t(type)};
      record.Slot = uint8_t(slot);
    }
  }
}

bool BoardFitsEngine(const TBoard& board) {
  int count[2] = {0, 0};
  for (const auto& file : board.Cells)
    for (const auto& cell : file) {
      if (cell.Piece == ptNone) continue;
      if (cell.Piece > ptPawn || cell.Colour > Black) return false;
      if (++count[cell.Colour] > 16) return false;
    }
  return true;
}

bool SetupEngineBoard(const TBoard* board) {
  if (board && !BoardFitsEngine(*board)) return false;
  std::memset(S.Board, 0, sizeof(S.Board));
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      TSquareRecord& record = S.Board[(rank - 1) * 16 + file - 1];
      if (board) {
        const TBoardCell& cell = board->At(file, rank);
        record.Type = cell.Piece;
        record.Colour = cell.Piece == ptNone ? White : cell.Colour;
      } else if (rank == 1 || rank == 8) {
        record.Type = BackRank[file - 1];
        record.Colour = rank == 1 ? White : Black;
      } else if (rank == 2 || rank == 7) {
        record.Type = ptPawn;
        record.Colour = rank == 2 ? White : Black;
      }
    }
  BuildPieceLists();
  return true;
}

void EngineBoardToBoard(TBoard& board) {
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      const TSquareRecord& record = S.Board[(rank - 1) * 16 + file - 1];
      TBoardCell& cell = board.At(file, rank);
      cell.Piece = record.Type;
      cell.Colour = record.Colour;
      cell.Highlight = hlNone;
    }
}

// Refills the list entry whose slot is still noted on the square. A captured piece returns to its
// old slot this way, because RemovePiece clears the types but keeps Slot.
void PutPiece(int type, int colour, int square) {
  TSquareRecord& record = S.Board[square];
  record.Type = uint8_t(type);
  record.Colour = uint8_t(colour);
  if (record.Slot < 16) S.PieceList[colour][record.Slot] = TPieceSlot{uint8_t(square), uint8_t(type)};
}

void RemovePiece(int square) {
  TSquareRecord& record = S.Board[square];
  record.Type = ptNone;
  if (record.Slot < 16) S.PieceList[record.Colour][record.Slot].Type = ptNone;
}

// Swaps the whole records, so a captured piece's slot number travels to the square the mover left
// and comes back when the move is undone. After the swap the mover stands on a, the destination.
void MovePiece(int a, int b) {
  const TSquareRecord t = S.Board[a];
  S.Board[a] = S.Board[b];
  S.Board[b] = t;
  const TSquareRecord& moved = S.Board[a];
  if (moved.Slot < 16) S.PieceList[moved.Colour][moved.Slot].Square = uint8_t(a);
}

void ChangePieceType(int type, int square) {
  TSquareRecord& record = S.Board[square];
  record.Type = uint8_t(type);
  if (record.Slot >= 16) return;
  S.PieceList[record.Colour][record.Slot].Type = uint8_t(type);
  // A promoted pawn sits in a slot above LastOfficer, so the bound is raised to keep
  // SquareAttacked from missing it. Taking back does not lower it; SquareAttacked skips the pawns
  // then inside the range.
  if (record.Slot > S.LastOfficer[record.Colour]) S.LastOfficer[record.Colour] = int8_t(record.Slot);
}

void MakeUnmakeSpecial(const TEngineMove& moveRef, bool takeBack) {
  const TEngineMove move = moveRef;
  if (move.Type == ptKing) {
    int rookTo = 0, rookFrom = 0;
    CastlingRookSquares(move.To, rookTo, rookFrom);
    if (!takeBack)
      MovePiece(rookTo, rookFrom);
    else
      MovePiece(rookFrom, rookTo);
  } else if (move.Type == ptPawn) {
    const int victim = (move.From & 0xF0) | (move.To & 0x0F);
    if (!takeBack)
      RemovePiece(victim);
    else
      PutPiece(ptPawn, S.Opponent, victim);
  } else {
    if (!takeBack)
      ChangePieceType(move.Type, move.To);
    else
      ChangePieceType(ptPawn, move.From);
  }
}

namespace {

// Whether the squares between two squares on a line are empty.
inline bool LineIsOpen(int from, int square, int step) {
  int between = from + step;
  while (between != square && IsEmpty(between)) between += step;
  return between == square;
}

// Whether an officer of the given kind bit standing on from attacks the square: the
// attack table's line, then the squares between empty.
inline bool OfficerAttacks(int type, uint8_t kind, int from, int square) {
  const TAttackEntry& entry = AttackEntry(square - from);
  if ((entry.Mask & kind) == 0) return false;
  return type == ptKing || type == ptKnight || LineIsOpen(from, square, entry.Step);
}

} // namespace

bool PieceAttacks(int type, int colour, int from, int to) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  if (type == ptPawn) return std::abs(to - from - PawnStep(colour)) == 1;
  return OfficerAttacks(type, OfficerKindBit[type & 7], from, to);
}

bool PawnAttacks(int colour, int square) {
  const int behind = square - PawnStep(colour);
  return HoldsPiece(behind - 1, ptPawn, colour) || HoldsPiece(behind + 1, ptPawn, colour);
}

namespace {

// Which of the squares from `low` to `high` (at most five in a row on a rank, from
// `low` on the left) the colour attacks: bit k for low + k. Each officer is looked up
// once for the row. Captured slots and pawns have no lines; a captured slot keeps its
// last square, and the mask keeps any square's difference in the table's range.
unsigned AttackedInRow(int colour, int low, int high) {
  const unsigned row = (1u << (high - low + 1)) - 1;
  unsigned attacked = 0;
  // A pawn on the rank in front attacks the squares beside the one ahead of it.
  const int front = low - PawnStep(colour);
  for (int square = front - 1; square <= front + (high - low) + 1; ++square)
    if (HoldsPiece(square, ptPawn, colour)) attacked |= (5u << (square - front + 1)) >> 2;
  attacked &= row;
  for (int slot = S.LastOfficer[colour]; slot >= 0; --slot) {
    const TPieceSlot piece = S.PieceList[colour][slot];
    const int from = piece.Square & 0x77;
    unsigned lines = RowOfFiveLines[low - from + 119][piece.Type & 7] & row & ~attacked;
    if (lines == 0) continue;
    if (piece.Type == ptKing || piece.Type == ptKnight) {
      attacked |= lines;
      continue;
    }
    for (; lines != 0; lines &= lines - 1) {
      const int square = low + __builtin_ctz(lines);
      if (LineIsOpen(from, square, AttackEntry(square - from).Step)) attacked |= 1u << (square - low);
    }
  }
  return attacked;
}

} // namespace

// The attack test of every legality check.
bool SquareAttacked(int colour, int square) {
  if (!OnBoard(square)) return false;
  if (PawnAttacks(colour, square)) return true;
  for (int slot = S.LastOfficer[colour]; slot >= 0; --slot) {
    const TPieceSlot piece = S.PieceList[colour][slot];
    if (OfficerAttacks(piece.Type, OfficerKindBit[piece.Type & 7], piece.Square & 0x77, square)) return true;
  }
  return false;
}

void FindCheckInfo(TCheckInfo& info) {
  const TPieceSlot& king = S.PieceList[S.Side][0];
  info.King = king.Square;
  info.Pins = 0;
  info.HasKing = king.Type == ptKing && S.Board[king.Square].Type == ptKing;
  info.Exact = false;
  if (!info.HasKing) return;
  const int home = king.Square;
  if (PawnAttacks(S.Opponent, home)) return;
  // Only the officers on one of the king's lines can check it or pin a piece to it:
  // from the king towards each, the first piece is the officer (check) or one of the
  // side's own pieces with the officer right behind it (pin).
  for (int slot = S.LastOfficer[S.Opponent]; slot >= 0; --slot) {
    const TPieceSlot piece = S.PieceList[S.Opponent][slot];
    const uint8_t kind = OfficerKindBit[piece.Type & 7];
    const int from = piece.Square & 0x77;
    const TAttackEntry& entry = AttackEntry(home - from);
    if ((entry.Mask & kind) == 0) continue;
    if (piece.Type == ptKing || piece.Type == ptKnight) return;
    const int step = -entry.Step;
    int square = home + step;
    while (square != from && IsEmpty(square)) square += step;
    if (square == from) return;
    if (S.Board[square].Colour != S.Side) continue;
    const int own = square;
    square += step;
    while (square != from && IsEmpty(square)) square += step;
    if (square != from) continue;
    info.PinnedSquare[info.Pins] = uint8_t(own);
    info.PinStep[info.Pins] = int8_t(step);
    ++info.Pins;
  }
  info.Exact = true;
}

int KingMoveLegality(const TCheckInfo& info, const TEngineMove& move) {
  if (move.Type != ptKing || !info.HasKing || move.From != info.King) return -1;
  // Castling is pseudo-legal only with none of the king's three squares attacked, and
  // the rook's move opens no line onto the king's new square.
  if (move.Special != 0) return 0;
  // A victim on the square is taken and attacks nothing; the king must not shield the
  // squares behind it on a line.
  TSquareRecord& from = S.Board[info.King];
  from.Type = ptNone;
  const bool attacked = SquareAttacked(S.Opponent, move.To);
  from.Type = ptKing;
  return attacked ? 1 : 0;
}

int PinnedMoveLegality(const TCheckInfo& info, const TEngineMove& move) {
  for (int i = 0; i < info.Pins; ++i)
    if (move.From == info.PinnedSquare[i])
      return AttackEntry(int(move.To) - int(info.King)).Step != info.PinStep[i] ? 1 : 0;
  return 0;
}

bool LeavesKingInCheckAt(const TCheckInfo& info, const TEngineMove& move) {
  const int known = LegalityByCheckInfo(info, move);
  if (known >= 0) return known == 1;
  return TryOnBoard(move, [] { return SquareAttacked(S.Opponent, S.PieceList[S.Side][0].Square); });
}

namespace {

// Bits of the squares whose pieces castle: e1 a1 h1, e8 a8 h8.
uint8_t CastlingSquareBit(int square) {
  switch (square) {
  case 0x04: return 1;
  case 0x00: return 2;
  case 0x07: return 4;
  case 0x74: return 8;
  case 0x70: return 16;
  case 0x77: return 32;
  default: return 0;
  }
}

// What the last scan of the history (the entries below 0) found, for the entry it
// started from; valid while no history entry has been written since.
struct THistoryScan {
  uint32_t Generation;
  int From;
  uint8_t Touched;
};
uint32_t HistoryGeneration = 1;
THistoryScan HistoryScan{0, 0, 0};

// The castling squares that a move since the start position went to (from the last
// move made down to the first no-move, and the moves the history no longer keeps). The
// search path above the history is at most a few dozen entries; the history itself is
// scanned once while it stays as it is.
uint8_t TouchedCastlingSquares() {
  uint8_t touched = 0;
  int k = S.Top - 1;
  for (; k >= 0; --k) {
    const TEngineMove& m = S.MoveStack[k];
    if (!IsMove(m)) return touched;
    touched |= CastlingSquareBit(m.To);
  }
  if (HistoryScan.Generation != HistoryGeneration || HistoryScan.From != k) {
    uint8_t history = S.ForgottenCastlingSquares;
    for (int i = k; i >= HistoryBottom && IsMove(S.MoveStack[i]); --i) history |= CastlingSquareBit(S.MoveStack[i].To);
    HistoryScan = THistoryScan{HistoryGeneration, k, history};
  }
  return uint8_t(touched | HistoryScan.Touched);
}

// The castling rights that the pieces on their home squares still allow, before the
// history is read: the start rights, the king and the rooks in place.
uint8_t HomeCastlingRights(int colour) {
  const int home = colour == White ? 0x00 : 0x70;
  const uint8_t start = S.StartCastling[colour];
  if ((start & (csQueenSide | csKingSide)) == 0 || !HoldsPiece(home + 4, ptKing, colour)) return 0;
  uint8_t rights = 0;
  if ((start & csQueenSide) && HoldsPiece(home + 0, ptRook, colour)) rights |= csQueenSide;
  if ((start & csKingSide) && HoldsPiece(home + 7, ptRook, colour)) rights |= csKingSide;
  return rights;
}

// Keeps of the home rights those whose king and rook never moved.
uint8_t UnmovedRights(int colour, uint8_t rights) {
  if (rights == 0) return 0;
  const int home = colour == White ? 0x00 : 0x70;
  const uint8_t touched = TouchedCastlingSquares();
  if (touched & CastlingSquareBit(home + 4)) return 0;
  if (touched & CastlingSquareBit(home + 0)) rights &= uint8_t(~csQueenSide);
  if (touched & CastlingSquareBit(home + 7)) rights &= uint8_t(~csKingSide);
  return rights;
}

} // namespace

void HistoryEntriesChanged() { ++HistoryGeneration; }

void ForgetHistoryMove(const TEngineMove& move) {
  if (IsMove(move)) S.ForgottenCastlingSquares |= CastlingSquareBit(move.To);
}

// A square is unmoved when it holds its expected piece and no move since the start
// position went there.
uint8_t CastlingRights(int colour) { return UnmovedRights(colour, HomeCastlingRights(colour)); }

uint8_t PseudoLegalCastlings() {
  uint8_t rights = HomeCastlingRights(S.Side);
  if (rights == 0) return 0;
  // The cheap tests first; the history is read only when castling could be possible.
  const int home = S.Side == White ? 0x00 : 0x70;
  if ((rights & csKingSide) && !(IsEmpty(home + 5) && IsEmpty(home + 6))) rights &= uint8_t(~csKingSide);
  if ((rights & csQueenSide) && !(IsEmpty(home + 1) && IsEmpty(home + 2) && IsEmpty(home + 3)))
    rights &= uint8_t(~csQueenSide);
  rights = UnmovedRights(S.Side, rights);
  if (rights == 0) return 0;
  // The king's squares: c, d, e for the queen side, e, f, g for the king side.
  const int low = (rights & csQueenSide) ? home + 2 : home + 4;
  const int high = (rights & csKingSide) ? home + 6 : home + 4;
  const unsigned attacked = AttackedInRow(S.Opponent, low, high);
  const auto safe = [&](int first) { return ((attacked >> (first - low)) & 7u) == 0; };
  if ((rights & csQueenSide) && !safe(home + 2)) rights &= uint8_t(~csQueenSide);
  if ((rights & csKingSide) && !safe(home + 4)) rights &= uint8_t(~csKingSide);
  return rights;
}

bool IsReversible(const TEngineMove& move) {
  return move.Type != ptNone && move.Type != ptPawn && move.Captured == ptNone && move.Special == 0;
}

int ReversibleCount() {
  int count = 0;
  for (int k = S.Top; k >= HistoryBottom && IsReversible(S.MoveStack[k]); --k) ++count;
  return count;
}

// Finds earlier equal positions without stored boards, by tracing moved pieces back. If moves 0 to
// 3 are Nf3 Nf6 Ng1 Ng8, t is 4 and l is 0: moves 3 and 2 trace back to g8 and g1, the pieces of
// moves 1 and 0 moved on, and the count becomes 2. With lastFourOnly the result is 1 or 2.
uint8_t RepetitionCount(bool lastFourOnly) {
  const TMoveStack& stack = S.MoveStack;
  auto to = [&](int k) { return int(stack[k].To); };
  auto from = [&](int k) { return int(stack[k].From); };

  int t = S.Top + 1; // position t is the current one; position p comes before move p
  // b becomes the earliest position that can still match: a pawn move, capture or special move
  // before it cannot be undone by later moves.
  int b = t;
  while (b - 1 >= HistoryBottom && IsReversible(stack[b - 1]) && (!lastFourOnly || b > t - 4)) --b;
  int count = 1;
  int l = t - 4;
  if (l < b) return 1;
  int s = t;
  for (;;) {
    do {
      --s;
      const int f = to(s);
      bool movedOn = false;
      for (int k = s + 2; k < t; k += 2)
        if (from(k) == f) {
          movedOn = true;
          break;
        }
      if (movedOn) continue;
      // Trace the piece back to where it stood when the candidate position occurred.
      int k = s;
      int g = from(s);
      do {
        if (k - 2 < b) return uint8_t(count);
        k -= 2;
        if (to(k) == g) g = from(k);
      } while (!(g == f && k <= l + 1));
      // The piece was back on its square only at an earlier position, so the candidate moves there
      // and the scan restarts. An odd distance would put the other side on move, hence one more
      // step back.
      if (k < l) {
        l = k;
        if ((t - l) % 2 != 0) {
          if (l == b) return uint8_t(count);
          --l;
        }
        s = t;
      }
    } while (s > l);
    ++count;
    if (l - 2 < b) return uint8_t(count);
    t = l;
    l -= 2;
    s = t;
  }
}

bool NoMoveMadeYet() { return S.PlyCount == 0 && S.Top <= 0; }

bool IsPseudoLegal(const TEngineMove& move) {
  const int to = move.To;
  const int from = move.From;
  if (!OnBoard(to) || !OnBoard(from)) return false;
  if (move.Special != 0 && move.Type == ptKing) {
    const int home = S.Side == White ? 0x00 : 0x70;
    if (from != home + 4 || (to != home + 2 && to != home + 6)) return false; // not a castling
    return (PseudoLegalCastlings() & (to > from ? csKingSide : csQueenSide)) != 0;
  }
  if (move.Special != 0 && move.Type == ptPawn) {
    if (!HoldsPiece(from, ptPawn, S.Side)) return false;
    if (NoMoveMadeYet()) {
      // The start position's en-passant square comes from outside: accept it only
      // when it is empty and the pawn to be taken is really there.
      const int victim = (from & 0xF0) | (to & 0x0F);
      return to == S.StartEnPassant && IsEmpty(to) && HoldsPiece(victim, ptPawn, S.Opponent);
    }
    const TEngineMove& last = LastMove();
    return IsDoubleStep(last) && to == (int(last.To) + int(last.From)) / 2;
  }
  const bool promotion = move.Special != 0;
  const int pieceType = promotion ? ptPawn : move.Type;
  if (!HoldsPiece(from, pieceType, S.Side)) return false;
  const TSquareRecord& target = S.Board[to];
  if (target.Type != move.Captured) return false;
  if (move.Captured != ptNone && target.Colour != S.Opponent) return false;
  if (pieceType == ptPawn) {
    if (std::abs(to - from) < 32) return true;
    return IsEmpty((to + from) / 2);
  }
  return PieceAttacks(pieceType, S.Side, from, to);
}

void AddMove() {
  if (S.MoveCount >= MoveListSize) return; // the list is full: further moves are dropped
  // Entries start at index 1, so MoveCount is also the index of the last one.
  S.MoveList[++S.MoveCount] = S.CurrentMove;
}

namespace {

bool Collect(const TEngineMove& move) {
  S.CurrentMove = move;
  AddMove();
  return false;
}

} // namespace

void AddPromotions() { movegen::VisitPromotions(S.CurrentMove, Collect); }

void CapturesOn(int square) { movegen::VisitCapturesOn(square, Collect); }

void PieceMoves(int square) { movegen::VisitPieceMoves(square, Collect); }

namespace {

// A move's fields in memory order (to, from, special, type, captured), as one word.
constexpr uint64_t PackedMove(int to, int from, int special, int type) {
  return uint64_t(uint8_t(to)) | uint64_t(uint8_t(from)) << 8 | uint64_t(uint8_t(special)) << 16 |
         uint64_t(uint8_t(type)) << 24;
}
static_assert(offsetof(TEngineMove, To) == 0 && offsetof(TEngineMove, From) == 1 &&
              offsetof(TEngineMove, Special) == 2 && offsetof(TEngineMove, Type) == 3 &&
              offsetof(TEngineMove, Captured) == 4);

} // namespace

void GenerateMoves() {
  S.MoveCount = 0;
  S.MoveCursor = 0;
  const int side = S.Side;
  const int opponent = S.Opponent;
  // One walk over each piece's lines finds its quiet moves, kept for step 3, and the
  // victims it attacks, noted per victim slot for step 1 (VisitAllCaptures' buckets).
  // Each quiet move is stored as one 8-byte write of its packed fields; the next move
  // overwrites the three bytes past it. No side has more quiet moves than sixteen queens
  // (27 each), so the store needs no test.
  constexpr int MostQuietMoves = 16 * 27;
  uint8_t quiet[MostQuietMoves * sizeof(TEngineMove) + 8];
  int quietCount = 0;
  auto putQuiet = [&](uint64_t packed) {
    std::memcpy(quiet + sizeof(TEngineMove) * std::size_t(quietCount++), &packed, 8);
  };
  // Per victim slot: the officers that attack it and whether a pawn does, so the
  // victims without attackers are passed over at once.
  uint8_t count[16];
  bool pawns[16];
  uint8_t attackers[16][16];
  unsigned victims = 0;
  auto noteVictim = [&](const TSquareRecord& r) -> int {
    if (r.Type == ptNone || r.Colour != opponent || r.Slot < 1 || r.Slot >= 16) return -1;
    const unsigned bit = 1u << r.Slot;
    if ((victims & bit) == 0) {
      victims |= bit;
      count[r.Slot] = 0;
      pawns[r.Slot] = false;
    }
    return r.Slot;
  };
  const int pawnStep = PawnStep(side);
  for (int slot = S.LastSlot[side]; slot >= 0; --slot) {
    const TPieceSlot piece = S.PieceList[side][slot];
    if (piece.Type == ptNone) continue;
    const int from = piece.Square;
    if (piece.Type == ptPawn) {
      // VisitPieceMoves' pawn steps written out and stored packed: through the visitor
      // the start position's perft takes a sixth longer.
      const int ahead = from + pawnStep;
      if (OnBoard(ahead) && IsEmpty(ahead)) {
        if (movegen::RankOf(ahead) == 0 || movegen::RankOf(ahead) == 7) {
          for (uint8_t type : movegen::PromotionTypes) putQuiet(PackedMove(ahead, from, 1, type));
        } else {
          putQuiet(PackedMove(ahead, from, 0, ptPawn));
          const int rank = movegen::RankOf(from);
          const int twoAhead = ahead + pawnStep;
          if ((rank <= 1 || rank >= 6) && OnBoard(twoAhead) && IsEmpty(twoAhead))
            putQuiet(PackedMove(twoAhead, from, 0, ptPawn));
        }
      }
      for (int to : {from + pawnStep - 1, from + pawnStep + 1}) {
        if (!OnBoard(to)) continue;
        const int victim = noteVictim(S.Board[to]);
        if (victim >= 0) pawns[victim] = true;
      }
      continue;
    }
    const uint64_t base = PackedMove(0, from, 0, piece.Type);
    auto reach = [&](int to) {
      const TSquareRecord& r = S.Board[to];
      if (r.Type == ptNone) {
        putQuiet(base | uint64_t(to));
        return true;
      }
      const int victim = noteVictim(r);
      if (victim >= 0) attackers[victim][count[victim]++] = uint8_t(slot);
      return false;
    };
    switch (piece.Type) {
    case ptKing:
      for (int d = 7; d >= 0; --d)
        if (OnBoard(from + Directions[d])) reach(from + Directions[d]);
      break;
    case ptKnight:
      for (int k = 7; k >= 0; --k)
        if (OnBoard(from + KnightSteps[k])) reach(from + KnightSteps[k]);
      break;
    default: {
      const int first = piece.Type == ptBishop ? 4 : 0;
      const int last = piece.Type == ptRook ? 3 : 7;
      for (int d = last; d >= first; --d)
        for (int to = from + Directions[d]; OnBoard(to) && reach(to); to += Directions[d]) {
        }
      break;
    }
    }
  }
  TEngineMove current = S.CurrentMove;
  auto keep = [&current](const TEngineMove& move) {
    if (S.MoveCount < MoveListSize) S.MoveList[++S.MoveCount] = move;
    current = move;
    return false;
  };
  while (victims != 0) {
    const int victim = __builtin_ctz(victims);
    victims &= victims - 1;
    const TPieceSlot target = S.PieceList[opponent][victim];
    if (pawns[victim]) movegen::VisitPawnCapturesOn(target.Square, keep);
    TEngineMove m{target.Square, 0, 0, ptPawn, target.Type};
    for (int i = 0; i < count[victim]; ++i) {
      const TPieceSlot officer = S.PieceList[side][attackers[victim][i]];
      m.From = officer.Square;
      m.Type = officer.Type;
      keep(m);
    }
  }
  movegen::VisitCastling(keep);
  if (quietCount > 0) {
    const int room = std::max(0, std::min(quietCount, MoveListSize - S.MoveCount));
    std::memcpy(&S.MoveList[S.MoveCount + 1], quiet, sizeof(TEngineMove) * std::size_t(room));
    S.MoveCount = int16_t(S.MoveCount + room);
    std::memcpy(&current, quiet + sizeof(TEngineMove) * std::size_t(quietCount - 1), sizeof(TEngineMove));
  }
  movegen::VisitEnPassant(keep);
  S.CurrentMove = current;
}

namespace {

// Everything the generator reads.
struct TGenerationKey {
  TSquareRecord Board[120];
  TPieceSlot PieceList[2][16];
  int8_t LastOfficer[2];
  int8_t LastSlot[2];
  uint8_t Side;
  uint8_t Opponent;
  uint8_t NoMoveYet;
  uint8_t Touched; // castling squares moved to, when castling is possible at all
  TEngineMove Last;
  uint8_t StartCastling[2];
  int16_t StartEnPassant;
};

struct TGenerationMemo {
  uint32_t Stamp; // 0: empty
  TGenerationKey Key;
  int16_t Count;
  TEngineMove Moves[MoveListSize];
};
TGenerationMemo Memo[2]; // by side to move
uint32_t LastStamp = 0;

void MakeGenerationKey(TGenerationKey& key) {
  std::memset(&key, 0, sizeof(key));
  std::memcpy(key.Board, S.Board, sizeof(key.Board));
  std::memcpy(key.PieceList, S.PieceList, sizeof(key.PieceList));
  std::memcpy(key.LastOfficer, S.LastOfficer, sizeof(key.LastOfficer));
  std::memcpy(key.LastSlot, S.LastSlot, sizeof(key.LastSlot));
  key.Side = S.Side;
  key.Opponent = S.Opponent;
  key.NoMoveYet = NoMoveMadeYet();
  key.Touched = HomeCastlingRights(S.Side) != 0 ? TouchedCastlingSquares() : 0;
  key.Last = LastMove();
  key.StartCastling[0] = S.StartCastling[0];
  key.StartCastling[1] = S.StartCastling[1];
  key.StartEnPassant = S.StartEnPassant;
}

// The key of the working copy compared in place, without building it.
bool KeyMatches(const TGenerationKey& key) {
  if (std::memcmp(key.Board, S.Board, sizeof(key.Board)) != 0 ||
      std::memcmp(key.PieceList, S.PieceList, sizeof(key.PieceList)) != 0)
    return false;
  if (std::memcmp(key.LastOfficer, S.LastOfficer, sizeof(key.LastOfficer)) != 0 ||
      std::memcmp(key.LastSlot, S.LastSlot, sizeof(key.LastSlot)) != 0)
    return false;
  if (key.Side != S.Side || key.Opponent != S.Opponent || key.NoMoveYet != uint8_t(NoMoveMadeYet()) ||
      !SameMove(key.Last, LastMove()) || key.StartCastling[0] != S.StartCastling[0] ||
      key.StartCastling[1] != S.StartCastling[1] || key.StartEnPassant != S.StartEnPassant)
    return false;
  return key.Touched == (HomeCastlingRights(S.Side) != 0 ? TouchedCastlingSquares() : 0);
}

} // namespace

uint32_t GenerateMovesRemembered() {
  TGenerationMemo& memo = Memo[S.Side & 1];
  if (memo.Stamp != 0 && KeyMatches(memo.Key)) {
    S.MoveCount = memo.Count;
    S.MoveCursor = 0;
    std::memcpy(&S.MoveList[1], memo.Moves, sizeof(TEngineMove) * std::size_t(memo.Count));
    return memo.Stamp;
  }
  GenerateMoves();
  MakeGenerationKey(memo.Key);
  if (++LastStamp == 0) LastStamp = 1;
  memo.Stamp = LastStamp;
  memo.Count = S.MoveCount;
  std::memcpy(memo.Moves, &S.MoveList[1], sizeof(TEngineMove) * std::size_t(S.MoveCount));
  return memo.Stamp;
}

void NextMove() {
  if (S.MoveCursor >= S.MoveCount) {
    S.CurrentMove = NoMove;
    return;
  }
  ++S.MoveCursor;
  S.CurrentMove = S.MoveList[S.MoveCursor];
}
