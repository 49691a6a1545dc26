// The move stack's window, commits and rebases, and FindMove.
#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "tests/engine/support/position_setup.h"

namespace {

TEngineState& S = EngineState;

// A null square becomes 8, a number off the 0x88 board that FindMove reads as any square, and type
// 0 leaves the piece open. Pattern(0, nullptr, "e4") therefore asks for whatever can go to e4.
TEngineMove Pattern(int type, const char* from, const char* to) {
  TEngineMove p{};
  p.Type = uint8_t(type);
  p.From = uint8_t(from ? SquareOf(from) : 8);
  p.To = uint8_t(to ? SquareOf(to) : 8);
  return p;
}

TEST(FindMove, ResultCodes) {
  struct Case {
    const char* name;
    const char* fen;
    TEngineMove pattern;
    uint8_t code;
    const char* found;
  };
  const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  // The rook on e8 pins the e3 knight to its king, while the g3 knight is free. Both reach f5, and
  // a pattern without a from square is still ambiguous: the pinned knight counts although its move
  // is illegal.
  const char* twoKnights = "4r1k1/8/8/8/8/4N1N1/8/4K3 w - - 0 1";
  // For a promotion the pattern's type names the new piece, so ptQueen singles out one of the four
  // moves and ptPawn matches none.
  const char* promotion = "4k3/P7/8/8/8/8/8/4K3 w - - 0 1";
  const Case cases[] = {
      {"unique pawn move", start, Pattern(0, nullptr, "e4"), fmFound, "e2e4"},
      {"pawn wins over knight", start, Pattern(0, nullptr, "f3"), fmFound, "f2f3"},
      {"knight named", start, Pattern(ptKnight, nullptr, "f3"), fmFound, "g1f3"},
      {"from file only", start, Pattern(0, nullptr, nullptr), fmAmbiguous, ""},
      {"no such move", start, Pattern(0, nullptr, "e5"), fmNoSuchMove, "none"},
      {"piece that cannot go there", start, Pattern(ptBishop, nullptr, "e3"), fmNoSuchMove, "none"},
      {"two knights, one pinned", twoKnights, Pattern(0, nullptr, "f5"), fmAmbiguous, ""},
      {"the pinned knight", twoKnights, Pattern(0, "e3", "f5"), fmLeavesKingInCheck, "e3f5"},
      {"the free knight", twoKnights, Pattern(0, "g3", "f5"), fmFound, "g3f5"},
      {"four promotions", promotion, Pattern(0, nullptr, "a8"), fmAmbiguous, ""},
      {"queen promotion", promotion, Pattern(ptQueen, nullptr, "a8"), fmFound, "a7a8q"},
      {"pawn type is no promotion", promotion, Pattern(ptPawn, nullptr, "a8"), fmNoSuchMove, "none"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetupFromFen(c.fen));
    EXPECT_EQ(FindMove(c.pattern), c.code) << c.name;
    // The search has to leave the stack as it found it, with Top at -1 between moves.
    EXPECT_EQ(S.Top, -1) << c.name;
    // An ambiguous pattern has no single move to compare. For fmNoSuchMove the table expects
    // "none", the text of a non-move.
    if (c.code != fmAmbiguous) {
      EXPECT_EQ(MoveText(S.FoundMove), c.found) << c.name;
    }
  }
}

TEST(MoveStack, CommitKeepsTheHistoryAndTheStartMarker) {
  SetupStartPosition();
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  // Each commit shifts the history down and leaves Top at -1. After three plies the newest move is
  // at -1, the first at -3 and the start marker at -4.
  for (int i = 0; i < 3; ++i) CommitGameMove(MoveOf(cycle[i]));
  EXPECT_EQ(S.Top, -1);
  EXPECT_EQ(S.PlyCount, 3);
  EXPECT_EQ(MoveText(S.MoveStack[-1]), "f3g1");
  EXPECT_EQ(MoveText(S.MoveStack[-3]), "g1f3");
  EXPECT_FALSE(IsMove(S.MoveStack[-4]));
  // Captured tells the two kinds of no-move apart: 1 for the start marker, 0 for the plain
  // sentinel in the next test.
  EXPECT_EQ(S.MoveStack[-4].Captured, 1);
}

TEST(MoveStack, HistoryWindowForgetsTheOldestMoves) {
  SetupStartPosition();
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int i = 0; i < 499; ++i) CommitGameMove(MoveOf(cycle[i % 4]));
  // The start marker has been pushed out; the sentinel is a plain no-move.
  EXPECT_FALSE(IsMove(S.MoveStack[HistoryBottom]));
  EXPECT_EQ(S.MoveStack[HistoryBottom].Captured, 0);
  EXPECT_EQ(MoveText(S.MoveStack[HistoryBottom + 1]), "g1f3");
  // The 500th commit drops the first g1f3, so g8f6 becomes the oldest move kept. PlyCount goes on
  // to 500, but the reversible run can only be counted over the 499 moves in the window.
  CommitGameMove(MoveOf(cycle[499 % 4]));
  EXPECT_EQ(MoveText(S.MoveStack[HistoryBottom + 1]), "g8f6");
  EXPECT_FALSE(IsMove(S.MoveStack[HistoryBottom]));
  EXPECT_EQ(S.PlyCount, 500);
  EXPECT_EQ(ReversibleCount(), 499);
}

TEST(MoveStack, TakeBacksAreClosedByTheNextRebase) {
  SetupStartPosition();
  for (const char* m : {"e2e4", "e7e5", "g1f3"}) CommitGameMove(MoveOf(m));
  UnmakeGameMove(S.MoveStack[-1]);
  // The first take-back only lowered Top and moved no entries, so the next move to undo is at -2,
  // not at -1.
  UnmakeGameMove(S.MoveStack[-2]);
  EXPECT_EQ(S.Top, -3);
  EXPECT_EQ(S.PlyCount, 1);
  // Rebasing shifts the remaining history up by two: e2e4 goes from -3 to -1 and the start marker
  // from -4 to -2.
  RebaseMoveStack();
  EXPECT_EQ(S.Top, -1);
  EXPECT_EQ(MoveText(S.MoveStack[-1]), "e2e4");
  EXPECT_FALSE(IsMove(S.MoveStack[-2]));
  EXPECT_EQ(S.MoveStack[-2].Captured, 1);
  EXPECT_EQ(S.Side, Black);
  EXPECT_EQ(FindMove(Pattern(0, "e7", "e5")), fmFound);
}

TEST(MoveStack, LeavesKingInCheckFollowsTheKing) {
  ASSERT_TRUE(SetupFromFen("4k3/8/8/8/8/8/3r4/4K3 w - - 0 1"));
  // The king stays on the rook's rank at e2, so the test must look at the king's new square.
  // Taking the rook on d2 or stepping to f1 ends the danger.
  EXPECT_TRUE(LeavesKingInCheck(MoveOf("e1e2")));
  EXPECT_FALSE(LeavesKingInCheck(MoveOf("e1d2")));
  EXPECT_FALSE(LeavesKingInCheck(MoveOf("e1f1")));
}

} // namespace
