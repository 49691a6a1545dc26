/*
 * Checks how move records become text: single moves in four styles, padded columns, game results,
 * moves looked up by ply, a status line, and the names of pieces and colours. Most cases build a
 * record with Move and compare the string exactly, spaces included. Letters come from a TLetters,
 * built in or made from settings, and words from FakeTexts, where some messages appear as their
 * number, such as #2011.
 */
#include "game/core/move_text.h"

#include <gtest/gtest.h>

#include "move_record_of.h"

#include "fake_texts.h"

using namespace game;

namespace {

// Ambiguity picks how much of the origin the short style shows: 1 nothing, 2 the file (Nbd2), 3
// the rank (R1a3), 4 both (Ng1f3). A pawn capture passes 2 to get the e in exd5.
TMoveRecord Move(int piece, const char* from, const char* to, int captures = 0, int status = 0, int special = 0,
                 int ambiguity = 1) {
  return MoveRecordOf(piece, from, to, captures, status, special, ambiguity);
}

struct StyleCase {
  TMoveRecord move;
  int side;
  const char* texts[4];
};

TEST(MoveText, FourStyles) {
  TMoveRecord castle = Move(ptKing, "e1", "g1", 0, 0, mkCastling);
  castle.ExtraFromFile = 8;
  TMoveRecord longCastle = Move(ptKing, "e8", "c8", 0, 0, mkCastling);
  // With no squares set, the text comes from Status alone. The side passed is the one resigning,
  // so side 1 gives 1-0.
  TMoveRecord resign{};
  resign.Status = msResign;
  TMoveRecord draw{};
  draw.Status = msDrawAgreed;
  // For a promotion the record carries the new piece: a knight from d7 to c8 is written dxc8=N,
  // without a leading N. Style 3 is squares only and drops captures, checks and the new piece.
  const StyleCase cases[] = {
      {Move(ptKnight, "g1", "f3"), 0, {"Nf3", "Ng1-f3", "g1f3", "g1f3"}},
      {Move(ptPawn, "e4", "d5", 1, 0, 0, 2), 0, {"exd5", "e4xd5", "e4d5", "e4d5"}},
      {castle, 0, {"O-O", "o-o", "o-o", "e1g1"}},
      {longCastle, 1, {"O-O-O", "o-o-o", "o-o-o", "e8c8"}},
      {Move(ptQueen, "e7", "e8", 0, msCheck, mkPromotion), 0, {"e8=Q+", "e7-e8=Q+", "e7e8=Q+", "e7e8"}},
      {Move(ptKnight, "d7", "c8", 1, 0, mkPromotion, 2), 0, {"dxc8=N", "d7xc8=N", "d7c8=N", "d7c8"}},
      {Move(ptQueen, "d5", "f7", 1, msMate), 0, {"Qxf7#", "Qd5xf7*", "d5f7*", "d5f7"}},
      {Move(ptPawn, "e2", "e4"), 0, {"e4", "e2-e4", "e2e4", "e2e4"}},
      {Move(ptKnight, "g1", "f3", 0, 0, 0, 4), 0, {"Ng1f3", "Ng1-f3", "g1f3", "g1f3"}},
      {Move(ptRook, "a1", "a3", 0, 0, 0, 3), 0, {"R1a3", "Ra1-a3", "a1a3", "a1a3"}},
      {Move(ptKnight, "b1", "d2", 0, 0, 0, 2), 0, {"Nbd2", "Nb1-d2", "b1d2", "b1d2"}},
      {Move(ptPawn, "e5", "d6", 1, 0, mkEnPassant, 2), 0, {"exd6", "e5xd6", "e5d6", "e5d6"}},
      {resign, 1, {"1-0", "Resigns", "1-0", ""}},
      {resign, 0, {"0-1", "Resigns", "0-1", ""}},
      {draw, 0, {"1/2-1/2", "Draw", "1/2-1/2", ""}},
      {TMoveRecord{}, 0, {"", "", "", ""}},
  };
  const TLetters letters;
  for (const StyleCase& c : cases)
    for (int style = 0; style < 4; ++style)
      EXPECT_EQ(MoveText(letters, style, c.move, c.side), c.texts[style]) << c.texts[0] << " style " << style;
}

TEST(MoveText, CustomLetters) {
  settings::TSettings s;
  s.TextType = 1;
  s.ColorChars = {'H', 'S'};
  // S is the knight here and also the black colour letter above; the two lookups are separate, so
  // both answer to s.
  s.PieceChars = {0, 'K', 'D', 'T', 'L', 'S', 'B'};
  const TLetters custom = LettersOf(s);
  EXPECT_EQ(MoveText(custom, 0, Move(ptKnight, "g1", "f3"), 0), "Sf3");
  EXPECT_EQ(MoveText(custom, 0, Move(ptQueen, "e7", "e8", 0, 0, mkPromotion), 0), "e8=D");
  EXPECT_EQ(PieceOfLetter(custom, 's'), ptKnight);
  EXPECT_EQ(PieceOfLetter(custom, 'n'), 0);
  EXPECT_EQ(PieceLetter(custom, 0), '\0');
  EXPECT_TRUE(IsBlackLetter(custom, 's'));
  // The custom letters stay in the settings but count only with TextType 1, so s stops being a
  // knight and n becomes one again.
  s.TextType = 0;
  const TLetters builtIn = LettersOf(s);
  EXPECT_EQ(MoveText(builtIn, 0, Move(ptKnight, "g1", "f3"), 0), "Nf3");
  EXPECT_EQ(PieceOfLetter(builtIn, 's'), 0);
  EXPECT_EQ(PieceOfLetter(builtIn, 'n'), ptKnight);
  EXPECT_EQ(PieceLetter(builtIn, 0), ' ');
  EXPECT_TRUE(IsBlackLetter(builtIn, 'b'));
  EXPECT_FALSE(IsBlackLetter(builtIn, 'w'));
}

TEST(MoveText, ColumnPadding) {
  // The column is nine characters wide and the target square starts at offset 4 in both styles:
  // three blanks before Nf3+, four before e4, one before e2-e4.
  const TLetters l;
  EXPECT_EQ(MoveColumnText(l, 0, Move(ptPawn, "e2", "e4"), 0), "    e4   ");
  EXPECT_EQ(MoveColumnText(l, 0, Move(ptKnight, "g1", "f3", 0, msCheck), 0), "   Nf3+  ");
  EXPECT_EQ(MoveColumnText(l, 0, Move(ptQueen, "e7", "e8", 0, 0, mkPromotion), 0), "    e8=Q ");
  EXPECT_EQ(MoveColumnText(l, 1, Move(ptPawn, "e2", "e4"), 0), " e2-e4   ");
  EXPECT_EQ(MoveColumnText(l, 0, TMoveRecord{}, 0), std::string(9, ' '));
  EXPECT_EQ(WorkingMoveText(l, 0, Move(ptPawn, "e2", "e4"), 0), "e2-e4");
  EXPECT_EQ(WorkingMoveText(l, 2, Move(ptPawn, "e2", "e4"), 0), "e2e4");
}

TEST(MoveText, ResultTable) {
  struct Case {
    uint8_t status;
    const char* forms[3]; // winner white
  };
  // A resignation or agreed draw shows only in form 1, and an unfinished game is empty in form 0
  // and * in the others. The side given here is the winner, unlike MoveText, which takes the side
  // that resigned.
  const Case cases[] = {
      {msMate, {"1-0", "1-0", "1-0"}},           {msTimeExpired, {"1-0", "1-0", "1-0"}},
      {msResign, {"", "1-0", ""}},               {msStalemate, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msFiftyMoves, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}}, {msRepetition, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msNoMaterial, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}}, {msDrawAgreed, {"", "1/2-1/2", ""}},
      {msNormal, {"", "*", "*"}},                {msCheck, {"", "*", "*"}},
      {msMateAnnounced, {"", "*", "*"}},
  };
  for (const Case& c : cases)
    for (int form = 0; form < 3; ++form) EXPECT_EQ(ResultText(form, White, c.status), c.forms[form]);
  EXPECT_EQ(ResultText(1, Black, msMate), "0-1");
  EXPECT_EQ(ResultText(1, Black, msResign), "0-1");
}

TEST(MoveText, PlyTexts) {
  MoveHistory h;
  // Plies count from firstPly, so ply 1 is record 0 and ply 3 the resignation. Ply 4, one past the
  // last record, yields the result text handed in; plies 0 and 5 yield nothing.
  const int firstPly = 1; // black begins
  h.NewMoveRecord().Move = Move(ptPawn, "e7", "e5");
  h.NewMoveRecord().Move = Move(ptKnight, "g1", "f3");
  TMoveRecord resign{};
  resign.Status = msResign;
  h.NewMoveRecord().Move = resign; // black resigns at ply 3
  const TLetters l;
  EXPECT_EQ(PlyMoveText(l, 0, 0, h, firstPly, "R"), "");
  EXPECT_EQ(PlyMoveText(l, 0, 1, h, firstPly, "R"), "e5");
  EXPECT_EQ(PlyMoveText(l, 1, 2, h, firstPly, "R"), "Ng1-f3");
  EXPECT_EQ(PlyMoveText(l, 0, 3, h, firstPly, "R"), "1-0");
  EXPECT_EQ(PlyMoveText(l, 0, 4, h, firstPly, "R"), "R");
  EXPECT_EQ(PlyMoveText(l, 0, 5, h, firstPly, "R"), "");
  EXPECT_EQ(PlyMoveColumnText(l, 0, 1, h, firstPly, "R"), "    e5   ");
  EXPECT_EQ(PlyMoveColumnText(l, 0, 4, h, firstPly, "1-0"), "1-0");
}

TEST(MoveText, StatusLine) {
  FakeTexts texts;
  const TLetters l;
  MoveHistory h;
  // Records 22 and 23 are the two halves of move 12: 22 / 2 + 1 = 12 with one dot for White, 23 /
  // 2 + 1 = 12 with three for Black.
  for (int i = 0; i < 23; ++i) h.NewMoveRecord().Move = Move(ptPawn, "a2", "a3");
  h.NewMoveRecord().Move = Move(ptPawn, "e4", "d3", 1, 0, mkEnPassant, 2);
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, 23, texts), "12... exd3  #2011 ");
  TMoveRecord castle = Move(ptKing, "e1", "c1", 0, 0, mkCastling);
  castle.ExtraFromFile = 1;
  h[22].Move = castle;
  EXPECT_EQ(StatusMoveText(l, 1, h, 0, 22, texts), "12. o-o-o  #2013 ");
  h[22].Move = Move(ptKing, "e1", "g1", 0, 0, mkCastling);
  h[22].Move.ExtraFromFile = 8;
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, 22, texts), "12. O-O  #2012 ");
  h[22].Move = Move(ptRook, "b7", "b8", 0, 0, mkPromotion);
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, 22, texts), "12. b8=R  #2014(Rook) ");
  h[22].Move = Move(ptPawn, "b2", "b4");
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, 22, texts), "12. b4  ");
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, 24, texts), "");
  EXPECT_EQ(StatusMoveText(l, 0, h, 0, -1, texts), "");
}

TEST(Vocabulary, NamesAndLabels) {
  FakeTexts texts;
  EXPECT_EQ(ColorName(texts, 1), "Black");
  EXPECT_EQ(PieceName(texts, ptKnight), "Knight");
  // Adding 8 to a piece code makes the piece black.
  EXPECT_EQ(PieceCodeName(texts, ptQueen + 8), "Black Queen");
  EXPECT_EQ(PieceFullName(texts, TBoardCell{ptPawn, White, 0, 0}), "White Pawn");
  EXPECT_EQ(PieceFullName(texts, TBoardCell{}), "Empty");
  EXPECT_EQ(StatusTypeText(texts, 1), "#2071");
  EXPECT_EQ(StatusTypeText(texts, 2), "#2072");
  EXPECT_EQ(StatusTypeText(texts, 3), "#2067");
  EXPECT_EQ(StatusTypeText(texts, 0), "#2073");
  EXPECT_EQ(VoiceLetter(1), 'F');
  EXPECT_EQ(VoiceLetter(2), 'G');
  EXPECT_EQ(VoiceLetter(0), 'M');
  EXPECT_EQ(LowerCaseLetter('Q'), 'q');
  // A byte outside ASCII comes back unchanged.
  EXPECT_EQ(LowerCaseLetter('\xC9'), '\xC9');
}

} // namespace
