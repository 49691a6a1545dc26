// The records the engine exchanges with the rest of the program, and the
// conversions between engine squares (0x88) and interface squares (file, rank 1..8).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// Piece types, one byte everywhere.
constexpr uint8_t ptNone = 0;
constexpr uint8_t ptKing = 1;
constexpr uint8_t ptQueen = 2;
constexpr uint8_t ptRook = 3;
constexpr uint8_t ptBishop = 4;
constexpr uint8_t ptKnight = 5;
constexpr uint8_t ptPawn = 6;
// Colours.
constexpr uint8_t White = 0;
constexpr uint8_t Black = 1;

// Engine squares: rank * 16 + file, from 0. 0x88 is "no square".
constexpr int NoSquare = 0x88;
// One test for below 0, 128 and above, and the 0x88 gaps.
constexpr bool OnBoard(int square) { return (square & ~0x77) == 0; }

// Status of a position after a move.
enum TMoveStatus : uint8_t {
  msNormal = 0,
  msCheck = 1,
  msMate = 2,
  msStalemate = 3,
  msResign = 4,
  msMateAnnounced = 5,
  msFiftyMoves = 6,
  msRepetition = 7,
  msNoMaterial = 8,
  msDrawAgreed = 9,   // set by the game window only
  msTimeExpired = 10, // set by the game window only
};

// Results of FindMove and of the engine calls that test or make a move.
constexpr uint8_t fmFound = 0;
constexpr uint8_t fmNotInitialised = 1;
constexpr uint8_t fmNoSuchMove = 5;
constexpr uint8_t fmLeavesKingInCheck = 6;
constexpr uint8_t fmAmbiguous = 8;

// The engine's own move: five bytes in this order. Type 0 marks "no move".
struct TEngineMove {
  uint8_t To;       // 0x88 square
  uint8_t From;     // 0x88 square
  uint8_t Special;  // king: castling; pawn: en passant; other types: promotion
  uint8_t Type;     // moving piece, or the piece promoted to
  uint8_t Captured; // type on the to square (0 for en passant)
};
static_assert(sizeof(TEngineMove) == 5);
static_assert(std::is_trivially_copyable_v<TEngineMove>);

constexpr TEngineMove NoMove{8, 8, 0, 0, 0};

inline bool SameMove(const TEngineMove& a, const TEngineMove& b) {
  return a.To == b.To && a.From == b.From && a.Special == b.Special && a.Type == b.Type &&
         a.Captured == b.Captured;
}
inline bool IsMove(const TEngineMove& m) { return m.Type != 0; }

// Special kinds of a TMoveRecord.
constexpr uint8_t mkOrdinary = 0;
constexpr uint8_t mkEnPassant = 1;
constexpr uint8_t mkCastling = 2;
constexpr uint8_t mkPromotion = 3;

// One move with its consequences, as the game records and the window see it (20 bytes).
// A list of records ends with an all-zero record.
struct TMoveRecord {
  uint8_t Piece;    // type on the to square after the move; 0 closes a list
  uint8_t FromFile; // 1..8, 0 = not given
  uint8_t FromRank;
  uint8_t ToFile;
  uint8_t ToRank;
  uint8_t Captures; // 1 when the move captures (en passant included)
  uint8_t Captured; // captured type; 0 for en passant
  uint8_t Status;   // TMoveStatus after the move
  int16_t HalfMoves;
  int16_t MateIn;
  int16_t Score;      // filled by EngineLastMove only
  uint8_t Ambiguity;  // notation: 1 none, 2 file, 3 rank, 4 square; never set by the engine
  uint8_t Special;    // mkOrdinary, mkEnPassant, mkCastling, mkPromotion
  uint8_t ExtraFromFile; // castling: rook's from square; en passant: the captured pawn's square
  uint8_t ExtraFromRank;
  uint8_t ExtraToFile;   // castling: rook's to square
  uint8_t ExtraToRank;
};
static_assert(sizeof(TMoveRecord) == 20);
static_assert(offsetof(TMoveRecord, HalfMoves) == 8);
static_assert(offsetof(TMoveRecord, Ambiguity) == 14);
static_assert(offsetof(TMoveRecord, ExtraToRank) == 19);
static_assert(std::is_trivially_copyable_v<TMoveRecord>);

// Highlight codes of a board cell (filled outside the engine).
constexpr uint8_t hlNone = 0;
constexpr uint8_t hlAttacked = 1;
constexpr uint8_t hlInJeopardy = 2;

struct TBoardCell {
  uint8_t Piece;  // piece type, 0 empty
  uint8_t Colour; // meaningful only when Piece is not 0
  uint8_t Highlight;
  uint8_t Spare;  // neither written nor read by the engine
};

// A whole position: 8 x 8 cells, file outer, rank inner. At(file, rank) takes 1..8.
struct TBoard {
  TBoardCell Cells[8][8];
  TBoardCell& At(int file, int rank) { return Cells[file - 1][rank - 1]; }
  const TBoardCell& At(int file, int rank) const { return Cells[file - 1][rank - 1]; }
};
static_assert(sizeof(TBoard) == 256);
static_assert(std::is_trivially_copyable_v<TBoard>);

// Castling bits of a colour.
constexpr uint8_t csQueenSide = 1;
constexpr uint8_t csKingSide = 2;

// Castling, en passant, status and clocks of a position. (Naturally aligned: a spare
// byte follows Status, so the record is 10 bytes; it is never stored raw in a file.)
struct TPositionInfo {
  uint8_t WhiteCastling;
  uint8_t BlackCastling;
  uint8_t EnPassantFile; // the square a pawn may capture onto; 0 0 for none
  uint8_t EnPassantRank;
  uint8_t Status;        // TMoveStatus
  int16_t HalfMoves;
  int16_t MateIn;
};
static_assert(std::is_trivially_copyable_v<TPositionInfo>);

// Interface square: file + rank * 256.
constexpr uint16_t MakeInterfaceSquare(int file, int rank) { return uint16_t(file + rank * 256); }

void SquareToFileRank(int square, uint8_t& file, uint8_t& rank);
uint8_t FileRankToSquare(uint16_t interfaceSquare);
void MoveRecordToEngineMove(const TMoveRecord& record, TEngineMove& move);
void MoveRecordToEngineMoveFull(const TMoveRecord& record, TEngineMove& move);
void EngineMoveToMoveRecord(const TEngineMove& move, TMoveRecord& record);
// Inline: every castling made or taken back asks it.
inline void CastlingRookSquares(int kingTo, int& rookTo, int& rookFrom) {
  if ((kingTo & 15) >= 4) {
    rookTo = kingTo - 1;
    rookFrom = kingTo + 1;
  } else {
    rookTo = kingTo + 1;
    rookFrom = kingTo - 2;
  }
}
// True when both records name the same move (piece, squares, capture and status).
bool SameMoveRecord(const TMoveRecord& a, const TMoveRecord& b);

// Text helpers; none checks its range.
inline int LetterToFile(char c) { return (c >= 'a' && c <= 'z' ? c - 32 : c) - 64; }
inline int DigitToRank(char c) { return c - 48; }
inline char FileLetter(int file) { return char(file + 96); }
inline char RankDigit(int rank) { return char(rank + 48); }
inline std::string SquareText(uint16_t interfaceSquare) {
  return {FileLetter(interfaceSquare & 0xFF), RankDigit(interfaceSquare >> 8)};
}
