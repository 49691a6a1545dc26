// The engine's board: 0x88 squares, piece lists, attack tests, making and taking
// back a move, castling rights, repetition and the pseudo-legal move generator.
// Everything works on the working copy `EngineState`.
//
// Stack convention: routines that look at the last move made are called with Top
// already advanced to the slot of the move being generated or tried (the last move
// made is MoveStack[Top - 1]); ReversibleCount and RepetitionCount are called with
// Top on the last move made.
#pragma once

#include <cstdint>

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
// Makes (or takes back) a move on the board; the ordinary part is inline, as the
// search and perft make every move they try.
inline void MakeUnmake(const TEngineMove& moveRef, bool takeBack) {
  const TEngineMove move = moveRef;
  TSquareRecord* const board = EngineState.Board;
  const int to = move.To;
  const int from = move.From;
  // RemovePiece and MovePiece, or MovePiece and PutPiece, written out: the from square
  // takes the to square's record (the victim's colour and slot), the to square the mover.
  if (!takeBack) {
    const TSquareRecord mover = board[from];
    TSquareRecord left = board[to];
    if (move.Captured != ptNone && left.Slot < 16) EngineState.PieceList[left.Colour][left.Slot].Type = ptNone;
    left.Type = ptNone;
    board[from] = left;
    board[to] = mover;
    if (mover.Slot < 16) EngineState.PieceList[mover.Colour][mover.Slot].Square = uint8_t(to);
  } else {
    const TSquareRecord mover = board[to];
    TSquareRecord left = board[from];
    board[from] = mover;
    if (mover.Slot < 16) EngineState.PieceList[mover.Colour][mover.Slot].Square = uint8_t(from);
    if (move.Captured != ptNone) {
      left.Type = move.Captured;
      left.Colour = EngineState.Opponent;
      if (left.Slot < 16)
        EngineState.PieceList[EngineState.Opponent][left.Slot] = TPieceSlot{uint8_t(to), move.Captured};
    }
    board[to] = left;
  }
  if (move.Special != 0) MakeUnmakeSpecial(move, takeBack);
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
// 1 it leaves the king in check, -1 the move must be tried on the board (castling, en
// passant, positions in check). An ordinary king move is legal when its square is not
// attacked with the king lifted off the board.
int LegalityByCheckInfo(const TCheckInfo& info, const TEngineMove& move);
// The answer of LeavesKingInCheck (engine/move_stack.h), making the move only where the
// check information does not decide it.
bool LeavesKingInCheckAt(const TCheckInfo& info, const TEngineMove& move);

uint8_t CastlingRights(int colour);
// Called by everything that writes move-stack entries below 0 or replaces the working
// copy: what the castling test knows of the history is read again.
void HistoryEntriesChanged();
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
