/*
 * Checks the conversion between the set-up dialog's values and a position's first ply and
 * TPositionInfo, in both directions, and which status numbers end a game. ApplyBoardSetValues
 * overwrites what it is given, so the tests start from values that differ from the expected ones.
 * Castling rights are bits: 1 for the queen's side, 2 for the king's side, 3 for both.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/board_set_rules.h"

using namespace gamewindow;

namespace {

// Both sides start with all castling rights, so a box left unticked shows up as a right taken
// away.
TPositionInfo StartInfo() {
  TPositionInfo info{};
  info.WhiteCastling = 3;
  info.BlackCastling = 3;
  return info;
}

TEST(BoardSetRules, BlackAtMoveTwelveWithWhiteKingSideOnly) {
  TBoardSetValues v;
  v.WhiteKing = true;
  v.FirstPlayer = 1;
  v.FirstMove = "12";
  v.FiftyMoves = "7";
  std::int16_t firstPly = 0;
  TPositionInfo info = StartInfo();
  ApplyBoardSetValues(v, firstPly, info);
  // Black's move 12 is ply 2 * (12 - 1) + 1 = 23; White's would be 22.
  EXPECT_EQ(firstPly, 23);
  EXPECT_EQ(info.WhiteCastling, 2);
  EXPECT_EQ(info.BlackCastling, 0);
  EXPECT_EQ(info.HalfMoves, 7);
  EXPECT_EQ(info.Status, msNormal);
}

struct TNumberCase {
  const char* FirstMove;
  int FirstPlayer;
  const char* Fifty;
  int FirstPly;
  int HalfMoves;
};

// Numbers that are no numbers count as move 1 and no moves; below 1 and below 0 are cut.
TEST(BoardSetRules, MoveNumberAndHalfMoveClock) {
  // White's move 40 gives 2 * (40 - 1) = 78. A leading $ marks a hexadecimal number, so $10 is
  // move 16 and ply 30.
  const TNumberCase cases[] = {
      {"1", 0, "0", 0, 0},     {"x", 0, "abc", 0, 0}, {"x", 1, "", 1, 0},     {"0", 0, "-3", 0, 0},
      {"-5", 1, "-1", 1, 0},   {"40", 0, "99", 78, 99}, {"", 1, "12", 1, 12}, {"$10", 0, "5", 30, 5},
  };
  for (const TNumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.FirstMove) + " / " + c.Fifty);
    TBoardSetValues v;
    v.FirstMove = c.FirstMove;
    v.FirstPlayer = c.FirstPlayer;
    v.FiftyMoves = c.Fifty;
    // Starting at -1 proves that a first ply of 0 was really written.
    std::int16_t firstPly = -1;
    TPositionInfo info = StartInfo();
    ApplyBoardSetValues(v, firstPly, info);
    EXPECT_EQ(firstPly, c.FirstPly);
    EXPECT_EQ(info.HalfMoves, c.HalfMoves);
  }
}

TEST(BoardSetRules, EnPassantSquare) {
  // Files count from 1, so e3 is {5, 3}, and either letter case is taken. Both e3 and h6 pass with
  // the same side to move, so the rank is not matched against the player.
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"E3", {5, 3}}, {"e3", {5, 3}}, {"h6", {8, 6}}, {"", {0, 0}}, {"z9", {0, 0}}, {"e", {0, 0}}, {"3e", {0, 0}},
  };
  for (const auto& [text, square] : cases) {
    SCOPED_TRACE(text);
    TBoardSetValues v;
    v.FirstMove = "1";
    v.EnPassant = text;
    std::int16_t firstPly = 0;
    TPositionInfo info = StartInfo();
    // An old square is put in first: text that names no square must clear it to 0, 0 and not leave
    // it standing.
    info.EnPassantFile = 4;
    info.EnPassantRank = 6;
    ApplyBoardSetValues(v, firstPly, info);
    EXPECT_EQ(info.EnPassantFile, square.first);
    EXPECT_EQ(info.EnPassantRank, square.second);
  }
}

TEST(BoardSetRules, StatusItems) {
  const std::pair<int, int> cases[] = {{0, msNormal}, {1, msDrawAgreed}, {2, msResign}};
  for (const auto& [item, status] : cases) {
    TBoardSetValues v;
    v.Status = item;
    std::int16_t firstPly = 0;
    TPositionInfo info = StartInfo();
    ApplyBoardSetValues(v, firstPly, info);
    EXPECT_EQ(info.Status, status);
  }
}

TEST(BoardSetRules, ShownValues) {
  TPositionInfo info{};
  info.WhiteCastling = 1;
  info.BlackCastling = 2;
  info.EnPassantFile = 5;
  info.EnPassantRank = 3;
  info.HalfMoves = 4;
  info.Status = msMate;
  // Ply 23 is odd, so Black is to move, and 23 / 2 + 1 gives move 12, the reverse of the first
  // test.
  const TBoardSetValues v = BoardSetValuesFor(23, info);
  EXPECT_FALSE(v.WhiteKing);
  EXPECT_TRUE(v.WhiteQueen);
  EXPECT_TRUE(v.BlackKing);
  EXPECT_FALSE(v.BlackQueen);
  EXPECT_EQ(v.FirstPlayer, 1);
  EXPECT_EQ(v.FirstMove, "12");
  EXPECT_EQ(v.EnPassant, "e3");
  EXPECT_EQ(v.FiftyMoves, "4");
  // Every state but a draw or a resignation shows as "Normal", a mate included.
  EXPECT_EQ(v.Status, 0);
  // The numbers 1 and 2 are the ones ApplyBoardSetValues turns back into these states. A mate
  // shows as 0 and would come back as msNormal.
  info.Status = msDrawAgreed;
  EXPECT_EQ(BoardSetValuesFor(0, info).Status, 1);
  info.Status = msResign;
  EXPECT_EQ(BoardSetValuesFor(0, info).Status, 2);
  info.EnPassantFile = info.EnPassantRank = 0;
  EXPECT_EQ(BoardSetValuesFor(0, info).EnPassant, "");
}

TEST(BoardSetRules, StatesThatEndTheGame) {
  for (int s = 0; s <= 10; ++s) {
    // Of the values 0 to 10 only 0, 1 and 5 let the game go on. The numbers are written out, so
    // renumbering the states means revising this line.
    const bool ends = s == 2 || s == 3 || s == 4 || s >= 6;
    EXPECT_EQ(StatusEndsGame(s), ends) << s;
  }
}

} // namespace
