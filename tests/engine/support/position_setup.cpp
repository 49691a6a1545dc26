/*
 * Turns FEN and move text into the global engine state and back. A FEN is first read into a zeroed
 * board and position info, from which the state is then built. Moves are read against the current
 * board, so each must be parsed after the one before it has been made.
 */
#include "position_setup.h"

#include <algorithm>
#include <sstream>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"

namespace {

// The working copy as a newly initialised engine has it; the tables are built once.
bool FreshState(const TBoard* board, const TPositionInfo* info) {
  static bool unit = false;
  if (!unit) {
    InitEngineUnit();
    unit = true;
  }
  return SetupFreshState(board, info);
}

int PieceOfLetter(char c) {
  // Setting bit 0x20 folds upper case to lower; 0 means no piece.
  switch (c | 0x20) {
  case 'k': return ptKing;
  case 'q': return ptQueen;
  case 'r': return ptRook;
  case 'b': return ptBishop;
  case 'n': return ptKnight;
  case 'p': return ptPawn;
  default: return 0;
  }
}

} // namespace

void SetupStartPosition() { FreshState(nullptr, nullptr); }

int SquareOf(const std::string& name) {
  if (name.size() != 2 || name[0] < 'a' || name[0] > 'h' || name[1] < '1' || name[1] > '8') return NoSquare;
  // Rank in the high four bits, file in the low: "e4" gives 3 * 16 + 4 = 52.
  return (name[1] - '1') * 16 + (name[0] - 'a');
}

bool BoardOfPlacement(const std::string& placement, TBoard& board) {
  int file = 1, rank = 8;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      const int type = PieceOfLetter(c);
      // The range is checked only when a piece is placed, so a rank may be short or empty.
      if (type == 0 || file > 8 || rank < 1) return false;
      board.At(file, rank).Piece = uint8_t(type);
      board.At(file, rank).Colour = (c >= 'a') ? Black : White;
      ++file;
    }
  }
  return true;
}

bool SetupFromFen(const std::string& fen) {
  std::istringstream in(fen);
  // Fields missing from the text keep these defaults: white to move, no castling, no en passant.
  std::string placement, side = "w", castling = "-", ep = "-";
  int halfMoves = 0;
  in >> placement >> side >> castling >> ep >> halfMoves;
  TBoard board{};
  if (!BoardOfPlacement(placement, board)) return false;
  TPositionInfo info{};
  for (char c : castling) {
    if (c == 'K') info.WhiteCastling |= csKingSide;
    if (c == 'Q') info.WhiteCastling |= csQueenSide;
    if (c == 'k') info.BlackCastling |= csKingSide;
    if (c == 'q') info.BlackCastling |= csQueenSide;
  }
  SquareToFileRank(ep == "-" ? NoSquare : SquareOf(ep), info.EnPassantFile, info.EnPassantRank);
  info.HalfMoves = int16_t(halfMoves);
  if (!FreshState(&board, &info)) return false;
  TEngineState& s = EngineState;
  // The side is not part of the position info, so it is set once the state has been built. Side
  // and Opponent must stay opposite.
  s.Side = side == "b" ? Black : White;
  s.Opponent = uint8_t(1 - s.Side);
  return true;
}

TEngineMove MoveOf(const std::string& text) {
  TEngineMove m = NoMove;
  if (text.size() < 4) return m;
  const int from = SquareOf(text.substr(0, 2));
  const int to = SquareOf(text.substr(2, 2));
  if (!OnBoard(from) || !OnBoard(to)) return m;
  const TSquareRecord& piece = EngineState.Board[from];
  m.From = uint8_t(from);
  m.To = uint8_t(to);
  m.Type = piece.Type;
  m.Captured = EngineState.Board[to].Type;
  // Castling is known by the king's two-square step, as in e1g1 (4 to 6).
  if (piece.Type == ptKing && (to - from == 2 || from - to == 2)) m.Special = 1;
  // A pawn that changes file onto an empty square takes en passant.
  if (piece.Type == ptPawn && (to & 15) != (from & 15) && m.Captured == 0) m.Special = 1;
  if (text.size() >= 5) {
    m.Special = 1;
    // A promotion carries the new piece as its type, not the pawn.
    m.Type = uint8_t(PieceOfLetter(text[4]));
  }
  return m;
}

std::string MoveText(const TEngineMove& move) {
  if (!IsMove(move)) return "none";
  std::string text;
  for (int sq : {int(move.From), int(move.To)}) {
    text += char('a' + (sq & 15));
    text += char('1' + (sq >> 4));
  }
  // Castling and en passant are special too, but get no letter. Type 2 picks index 1, 'q'.
  if (move.Special && move.Type != ptKing && move.Type != ptPawn) text += " qrbn"[move.Type - 1];
  return text;
}

void PlayMoves(std::initializer_list<const char*> moves) {
  TEngineState& s = EngineState;
  for (const char* text : moves) {
    s.MoveStack[s.Top + 1] = MoveOf(text);
    MakeGameMove(s.MoveStack[s.Top + 1]);
  }
}

int CopyGeneratedMoves(TEngineMove* moves) {
  TEngineState& s = EngineState;
  // The generator works for entry Top, so Top is raised for the call and put back afterwards.
  ++s.Top;
  GenerateMoves();
  --s.Top;
  // The move list counts from 1, the caller's array from 0.
  std::copy(&s.MoveList[1], &s.MoveList[1] + s.MoveCount, moves);
  return s.MoveCount;
}

std::vector<std::string> GeneratedMoveTexts() {
  std::vector<std::string> texts;
  for (int i = 1; i <= EngineState.MoveCount; ++i) texts.push_back(MoveText(EngineState.MoveList[i]));
  return texts;
}
