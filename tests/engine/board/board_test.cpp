// Piece lists, making and taking back, set-up refusal, attack and castling tests,
// reversibility and repetition.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "tests/engine/support/position_setup.h"

namespace {

// Tests the engine through its one global state, for which S is a short name. A test first loads a
// position, from the start set-up or a FEN string, then plays moves or calls the generator and the
// attack, castling and repetition queries, and reads the results back from S. As the state is
// shared, each test sets up its own position. Several direct calls are bracketed by raising and
// lowering S.Top, which must balance before the next position or move.
TEngineState& S = EngineState;

TEST(PieceLists, StandardStart) {
  SetupStartPosition();
  // The slot order is king, queen, rooks, bishops, knights, then pawns from the edge files
  // inwards. Board and list refer to each other: the list gives the square, and the square's Slot
  // gives the index back.
  const char* expected[16] = {"e1", "d1", "a1", "h1", "c1", "f1", "b1", "g1",
                              "a2", "h2", "b2", "g2", "c2", "f2", "d2", "e2"};
  for (int slot = 0; slot < 16; ++slot) {
    EXPECT_EQ(S.PieceList[White][slot].Square, SquareOf(expected[slot])) << slot;
    EXPECT_EQ(S.Board[SquareOf(expected[slot])].Slot, slot);
  }
  // Slots 0 to 7 hold the officers and 8 to 15 the pawns.
  EXPECT_EQ(S.LastOfficer[White], 7);
  EXPECT_EQ(S.LastSlot[White], 15);
  EXPECT_EQ(S.PieceList[Black][0].Square, SquareOf("e8"));
  EXPECT_EQ(S.LastSlot[Black], 15);
}

// Every move of a position, and every reply, is taken back to the exact board and lists.
TEST(MakeUnmake, RestoresBoardAndPieceLists) {
  const char* fens[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "4k3/1P6/8/3pP3/8/8/8/R3K2R w KQ d6 0 1",
  };
  for (const char* fen : fens) {
    ASSERT_TRUE(SetupFromFen(fen));
    TSquareRecord board[120];
    TPieceSlot lists[2][16];
    std::memcpy(board, S.Board, sizeof board);
    std::memcpy(lists, S.PieceList, sizeof lists);
    // The loop reads its own copy, so it does not depend on what S.MoveList holds once a move has
    // been made.
    TEngineMove moves[MoveListSize];
    const int count = CopyGeneratedMoves(moves);
    for (int i = 0; i < count; ++i) {
      // The move is stored one above Top first, since MakeGameMove is handed that stack entry
      // itself and not the local copy.
      S.MoveStack[S.Top + 1] = moves[i];
      MakeGameMove(S.MoveStack[S.Top + 1]);
      for (int slot = 0; slot <= S.LastSlot[S.Side]; ++slot) {
        const TPieceSlot& p = S.PieceList[S.Side][slot];
        // A slot of Type 0 holds no piece, yet still lies within LastSlot; its square need not
        // refer back to it, so it is skipped.
        if (p.Type) {
          EXPECT_EQ(S.Board[p.Square].Slot, slot);
        }
      }
      UnmakeGameMove(moves[i]);
      EXPECT_EQ(std::memcmp(board, S.Board, sizeof board), 0) << fen << " " << MoveText(moves[i]);
      EXPECT_EQ(std::memcmp(lists, S.PieceList, sizeof lists), 0) << fen << " " << MoveText(moves[i]);
    }
    // -1 is the empty stack: every move made has been taken back.
    EXPECT_EQ(S.Top, -1);
    EXPECT_EQ(S.PlyCount, 0);
  }
}

TEST(SetupEngineBoard, RefusesBoardsThePieceListsCannotHold) {
  struct Case {
    const char* name;
    void (*spoil)(TBoard&);
    bool accepted;
  };
  const Case cases[] = {
      {"standard", [](TBoard&) {}, true},
      {"17 white pieces", [](TBoard& b) { b.At(4, 4) = {ptKnight, White, 0, 0}; }, false},
      {"17 black pieces", [](TBoard& b) { b.At(4, 5) = {ptPawn, Black, 0, 0}; }, false},
      {"type 7", [](TBoard& b) { b.At(1, 1).Piece = 7; }, false},
      {"colour 2", [](TBoard& b) { b.At(1, 8).Colour = 2; }, false},
      {"colour of an empty cell is ignored", [](TBoard& b) { b.At(4, 4) = {ptNone, 9, 0, 0}; }, true},
  };
  for (const Case& c : cases) {
    SetupStartPosition();
    TBoard board{};
    EngineBoardToBoard(board);
    c.spoil(board);
    // The engine is moved to a position of two bare kings before the spoilt board is offered, so a
    // refused set-up that had already written some squares would differ from the snapshot.
    SetupFromFen("8/8/8/8/8/8/8/4K2k w - - 0 1");
    TSquareRecord before[120];
    std::memcpy(before, S.Board, sizeof before);
    EXPECT_EQ(SetupEngineBoard(&board), c.accepted) << c.name;
    if (!c.accepted) {
      EXPECT_EQ(std::memcmp(before, S.Board, sizeof before), 0) << c.name;
    }
  }
}

TEST(Attacks, SlidersStopAtPieces) {
  SetupFromFen("4k3/8/8/8/1p6/8/8/R3K2B w - - 0 1");
  EXPECT_TRUE(PieceAttacks(ptRook, White, SquareOf("a1"), SquareOf("a8")));
  // The white king on e1 stands between a1 and f1.
  EXPECT_FALSE(PieceAttacks(ptRook, White, SquareOf("a1"), SquareOf("f1")));
  EXPECT_TRUE(PieceAttacks(ptBishop, White, SquareOf("h1"), SquareOf("e4")));
  EXPECT_FALSE(PieceAttacks(ptBishop, White, SquareOf("h1"), SquareOf("h2")));
  // The black pawn on b4 attacks a3 and c3 diagonally, but not b3, the square it would step to.
  EXPECT_TRUE(SquareAttacked(Black, SquareOf("a3")));
  EXPECT_TRUE(SquareAttacked(Black, SquareOf("c3")));
  EXPECT_FALSE(SquareAttacked(Black, SquareOf("b3")));
}

TEST(Castling, RefusedWhenAttackedOrBlocked) {
  struct Case {
    const char* fen;
    const char* move;
    bool legal;
  };
  const Case cases[] = {
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
      {"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", false},
      {"4k3/8/8/8/8/8/8/R3K2R w K - 0 1", "e1c1", false},
      {"4r1k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},  // king in check
      {"5rk1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},   // crossed square attacked
      {"6rk/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", false},    // destination attacked
      {"1r4k1/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},   // b1 attacked does not matter
      {"6k1/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},   // b1 occupied
      {"6k1/8/8/8/8/8/8/R3K1NR w KQ - 0 1", "e1g1", false},   // g1 occupied
      {"4k3/8/8/8/8/8/2p5/R3K2R w KQ - 0 1", "e1c1", false},  // a pawn attacks d1
      {"4k3/8/8/8/8/8/2p5/R3K2R w KQ - 0 1", "e1g1", true},
      {"4k3/8/8/8/8/8/7p/R3K2R w KQ - 0 1", "e1g1", false},   // a pawn attacks g1
      {"4k3/8/8/8/8/8/p7/R3K2R w KQ - 0 1", "e1c1", true},    // ... b1 only
      {"4k3/8/8/8/8/8/4n3/R3K2R w KQ - 0 1", "e1c1", false},  // a knight attacks c1 and g1
      {"4k3/8/8/8/8/8/4n3/R3K2R w KQ - 0 1", "e1g1", false},
      {"r3k2r/1P6/8/8/8/8/8/4K3 b kq - 0 1", "e8c8", false},  // a white pawn attacks c8
      {"r3k2r/1P6/8/8/8/8/8/4K3 b kq - 0 1", "e8g8", true},
      {"r3k2r/8/8/8/8/8/8/4K1R1 b kq - 0 1", "e8g8", false},  // a rook up the g-file
      {"r3k2r/8/8/8/8/8/8/B3K3 b kq - 0 1", "e8g8", true},    // a bishop's diagonal ends at h8
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetupFromFen(c.fen));
    ++S.Top;
    EXPECT_EQ(IsPseudoLegal(MoveOf(c.move)), c.legal) << c.fen << " " << c.move;
    --S.Top;
  }
  // A king move marked as castling is one only from the king's square to c or g.
  ASSERT_TRUE(SetupFromFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1"));
  ++S.Top;
  EXPECT_FALSE(IsPseudoLegal(TEngineMove{0x01, 0x03, 1, ptKing, 0})); // d1-b1
  EXPECT_FALSE(IsPseudoLegal(TEngineMove{0x06, 0x05, 1, ptKing, 0})); // f1-g1
  --S.Top;
}

TEST(Castling, RightsLostWhenKingOrRookMoved) {
  SetupFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
  PlayMoves({"h1h2", "e8d8"});
  ++S.Top;
  // The h1 rook's move costs White the king side only; the black king's move costs Black both
  // sides.
  EXPECT_EQ(CastlingRights(White), csQueenSide);
  EXPECT_EQ(CastlingRights(Black), 0);
  --S.Top;
  // A rook that comes back to its square still counts as moved.
  PlayMoves({"h2h1", "d8e8"});
  ++S.Top;
  EXPECT_EQ(CastlingRights(White), csQueenSide);
  EXPECT_EQ(CastlingRights(Black), 0);
  --S.Top;
}

TEST(Generation, KingIsNeverCapturedAndPromotionCapturesComeInOrder) {
  SetupFromFen("1n2k3/P7/8/8/8/8/8/K3R3 w - - 0 1");
  ++S.Top;
  GenerateMoves();
  --S.Top;
  const auto moves = GeneratedMoveTexts();
  // Characters 2 and 3 are the destination. The rook on e1 has an open file to the king on e8, so
  // a capture there would be listed if it were not excluded.
  for (const auto& m : moves) EXPECT_NE(m.substr(2, 2), "e8") << m;
  // Guards begin() + 4 below from running past the end of a shorter list.
  ASSERT_GE(moves.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 4),
            (std::vector<std::string>{"a7b8q", "a7b8r", "a7b8b", "a7b8n"}));
}

// Victims on the mover's first rank and pawns on the last: pawn origins and pawn
// steps lie off the board and must never be read.
TEST(Generation, EdgeSquaresStayOnTheBoard) {
  const char* fens[] = {
      "R3k2R/8/8/8/8/8/8/4K3 b - - 0 1", // black to move, white pieces on rank 8
      "4k3/8/8/8/8/8/8/r3K2r w - - 0 1", // white to move, black pieces on rank 1
      "4k2P/8/8/8/8/8/8/p3K3 w - - 0 1", // pawns standing on the last rank
      "4k2P/8/8/8/8/8/8/p3K3 b - - 0 1",
  };
  for (const char* fen : fens) {
    ASSERT_TRUE(SetupFromFen(fen));
    ++S.Top;
    GenerateMoves();
    --S.Top;
    // Only the presence of moves is checked, not which ones; the king of the side to move has a
    // free step in each position.
    EXPECT_GT(S.MoveCount, 0) << fen;
  }
}

TEST(Generation, FullMoveListDropsFurtherMoves) {
  SetupStartPosition();
  // The list is full at this count, and its last entry is cleared first. Index MoveListSize is
  // valid because moves are stored from 1, so a move that overwrote the last entry would be
  // noticed as well as one that raised the count.
  S.MoveCount = MoveListSize;
  S.MoveList[MoveListSize] = NoMove;
  S.CurrentMove = MoveOf("e2e4");
  AddMove();
  EXPECT_EQ(S.MoveCount, MoveListSize);
  EXPECT_FALSE(IsMove(S.MoveList[MoveListSize]));
}

// Fifteen queens and a king, the most quiet moves a side gets: the generator lists each
// square every piece reaches once, as the attack test counts them.
TEST(Generation, FifteenQueensListEveryMoveOnce) {
  ASSERT_TRUE(SetupFromFen("Q1Q1Q1Q1/8/1Q1Q1Q1Q/8/Q1Q1Q1Q1/8/1Q1Q1Q1k/K7 w - - 0 1"));
  int reached = 0;
  for (int from = 0; from < 120; ++from) {
    if (!OnBoard(from) || S.Board[from].Type == ptNone || S.Board[from].Colour != White) continue;
    for (int to = 0; to < 120; ++to)
      if (OnBoard(to) && S.Board[to].Type == ptNone && PieceAttacks(S.Board[from].Type, White, from, to)) ++reached;
  }
  ++S.Top;
  GenerateMoves();
  --S.Top;
  ASSERT_EQ(S.MoveCount, reached);
  for (int i = 1; i <= S.MoveCount; ++i) {
    EXPECT_TRUE(IsPseudoLegal(S.MoveList[i])) << i;
    for (int j = 1; j < i; ++j) ASSERT_FALSE(SameMove(S.MoveList[i], S.MoveList[j])) << i << " " << j;
  }
}

TEST(Reversibility, CountStopsAtIrreversibleMoves) {
  SetupStartPosition();
  PlayMoves({"e2e4", "g8f6", "g1f3", "f6g8"});
  // The three knight moves count; the pawn move e2e4 before them ends the run.
  EXPECT_EQ(ReversibleCount(), 3);
  PlayMoves({"d2d4"});
  EXPECT_EQ(ReversibleCount(), 0);
  EXPECT_FALSE(IsReversible(NoMove));
  SetupFromFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  // Castling counts as irreversible although it neither captures nor moves a pawn.
  EXPECT_FALSE(IsReversible(MoveOf("e1g1")));
}

TEST(Repetition, KnightsOutAndBack) {
  SetupStartPosition();
  PlayMoves({"g1f3", "g8f6", "f3g1", "f6g8"});
  // The present occurrence is included: the start position and the return to it make 2, and a
  // position seen for the first time gives 1.
  EXPECT_EQ(RepetitionCount(false), 2);
  EXPECT_EQ(RepetitionCount(true), 2);
  PlayMoves({"g1f3", "g8f6", "f3g1", "f6g8"});
  EXPECT_EQ(RepetitionCount(false), 3);
  PlayMoves({"g1f3"});
  EXPECT_EQ(RepetitionCount(false), 3); // the position after 1.Nf3 for the third time
  PlayMoves({"b8c6"});
  EXPECT_EQ(RepetitionCount(false), 1);
}

TEST(Repetition, CastlingRightsAreNotCompared) {
  SetupFromFen("rn2k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
  PlayMoves({"e1f1", "b8c6", "f1e1", "c6b8"});
  // White has lost the right to castle by moving the king, yet the position counts as the same,
  // because the pieces and the side to move match.
  EXPECT_EQ(RepetitionCount(false), 2);
}

TEST(Repetition, DifferentPositionIsNotARepetition) {
  SetupStartPosition();
  PlayMoves({"g1f3", "g8f6", "b1c3", "b8c6", "f3g1", "f6g8"});
  // The g knights are home again but the b knights are not, so this placement is new.
  EXPECT_EQ(RepetitionCount(false), 1);
  PlayMoves({"c3b1", "c6b8"});
  EXPECT_EQ(RepetitionCount(false), 2); // back to the start position, by another road
}

} // namespace
