// The move generators, one move at a time: each visitor produces the moves of one
// generation step in the binding order and hands each to `visit`, which returns true
// to stop. GenerateMoves collects them into the move list; the search tries each one
// as it comes, so a cut-off stops generation at once.
#pragma once

#include <cstdlib>

#include "engine/board.h"
#include "engine/engine_state.h"

namespace movegen {

inline int RankOf(int square) { return square >> 4; }

inline bool HoldsPiece(int square, int type, int colour) {
  const TSquareRecord* board = EngineState.Board;
  return OnBoard(square) && board[square].Type == type && board[square].Colour == colour;
}

inline bool IsEmptySquare(int square) { return EngineState.Board[square].Type == ptNone; }

// The last move made, by the convention that Top is on the slot being tried.
inline const TEngineMove& LastMoveMade() {
  const int k = EngineState.Top - 1;
  return EngineState.MoveStack[k >= HistoryBottom ? k : HistoryBottom];
}

inline bool IsDoubleStep(const TEngineMove& move) {
  return move.Type == ptPawn && std::abs(int(move.To) - int(move.From)) >= 32;
}

// Queen, rook, bishop, knight, with the special flag.
template <class Visit> bool VisitPromotions(TEngineMove move, Visit&& visit) {
  move.Special = 1;
  for (uint8_t type : {ptQueen, ptRook, ptBishop, ptKnight}) {
    move.Type = type;
    if (visit(move)) return true;
  }
  return false;
}

// Every capture of the piece on the square: pawns first (lower file first), then the
// other pieces from the last officer slot down.
template <class Visit> bool VisitCapturesOn(int square, Visit&& visit) {
  const TEngineState& s = EngineState;
  TEngineMove m{uint8_t(square), 0, 0, ptPawn, s.Board[square].Type};
  const int behind = square - PawnStep(s.Side);
  const bool lastRank = RankOf(square) == 0 || RankOf(square) == 7;
  for (int from : {behind - 1, behind + 1}) {
    if (!HoldsPiece(from, ptPawn, s.Side)) continue;
    m.From = uint8_t(from);
    m.Type = ptPawn;
    m.Special = 0;
    if (lastRank ? VisitPromotions(m, visit) : visit(m)) return true;
  }
  m.Special = 0;
  for (int slot = s.LastOfficer[s.Side]; slot >= 0; --slot) {
    const TPieceSlot piece = s.PieceList[s.Side][slot];
    if (piece.Type == ptNone || piece.Type == ptPawn) continue;
    if (!PieceAttacks(piece.Type, s.Side, piece.Square, square)) continue;
    m.From = piece.Square;
    m.Type = piece.Type;
    if (visit(m)) return true;
  }
  return false;
}

// The non-capturing moves of the piece on the square.
template <class Visit> bool VisitPieceMoves(int square, Visit&& visit) {
  const TEngineState& s = EngineState;
  const int type = s.Board[square].Type;
  TEngineMove m{0, uint8_t(square), 0, uint8_t(type), 0};
  // 1: stop, 0: square not available, -1: added
  auto step = [&](int to) -> int {
    if (!OnBoard(to) || !IsEmptySquare(to)) return 0;
    m.To = uint8_t(to);
    return visit(m) ? 1 : -1;
  };
  switch (type) {
  case ptKing:
    for (int d = 7; d >= 0; --d)
      if (step(square + Directions[d]) == 1) return true;
    return false;
  case ptKnight:
    for (int k = 7; k >= 0; --k)
      if (step(square + KnightSteps[k]) == 1) return true;
    return false;
  case ptQueen:
  case ptRook:
  case ptBishop: {
    const int first = type == ptBishop ? 4 : 0;
    const int last = type == ptRook ? 3 : 7;
    for (int d = last; d >= first; --d)
      for (int to = square + Directions[d];; to += Directions[d]) {
        const int r = step(to);
        if (r == 1) return true;
        if (r == 0) break;
      }
    return false;
  }
  case ptPawn: {
    const int pawnStep = PawnStep(s.Side);
    const int to = square + pawnStep;
    if (!OnBoard(to) || !IsEmptySquare(to)) return false;
    m.To = uint8_t(to);
    if (RankOf(to) == 0 || RankOf(to) == 7) return VisitPromotions(m, visit);
    if (visit(m)) return true;
    const int rank = RankOf(square);
    if (rank <= 1 || rank >= 6) return step(to + pawnStep) == 1;
    return false;
  }
  default:
    return false;
  }
}

// Castling, king side first, each when pseudo-legal.
template <class Visit> bool VisitCastling(Visit&& visit) {
  for (int side : {1, 0}) {
    const TEngineMove& m = CastlingMoves[EngineState.Side][side];
    if (IsPseudoLegal(m) && visit(m)) return true;
  }
  return false;
}

// En passant: onto the start position's square while no move has been made since
// it, otherwise right after a double pawn step; lower file first.
template <class Visit> bool VisitEnPassant(Visit&& visit) {
  const TEngineState& s = EngineState;
  int to = NoSquare, beside = NoSquare;
  if (NoMoveMadeYet()) {
    if (!OnBoard(s.StartEnPassant)) return false;
    to = s.StartEnPassant;
    beside = s.StartEnPassant - 16 + 32 * s.Side;
  } else {
    const TEngineMove& last = LastMoveMade();
    if (!IsDoubleStep(last)) return false;
    to = (int(last.To) + int(last.From)) / 2;
    beside = last.To;
  }
  for (int from : {beside - 1, beside + 1}) {
    if (!OnBoard(from)) continue;
    const TEngineMove m{uint8_t(to), uint8_t(from), 1, ptPawn, 0};
    if (IsPseudoLegal(m) && visit(m)) return true;
  }
  return false;
}

} // namespace movegen
