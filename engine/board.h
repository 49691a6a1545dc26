// The engine's board: 0x88 squares, piece lists, attack tests, making and taking
// back a move, castling rights, repetition and the pseudo-legal move generator.
// Everything works on the working copy `EngineState`.
//
// Stack convention: routines that look at the last move made are called with Top
// already advanced to the slot of the move being generated or tried (the last move
// made is MoveStack[Top - 1]); ReversibleCount and RepetitionCount are called with
// Top on the last move made.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/engine_records.h"
#include "engine/engine_state.h"

// Kind masks, one bit per piece type.
constexpr uint8_t KindMask(int type) { return uint8_t(1u << (type - 1)); }

extern const int Directions[8];  // +1 -1 +16 -16 +17 -17 +15 -15
extern const int KnightSteps[8]; // +14 -14 +18 -18 +31 -31 +33 -33
inline int PawnStep(int colour) { return colour == White ? 16 : -16; }
// [colour][0 queen side, 1 king side]
extern const TEngineMove CastlingMoves[2][2];

void BuildAttackTable();

void ClearPieceLists();
void BuildPieceLists();
// True when the board can be set up: every cell holds a type 0..6 and colour 0..1,
// and no colour has more than 16 pieces.
bool BoardFitsEngine(const TBoard& board);
// Sets up the board (nullptr: the standard start). A board that does not fit the
// engine is refused (false) and nothing changes.
bool SetupEngineBoard(const TBoard* board);
void EngineBoardToBoard(TBoard& board);

void PutPiece(int type, int colour, int square);
void RemovePiece(int square);
void MovePiece(int a, int b);
void ChangePieceType(int type, int square);
// The castling rook, the en-passant victim or the promotion of a special move.
void MakeUnmakeSpecial(const TEngineMove& move, bool takeBack);

static_assert(std::endian::native == std::endian::little, "square records are read as little-endian words");

namespace boardwords {
// Square records as whole words: type, colour, slot, spare.
inline uint32_t Load(const TSquareRecord& r) {
  uint32_t w;
  std::memcpy(&w, &r, 4);
  return w;
}
inline void Store(TSquareRecord& r, uint32_t w) { std::memcpy(&r, &w, 4); }
constexpr uint32_t Colour(uint32_t w) { return (w >> 8) & 0xFF; }
constexpr uint32_t Slot(uint32_t w) { return (w >> 16) & 0xFF; }
} // namespace boardwords

// The ordinary part of making a move, from the words its two squares held: the from
// square takes the to square's record (the victim's colour and slot), the to square the
// mover (RemovePiece and MovePiece written out).
inline void MakeOrdinary(const TEngineMove& move, uint32_t mover, uint32_t left) {
  using namespace boardwords;
  auto* const list = EngineState.PieceList;
  if (move.Captured != ptNone && Slot(left) < 16) list[Colour(left)][Slot(left)].Type = ptNone;
  Store(EngineState.Board[move.From], left & ~0xFFu);
  Store(EngineState.Board[move.To], mover);
  if (Slot(mover) < 16) list[Colour(mover)][Slot(mover)].Square = move.To;
}

// Makes (or takes back) a move on the board; the ordinary part is inline, as the
// search and perft make every move they try.
inline void MakeUnmake(const TEngineMove& moveRef, bool takeBack) {
  using namespace boardwords;
  const TEngineMove move = moveRef;
  TSquareRecord* const board = EngineState.Board;
  if (!takeBack) {
    MakeOrdinary(move, Load(board[move.From]), Load(board[move.To]));
  } else {
    // MovePiece and PutPiece written out.
    auto* const list = EngineState.PieceList;
    const uint32_t mover = Load(board[move.To]);
    uint32_t left = Load(board[move.From]);
    Store(board[move.From], mover);
    if (Slot(mover) < 16) list[Colour(mover)][Slot(mover)].Square = move.From;
    if (move.Captured != ptNone) {
      const uint32_t opponent = EngineState.Opponent;
      left = (left & 0xFFFF0000u) | (opponent << 8) | move.Captured;
      if (Slot(left) < 16) list[opponent][Slot(left)] = TPieceSlot{move.To, move.Captured};
    }
    Store(board[move.To], left);
  }
  if (move.Special != 0) MakeUnmakeSpecial(move, takeBack);
}

// Makes the move on the board alone, asks `test` of the position and takes the move
// back: an ordinary move's two squares and piece slots are put back from the words read
// before it was made.
template <class Test> bool TryOnBoard(const TEngineMove& moveRef, Test&& test) {
  using namespace boardwords;
  const TEngineMove move = moveRef;
  if (move.Special != 0) {
    MakeUnmake(move, false);
    const bool result = test();
    MakeUnmake(move, true);
    return result;
  }
  TSquareRecord* const board = EngineState.Board;
  auto* const list = EngineState.PieceList;
  const uint32_t mover = Load(board[move.From]);
  const uint32_t left = Load(board[move.To]);
  MakeOrdinary(move, mover, left);
  const bool result = test();
  Store(board[move.From], mover);
  Store(board[move.To], left);
  if (Slot(mover) < 16) list[Colour(mover)][Slot(mover)].Square = move.From;
  if (move.Captured != ptNone && Slot(left) < 16) list[Colour(left)][Slot(left)].Type = uint8_t(left & 0xFF);
  return result;
}

bool PieceAttacks(int type, int colour, int from, int to);
bool PawnAttacks(int colour, int square);
bool SquareAttacked(int colour, int square);

// What the legality of the side to move's moves depends on, found once per position:
// whether its king is in check, and which of its pieces are pinned to the king along
// which line.
struct TCheckInfo {
  bool HasKing; // slot 0 holds the king
  bool Exact;   // false: every move but a king's is tried on the board (in check, no king)
  uint8_t King; // square
  uint8_t Pins;
  uint8_t PinnedSquare[8];
  int8_t PinStep[8]; // the unit step from the king towards the pinned piece
};
void FindCheckInfo(TCheckInfo& info);
// What the check information tells of a pseudo-legal move of the side to move: 0 legal,
// 1 it leaves the king in check, -1 the move must be tried on the board (en passant,
// positions in check). An ordinary king move is legal when its square is not attacked
// with the king lifted off the board; a pseudo-legal castling is legal.
int KingMoveLegality(const TCheckInfo& info, const TEngineMove& move);
int PinnedMoveLegality(const TCheckInfo& info, const TEngineMove& move);
// Inline: perft and the search ask it for every move they try.
inline int LegalityByCheckInfo(const TCheckInfo& info, const TEngineMove& move) {
  if (move.Type == ptKing || move.From == info.King) return KingMoveLegality(info, move);
  if (!info.Exact || (move.Special != 0 && move.Type == ptPawn)) return -1;
  // A pinned piece may only move along its line (onto the pinner at the farthest).
  return info.Pins == 0 ? 0 : PinnedMoveLegality(info, move);
}
// The answer of LeavesKingInCheck (engine/move_stack.h), making the move only where the
// check information does not decide it.
bool LeavesKingInCheckAt(const TCheckInfo& info, const TEngineMove& move);

uint8_t CastlingRights(int colour);
// The castlings of the side to move that are pseudo-legal (csQueenSide, csKingSide): the
// start rights with king and rook at home and never moved, the squares between them
// empty, and none of the king's three squares attacked.
uint8_t PseudoLegalCastlings();
// Called by everything that writes move-stack entries below 0 or replaces the working
// copy: what the castling test knows of the history is read again.
void HistoryEntriesChanged();
// The move falls out of the kept history: the castling rights it cost stay lost. Called
// after HistoryEntriesChanged.
void ForgetHistoryMove(const TEngineMove& move);
bool IsReversible(const TEngineMove& move);
int ReversibleCount();
uint8_t RepetitionCount(bool lastFourOnly);

// True while no move has been made since the start position (the slot being
// tried is at most 0 and no game move was made).
bool NoMoveMadeYet();
bool IsPseudoLegal(const TEngineMove& move);

void GenerateMoves();
// GenerateMoves, served from an earlier generation of the same position for the same
// side when there is one: the interface asks for the moves of one position several
// times per game move. Returns a stamp that names the position and side (never 0), for
// remembering what is derived from the moves.
uint32_t GenerateMovesRemembered();
void AddMove();
void AddPromotions();
void CapturesOn(int square);
void PieceMoves(int square);
void NextMove();

inline int16_t Min(int16_t a, int16_t b) { return a < b ? a : b; }
inline int16_t Max(int16_t a, int16_t b) { return a > b ? a : b; }
