// The move generators, one move at a time: each visitor produces the moves of one
// generation step in the binding order and hands each to `visit`, which returns true
// to stop. GenerateMoves collects them into the move list; the search tries each one
// as it comes, so a cut-off stops generation at once.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/board.h"
#include "engine/engine_state.h"

namespace movegen {

inline int RankOf(int square) { return square >> 4; }

inline bool HoldsPiece(int square, int type, int colour) {
  if (!OnBoard(square)) return false;
  // Type and colour are the record's first two bytes: one comparison.
  uint16_t typeAndColour;
  std::memcpy(&typeAndColour, &EngineState.Board[square], 2);
  return typeAndColour == uint16_t(type | colour << 8);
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

// The pieces a pawn is promoted to, in the order they are generated.
constexpr uint8_t PromotionTypes[4] = {ptQueen, ptRook, ptBishop, ptKnight};

// Each promotion, with the special flag.
template <class Visit> bool VisitPromotions(TEngineMove move, Visit&& visit) {
  move.Special = 1;
  for (uint8_t type : PromotionTypes) {
    move.Type = type;
    if (visit(move)) return true;
  }
  return false;
}

// The pawn captures of the piece on the square, lower file first.
template <class Visit> bool VisitPawnCapturesOn(int square, Visit&& visit) {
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
  return false;
}

// Every capture of the piece on the square: pawns first (lower file first), then the
// other pieces from the last officer slot down.
template <class Visit> bool VisitCapturesOn(int square, Visit&& visit) {
  const TEngineState& s = EngineState;
  if (VisitPawnCapturesOn(square, visit)) return true;
  TEngineMove m{uint8_t(square), 0, 0, ptPawn, s.Board[square].Type};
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

// Every capture of the side to move in the order of VisitCapturesOn for each opponent
// slot from 1 up (the king is never a victim), leaving out the victim on `skip`. Each
// officer's lines are walked once and its victims noted in one bucket per victim slot;
// the officers are visited from the last slot down, so every bucket holds them in the
// order of VisitCapturesOn.
template <class Visit> bool VisitAllCaptures(int skip, Visit&& visit) {
  const TEngineState& s = EngineState;
  const int side = s.Side;
  const int opponent = s.Opponent;
  uint8_t count[16] = {};
  uint8_t attackers[16][16];
  for (int slot = s.LastOfficer[side]; slot >= 0; --slot) {
    const TPieceSlot piece = s.PieceList[side][slot];
    if (piece.Type == ptNone || piece.Type == ptPawn) continue;
    auto note = [&](int square) {
      const TSquareRecord& r = s.Board[square];
      if (r.Type != ptNone && r.Colour == opponent && r.Slot >= 1 && r.Slot < 16)
        attackers[r.Slot][count[r.Slot]++] = uint8_t(slot);
    };
    const int from = piece.Square;
    switch (piece.Type) {
    case ptKing:
      for (int step : Directions)
        if (OnBoard(from + step)) note(from + step);
      break;
    case ptKnight:
      for (int step : KnightSteps)
        if (OnBoard(from + step)) note(from + step);
      break;
    default: {
      const int first = piece.Type == ptBishop ? 4 : 0;
      const int last = piece.Type == ptRook ? 3 : 7;
      for (int d = first; d <= last; ++d) {
        int square = from + Directions[d];
        while (OnBoard(square) && IsEmptySquare(square)) square += Directions[d];
        if (OnBoard(square)) note(square);
      }
      break;
    }
    }
  }
  for (int victim = 1; victim <= s.LastSlot[opponent]; ++victim) {
    const TPieceSlot target = s.PieceList[opponent][victim];
    if (target.Type == ptNone || target.Square == skip) continue;
    if (VisitPawnCapturesOn(target.Square, visit)) return true;
    TEngineMove m{target.Square, 0, 0, ptPawn, s.Board[target.Square].Type};
    for (int i = 0; i < count[victim]; ++i) {
      const TPieceSlot officer = s.PieceList[side][attackers[victim][i]];
      m.From = officer.Square;
      m.Type = officer.Type;
      if (visit(m)) return true;
    }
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
  const uint8_t allowed = PseudoLegalCastlings();
  if (allowed == 0) return false;
  const auto& moves = CastlingMoves[EngineState.Side];
  if ((allowed & csKingSide) && visit(moves[1])) return true;
  return (allowed & csQueenSide) && visit(moves[0]);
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
