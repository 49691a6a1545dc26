// The older program's position text.
#include "game/oldformats/vintor_position.h"

#include <gtest/gtest.h>

namespace {

// Case and outer blanks do not matter, and a heading such as WHITE PIECES is passed over without
// counting as bad. Black to play gives ply 1.
TEST(VintorPosition, BlackToPlayWithLowerCasePieceLines) {
  const game::TVintorPosition p =
      game::ReadVintorPosition({"  black to play ", "wk e1", "BK e8", "wq D1", "bp a7", "WHITE PIECES"}, {});
  EXPECT_EQ(p.FirstPly, 1);
  EXPECT_TRUE(p.BadLines.empty());
  EXPECT_EQ(p.Board.At(5, 1).Piece, ptKing);
  EXPECT_EQ(p.Board.At(5, 1).Colour, White);
  EXPECT_EQ(p.Board.At(5, 8).Colour, Black);
  EXPECT_EQ(p.Board.At(4, 1).Piece, ptQueen);
  EXPECT_EQ(p.Board.At(1, 7).Piece, ptPawn);
  EXPECT_EQ(p.Board.At(1, 7).Colour, Black);
}

TEST(VintorPosition, BadLinesAreCountedAndTheOthersUsed) {
  const game::TVintorPosition p = game::ReadVintorPosition(
      {"WHITE TO PLAY", "", "WK E1", "WX E2", "WK I1", "WK E9", "WKK E1", "BK E8 extra", "BK E8"}, {});
  EXPECT_EQ(p.FirstPly, 0);
  EXPECT_EQ(p.BadLines, (std::vector<int>{1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(p.Board.At(5, 1).Piece, ptKing);
  EXPECT_EQ(p.Board.At(5, 8).Piece, ptKing);
}

TEST(VintorPosition, CustomLetters) {
  game::TLetters letters;
  // The first colour letter stands for White and the second for Black, so the N in "ND D8" is a
  // colour and the D a queen.
  letters.ColorChars = {'B', 'N'};                         // blanc, noir
  letters.PieceChars = {' ', 'R', 'D', 'T', 'F', 'C', 'P'}; // roi, dame, tour, fou, cavalier, pion
  const game::TVintorPosition p = game::ReadVintorPosition({"WHITE TO PLAY", "BR E1", "NR E8", "ND D8"}, letters);
  EXPECT_TRUE(p.BadLines.empty());
  EXPECT_EQ(p.Board.At(5, 1).Colour, White);
  EXPECT_EQ(p.Board.At(5, 8).Colour, Black);
  EXPECT_EQ(p.Board.At(4, 8).Piece, ptQueen);
}

} // namespace
