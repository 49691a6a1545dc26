/*
 * Turns short text into the boards, infos and move records the engine interface takes, and brings
 * the engine to a wanted position. InitAt has to come before Play, which resolves each move
 * against the board the engine then holds. StoredBytes copies the global state so that a test can
 * compare it before and after a call.
 */
#include "interface_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/support/position_setup.h"

void FreshEngineUnit() {
  EngineDone();
  InitEngineUnit();
}

TBoard BoardOf(const std::string& placement) {
  TBoard board{};
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns a board.
  EXPECT_TRUE(BoardOfPlacement(placement, board)) << placement;
  return board;
}

TPositionInfo InfoOf(uint8_t whiteCastling, uint8_t blackCastling, const char* enPassant, int halfMoves,
                     uint8_t status) {
  TPositionInfo info{};
  info.WhiteCastling = whiteCastling;
  info.BlackCastling = blackCastling;
  // Null or an empty text leaves file and rank at 0, meaning no en-passant square; "e3" gives 5
  // and 3.
  if (enPassant && enPassant[0]) {
    info.EnPassantFile = uint8_t(enPassant[0] - 'a' + 1);
    info.EnPassantRank = uint8_t(enPassant[1] - '0');
  }
  info.HalfMoves = int16_t(halfMoves);
  info.Status = status;
  return info;
}

TMoveRecord Rec(const std::string& text) {
  TMoveRecord r{};
  // Only the first character is tested, but the target is read from the third and fourth, so an
  // open from square is written with two characters, as in "**f1".
  if (text[0] != '*') {
    r.FromFile = uint8_t(text[0] - 'a' + 1);
    r.FromRank = uint8_t(text[1] - '0');
  }
  r.ToFile = uint8_t(text[2] - 'a' + 1);
  r.ToRank = uint8_t(text[3] - '0');
  if (text.size() > 4) {
    switch (text[4]) {
    case 'q': r.Piece = ptQueen; break;
    case 'r': r.Piece = ptRook; break;
    case 'b': r.Piece = ptBishop; break;
    case 'n': r.Piece = ptKnight; break;
    default: break;
    }
  }
  return r;
}

void InitAt(const std::string& placement, uint8_t side, const TPositionInfo* info) {
  const TBoard board = BoardOf(placement);
  ASSERT_EQ(EngineInit(&board, info), 0);
  // EngineInit is given no side, so the turn is set afterwards.
  ASSERT_EQ(EngineSetSide(side), 0);
}

void Play(const std::vector<std::string>& moves) {
  for (const std::string& m : moves) ASSERT_EQ(EngineMakeMove(Rec(m)), fmFound) << m;
}

std::vector<uint8_t> StoredBytes() {
  std::vector<uint8_t> bytes(sizeof(TEngineState));
  std::memcpy(bytes.data(), &StoredEngineState, sizeof(TEngineState));
  return bytes;
}

std::string RecordText(const TMoveRecord& r) {
  if (r.Piece == ptNone && r.ToFile == 0) return "-";
  std::string s{char('a' + r.FromFile - 1), char('0' + r.FromRank), char('a' + r.ToFile - 1), char('0' + r.ToRank)};
  return s;
}
