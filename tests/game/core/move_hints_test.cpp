/*
 * Checks what the hints derive from the legal moves of both sides: square highlights, which
 * squares can move or be reached, how much of the origin a written move needs, and whether the
 * computer accepts a draw. The move lists come from the engine through LegalMovesOf and end with
 * an all-zero record, which the hint functions rely on because they get only a pointer. The board
 * is built separately from the same FEN, so both must describe one position.
 */
#include "game/core/move_hints.h"

#include <gtest/gtest.h>

#include "game/core/move_text.h"
#include "legal_moves.h"
#include "position_setup.h"

using namespace game;

namespace {

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Turns a name into the interface's square number through file and rank from 1 to 8: "g8" gives
// file 7, rank 8.
uint16_t Sq(const char* name) { return MakeInterfaceSquare(name[0] - 'a' + 1, name[1] - '0'); }

// The closing record is not a move.
std::size_t Count(const std::vector<TMoveRecord>& list) { return list.size() - 1; }

TBoard BoardOf(const std::string& fen) {
  TBoard board{};
  // Only the part of the FEN before the first space holds the piece placement.
  EXPECT_TRUE(BoardOfPlacement(fen.substr(0, fen.find(' ')), board)) << fen;
  return board;
}

TEST(MoveHints, StartPositionListsAndNoHighlight) {
  const auto mover = LegalMovesOf(kStart);
  const auto opponent = LegalMovesOf(kStart, true);
  EXPECT_EQ(Count(mover), 20u);
  EXPECT_EQ(Count(opponent), 20u);
  TBoard board = BoardOf(kStart);
  // A leftover mark, to show that SetHighlights clears old highlights as well as setting new ones.
  board.At(1, 1).Highlight = 2;
  SetHighlights(board, mover.data(), opponent.data());
  for (int f = 1; f <= 8; ++f)
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(board.At(f, r).Highlight, hlNone);
  // The usual piece values: 9 for the queen, 10 for the rooks, 12 for bishops and knights, 8 for
  // the pawns.
  EXPECT_EQ(MaterialOf(board, White), 39);
  EXPECT_EQ(MaterialOf(board, Black), 39);
  EXPECT_TRUE(SquareInMoveLists(mover.data(), opponent.data(), Sq("g8")));
  // The queen on d1 is shut in, so no move in either list starts there, while the knight on g8 can
  // move.
  EXPECT_FALSE(SquareInMoveLists(mover.data(), opponent.data(), Sq("d1")));
  EXPECT_FALSE(EnPassantAvailable(mover.data()));
}

TEST(MoveHints, EnPassantVictimAndJeopardy) {
  const char* fen = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
  const auto mover = LegalMovesOf(fen);
  const auto opponent = LegalMovesOf(fen, true);
  TBoard board = BoardOf(fen);
  SetHighlights(board, mover.data(), opponent.data());
  // The pawn to be taken stands on d5 although the capturing pawn lands on d6, so the mark belongs
  // on d5 and the attacked square differs from the reached one.
  EXPECT_EQ(board.At(4, 5).Highlight, hlAttacked);
  EXPECT_EQ(board.At(4, 6).Highlight, hlNone);
  EXPECT_TRUE(EnPassantAvailable(mover.data()));
  EXPECT_TRUE(SquareAttackedBy(mover.data(), Sq("d5")));
  EXPECT_FALSE(SquareAttackedBy(mover.data(), Sq("d6")));
  EXPECT_TRUE(SquareReachedBy(mover.data(), Sq("d6")));
  EXPECT_FALSE(SquareReachedBy(mover.data(), Sq("d5")));

  const char* both = "4k3/8/8/4p3/3P4/8/8/4K3 w - - 0 1";
  const auto m2 = LegalMovesOf(both);
  const auto o2 = LegalMovesOf(both, true);
  TBoard b2 = BoardOf(both);
  SetHighlights(b2, m2.data(), o2.data());
  EXPECT_EQ(b2.At(5, 5).Highlight, hlAttacked);
  // The pawns attack each other: the opponent's is marked as attacked, the mover's own as in
  // jeopardy.
  EXPECT_EQ(b2.At(4, 4).Highlight, hlInJeopardy);
}

TEST(MoveHints, CastlingAndPromotionAreNoPlainMoves) {
  TMoveRecord castle{};
  castle.Piece = ptKing;
  castle.ToFile = 7;
  castle.ToRank = 1;
  castle.Special = mkCastling;
  // Castling and promotion need more than a target square, so both tests refuse them. The same
  // record with an ordinary kind is accepted, which shows that the kind alone decides.
  EXPECT_FALSE(IsMoveTo(castle, Sq("g1")));
  EXPECT_FALSE(IsPlainMoveTo(castle, Sq("g1")));
  TMoveRecord promotion = castle;
  promotion.Special = mkPromotion;
  EXPECT_FALSE(IsMoveTo(promotion, Sq("g1")));
  promotion.Special = mkOrdinary;
  EXPECT_TRUE(IsMoveTo(promotion, Sq("g1")));
  EXPECT_TRUE(IsPlainMoveTo(promotion, Sq("g1")));
}

TEST(MoveHints, PinnedPieceIsNotDraggable) {
  const char* fen = "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1";
  const auto mover = LegalMovesOf(fen);
  const auto opponent = LegalMovesOf(fen, true);
  // The bishop shields its king on the e-file and has no legal move, so it does not appear as an
  // origin. The rook that pins it can move.
  EXPECT_FALSE(SquareInMoveLists(mover.data(), opponent.data(), Sq("e2")));
  EXPECT_TRUE(SquareInMoveLists(mover.data(), opponent.data(), Sq("e7")));
}

struct DisambiguationCase {
  const char* fen;
  const char* move; // from, to and an optional promotion letter
  // 1 means no origin is needed, 2 the file, 3 the rank, 4 both.
  uint8_t level;
  const char* san;
};

TEST(MoveHints, Disambiguation) {
  // Rooks on a1 and a4 share a file, so "R1a3" needs the rank. For the queen on a1 going to b2, a3
  // shares its file and c1 its rank, so both are written. A pawn capture has its file even without
  // a rival.
  const DisambiguationCase cases[] = {
      {kStart, "g1f3", 1, "Nf3"},
      {kStart, "e2e4", 1, "e4"},
      {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 2, "exd5"},
      {"3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1", "e7d8q", 2, "exd8=Q"},
      {"3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1", "e7e8q", 1, "e8=Q"},
      {"3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1", "e7e8n", 1, "e8=N"},
      {"3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1", "h5e8", 1, "Qe8"},
      {"3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1", "d1d8", 1, "Qxd8"},
      {"4k3/8/8/8/R7/8/8/R3K3 w - - 0 1", "a1a3", 3, "R1a3"},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", 2, "Nbd2"},
      {"7k/8/8/8/8/Q1Q5/8/Q1Q4K w - - 0 1", "a1b2", 4, "Qa1b2"},
  };
  const TLetters letters;
  for (const DisambiguationCase& c : cases) {
    const auto list = LegalMovesOf(c.fen);
    const std::string text = c.move;
    TMoveRecord found{};
    for (const TMoveRecord& m : list) {
      if (m.Piece == 0) break;
      const std::string squares{char('a' + m.FromFile - 1), char('0' + m.FromRank), char('a' + m.ToFile - 1),
                                char('0' + m.ToRank)};
      if (squares != text.substr(0, 4)) continue;
      // A promotion's record holds the new piece, with codes 1 to 6 in the order of these letters.
      // It tells apart the four promotions that share the same two squares.
      if (text.size() == 5 && (m.Special != mkPromotion || "kqrbnp"[m.Piece - 1] != text[4])) continue;
      found = m;
    }
    ASSERT_NE(found.Piece, 0) << c.move;
    SetDisambiguation(found, list.data());
    EXPECT_EQ(found.Ambiguity, c.level) << c.move;
    EXPECT_EQ(MoveText(letters, 0, found, White), c.san);
  }
}

TEST(MoveHints, DrawOffer) {
  const TBoard even = BoardOf(kStart);
  const TBoard whiteAhead = BoardOf("rnbqkbnr/ppppppp1/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  MoveHistory history;
  // Enough entries for the highest ply used below. The scores 11 and 10 lie on either side of the
  // limit for accepting.
  for (int i = 0; i < 70; ++i) history.NewMoveRecord();
  history[60].Move.Score = 11;
  history[61].Move.Score = 10;
  struct Case {
    int playerMode;
    const TBoard* board;
    int currentPly;
    bool standardStart;
    bool accepts;
  };
  const Case cases[] = {
      {4, &even, -1, true, true},    // two players: always
      {2, &even, -1, false, false},  // no move yet
      {2, &even, 58, true, false},   // the first 59 plies of a standard game
      {2, &even, 58, false, true},   // a set-up position
      {2, &even, 59, true, true},
      {2, &even, 60, true, false},   // the computer expects to win
      {2, &even, 61, true, true},
      {2, &whiteAhead, 62, true, false}, // white made ply 62 and is ahead
      {2, &whiteAhead, 63, true, true},  // black made ply 63 and is behind
  };
  for (const Case& c : cases)
    EXPECT_EQ(AcceptsDrawOffer(c.playerMode, *c.board, history, 0, c.currentPly, c.standardStart), c.accepts)
        << c.currentPly;
}

} // namespace
