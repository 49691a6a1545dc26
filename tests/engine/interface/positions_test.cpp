/*
 * Drives the engine through its public calls and compares codes, boards, castling rights and
 * listed moves with known chess positions. A test sets up a position with EngineInit or InitAt,
 * makes moves by Play or EngineMakeMove, and then queries the result. Between calls the engine's
 * state lies in StoredEngineState, which the tests read directly or snapshot as bytes to show that
 * a refused call changed nothing. The later tests run games past the 499 moves the history keeps,
 * since rights, take-backs and the half-move count depend on what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "interface_helpers.h"

namespace {

constexpr const char* Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// A test starts from cleared state without a game, so it must call EngineInit or InitAt first.
// TearDown also runs after a test that has called EngineDone itself, so a second EngineDone has to
// be harmless.
struct Positions : ::testing::Test {
  void SetUp() override { FreshEngineUnit(); }
  void TearDown() override { EngineDone(); }
};

TEST_F(Positions, InitWithoutBoardOrInfoGivesTheStandardStart) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  TBoard board{}, startBoard{};
  ASSERT_EQ(EngineGetBoard(board), 0);
  ASSERT_EQ(EngineGetStartBoard(startBoard), 0);
  EXPECT_TRUE(SameBoard(board, BoardOf(Start)));
  EXPECT_TRUE(SameBoard(startBoard, BoardOf(Start)));
  EXPECT_EQ(EngineSideToMove(), White);
  TPositionInfo info{};
  ASSERT_EQ(EngineGetPositionInfo(info), 0);
  EXPECT_TRUE(SamePositionInfo(info, InfoOf(3, 3, "", 0)));
  // SamePositionInfo does not compare Status, so it needs a check of its own.
  // EngineGetPositionInfo fills it, while EngineGetStartInfo leaves the caller's value alone.
  EXPECT_EQ(info.Status, msNormal);
  TPositionInfo startInfo{};
  startInfo.Status = 77; // left as it was
  ASSERT_EQ(EngineGetStartInfo(startInfo), 0);
  EXPECT_TRUE(SamePositionInfo(startInfo, InfoOf(3, 3, "", 0)));
  EXPECT_EQ(startInfo.Status, 77);
  EXPECT_EQ(StoredEngineState.BookPlyLimit, 200);
  EXPECT_EQ(StoredEngineState.MaxDepth, 23);
  EXPECT_EQ(StoredEngineState.MoveWatch.Limit, 180);
  EXPECT_EQ(StoredEngineState.Flags, 0);
  EXPECT_EQ(StoredEngineState.PlyCount, 0);
  EXPECT_EQ(EngineStatus(), esIdle);
  EXPECT_EQ(EngineNodeCount(), 0);
}

// Depth is forced into 1 to 23 and the call still returns 0: -5 is kept as 1 and 40 as 23. A
// caller cannot tell from the code that its value was changed. A negative book depth is also
// answered with 0, but the earlier limit stays.
TEST_F(Positions, DepthIsClampedAndNegativeBookDepthChangesNothing) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  const struct {
    int16_t asked;
    uint8_t kept;
  } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {12, 12}, {23, 23}, {40, 23}};
  for (const auto& c : cases) {
    ASSERT_EQ(EngineSetDepth(c.asked), 0);
    EXPECT_EQ(StoredEngineState.MaxDepth, c.kept) << c.asked;
  }
  ASSERT_EQ(EngineSetBookDepth(12), 0);
  EXPECT_EQ(StoredEngineState.BookPlyLimit, 12);
  ASSERT_EQ(EngineSetBookDepth(-1), 0);
  EXPECT_EQ(StoredEngineState.BookPlyLimit, 12);
}

TEST_F(Positions, ListMovesStopsAfterNAndClosesWithAZeroRecord) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  // A list needs room for n + 1 records because of the closing zero record. The largest request
  // here is 20, so 21 are used and the rest can show an overrun. The 0xAB fill makes a record that
  // was written as zero distinct from one never touched.
  TMoveRecord list[25];
  std::memset(list, 0xAB, sizeof(list));
  // The start position has 20 moves, so room for 3 cuts the list and the call returns 3. The later
  // requests for 20 return 0, because an exact fit is not a cut.
  EXPECT_EQ(EngineListMoves(TMoveRecord{}, list, 3), 3);
  EXPECT_EQ(RecordText(list[0]), "e2e3");
  EXPECT_EQ(RecordText(list[1]), "e2e4");
  EXPECT_EQ(RecordText(list[2]), "d2d3");
  const TMoveRecord zero{};
  EXPECT_EQ(std::memcmp(&list[3], &zero, sizeof(zero)), 0);
  EXPECT_EQ(list[4].Piece, 0xAB) << "nothing beyond n + 1 records is written";

  std::memset(list, 0xAB, sizeof(list));
  EXPECT_EQ(EngineListMoves(TMoveRecord{}, list, 20), 0);
  for (int i = 0; i < 20; ++i) EXPECT_NE(list[i].Piece, 0) << i;
  EXPECT_EQ(std::memcmp(&list[20], &zero, sizeof(zero)), 0);

  // A pattern: knight moves only, to any square.
  TMoveRecord knight{};
  knight.Piece = ptKnight;
  EXPECT_EQ(EngineListMoves(knight, list, 20), 0);
  // The closing record's Piece of 0 is the only end mark, so readers count up to it. Two knights
  // with two squares apiece give 4.
  int count = 0;
  while (list[count].Piece != 0) ++count;
  EXPECT_EQ(count, 4);

  // The opponent's moves are listed without passing the turn: the first one starts on rank 7, yet
  // White is still to move afterwards.
  EXPECT_EQ(EngineListOpponentMoves(TMoveRecord{}, list, 20), 0);
  EXPECT_EQ(list[0].FromRank, 7);
  EXPECT_EQ(EngineSideToMove(), White);
}

TEST_F(Positions, CompleteMoveFindsTheFromRankAndPromotesToQueen) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  TMoveRecord knight = Rec("g0f3");
  // FromRank 0 marks the rank as open. Only the g1 knight can reach f3 from the g-file, so the
  // engine fills in 1.
  knight.FromRank = 0;
  EXPECT_TRUE(EngineCompleteMove(knight));
  EXPECT_EQ(knight.FromFile, 7);
  EXPECT_EQ(knight.FromRank, 1);

  TMoveRecord none = Rec("a0a5");
  none.FromRank = 0;
  EXPECT_FALSE(EngineCompleteMove(none));
  // A failed completion still alters the record: the rank comes back as 8, not 0. The same record
  // therefore cannot be used again as an open pattern.
  EXPECT_EQ(none.FromRank, 8);

  InitAt("8/4P3/8/8/8/k7/8/K7", White);
  TMoveRecord promotion = Rec("e7e8");
  EXPECT_TRUE(EngineCompleteMove(promotion));
  // The record came in with piece 0, and completion names the queen. For a promotion, Piece holds
  // the new piece, not the pawn.
  EXPECT_EQ(promotion.Piece, ptQueen);
  ASSERT_TRUE(EngineEnterMove(promotion));
  TBoard board{};
  EngineGetBoard(board);
  // At takes the file first, then the rank, both counted from 1, so e8 is At(5, 8).
  EXPECT_EQ(board.At(5, 8).Piece, ptQueen);
}

// The codes separate two kinds of failure. fmLeavesKingInCheck means that a piece can go there but
// its king would stand attacked; fmNoSuchMove means that no piece has such a move, as with b1b2
// from an empty square.
TEST_F(Positions, MoveCodes) {
  const struct {
    const char* placement;
    const char* move;
    uint8_t piece;
    uint8_t code;
  } cases[] = {
      {"4k3/8/8/8/8/8/4r3/R3K2R", "e1e2", 0, fmFound},             // takes the checking rook
      {"4k3/8/8/8/8/8/4r3/R3K2R", "e1d1", 0, fmFound},
      {"4k3/8/8/8/8/8/4r3/R3K2R", "e1f2", 0, fmLeavesKingInCheck}, // still on the rook's rank
      {"4k3/8/8/8/8/8/4r3/R3K2R", "a1a8", 0, fmLeavesKingInCheck},
      {"4k3/8/8/8/8/8/4r3/R3K2R", "e1g1", 0, fmNoSuchMove},        // no castling out of check
      {"4k3/8/8/8/8/8/4r3/R3K2R", "b1b2", 0, fmNoSuchMove},
      {"4k3/4r3/8/8/8/8/4B3/4K3", "e2d3", 0, fmLeavesKingInCheck}, // pinned bishop
      {"4k3/8/8/8/8/8/8/R3K2R", "e1g1", 0, fmFound},
      {"4k3/8/8/8/8/8/8/R3K2R", "**f1", 0, fmAmbiguous},          // king or rook h1
      {"4k3/8/8/8/8/8/8/R3K2R", "**f1", ptRook, fmFound},
      {"4k3/8/8/8/8/8/8/R3K2R", "**d1", ptKing, fmFound},
  };
  for (const auto& c : cases) {
    InitAt(c.placement, White);
    TMoveRecord r = Rec(c.move);
    // Piece 0 fits any piece. With both from fields open, f1 can be reached by the king from e1
    // and the rook from h1, so the answer is fmAmbiguous until ptRook is named. On d1, ptKing
    // likewise rules out the rook from a1.
    r.Piece = c.piece;
    EXPECT_EQ(EngineTestMove(r), c.code) << c.placement << " " << c.move;
  }
}

// What a made move leaves in the engine: the board, the move stack's top, the found and
// last user move and the move list the search starts from.
std::string MadeMoveState() {
  const TEngineState& s = StoredEngineState;
  std::string bytes;
  auto add = [&](const void* p, std::size_t n) { bytes.append(static_cast<const char*>(p), n); };
  add(s.Board, sizeof s.Board);
  // The piece list is compared byte for byte, so the two ways of making a move must also leave the
  // pieces in the same slots.
  add(s.PieceList, sizeof s.PieceList);
  add(&s.Top, sizeof s.Top);
  add(&s.PlyCount, sizeof s.PlyCount);
  add(&s.MoveStack[s.Top], sizeof(TEngineMove));
  add(&s.FoundMove, sizeof s.FoundMove);
  add(&s.LastUserMove, sizeof s.LastUserMove);
  add(&s.CurrentMove, sizeof s.CurrentMove);
  add(&s.MoveCount, sizeof s.MoveCount);
  add(&s.MoveCursor, sizeof s.MoveCursor);
  // The list's entries start at index 1, and only the MoveCount entries in use are copied;
  // leftovers behind them may differ. The clamp keeps a negative or oversized count from reading
  // outside the array, and the count itself was added above, so a wrong one still shows.
  add(&s.MoveList[1], sizeof(TEngineMove) * std::size_t(std::clamp<int>(s.MoveCount, 0, MoveListSize)));
  return bytes;
}

// A move named with its piece and squares is looked up among the position's moves once
// they are listed (as a game being loaded lists them): the code and the engine after
// the move are those of a move made without the list.
TEST_F(Positions, NamedMoveIsMadeAlikeWithTheMovesListedOrNot) {
  const TPositionInfo castling = InfoOf(3, 3, "", 0);
  const TPositionInfo enPassant = InfoOf(0, 0, "d6", 0);
  const struct {
    const char* placement;
    const TPositionInfo* info;
    const char* move;
    uint8_t piece;
    uint8_t code;
  } cases[] = {
      {Start, nullptr, "e2e4", ptPawn, fmFound},
      {Start, nullptr, "g1f3", ptKnight, fmFound},
      {Start, nullptr, "e2e5", ptPawn, fmNoSuchMove},
      {Start, nullptr, "g1f3", ptBishop, fmNoSuchMove},
      {"r3k2r/8/8/8/8/8/8/R3K2R", &castling, "e1g1", ptKing, fmFound},
      {"r3k2r/8/8/8/8/8/8/R3K2R", &castling, "e1c1", ptKing, fmFound},
      {"4k3/8/8/3pP3/8/8/8/4K3", &enPassant, "e5d6", ptPawn, fmFound},
      {"4k3/P7/8/8/8/8/8/4K3", nullptr, "a7a8", ptQueen, fmFound},
      {"4k3/P7/8/8/8/8/8/4K3", nullptr, "a7a8", ptKnight, fmFound},
      {"4k3/4r3/8/8/8/8/4N3/4K3", nullptr, "e2c3", ptKnight, fmLeavesKingInCheck}, // pinned knight
      {"4k3/8/8/8/8/8/4r3/R3K2R", nullptr, "e1f2", ptKing, fmLeavesKingInCheck},
  };
  for (const auto& c : cases) {
    std::string states[2];
    for (int listed = 0; listed < 2; ++listed) {
      // The position is set up anew for both runs, so that listing the moves beforehand is the
      // only difference between them.
      InitAt(c.placement, White, c.info);
      if (listed) {
        TMoveRecord list[MoveListSize + 1];
        EngineListMoves(TMoveRecord{}, list, MoveListSize);
      }
      TMoveRecord r = Rec(c.move);
      r.Piece = c.piece;
      EXPECT_EQ(EngineMakeMove(r), c.code) << c.placement << " " << c.move << " listed " << listed;
      states[listed] = MadeMoveState();
    }
    // Refused moves are compared too: a move that is not made must leave the same state whether or
    // not the list was there.
    EXPECT_EQ(states[0], states[1]) << c.placement << " " << c.move;
  }
}

// InitAt fails the test on a refusal, so these positions, even one without a white king, must be
// accepted by the engine's set-up. Judging whether they can be played is left to
// EngineValidatePosition. The side to move matters: a white rook on h8 attacking e8 is an ordinary
// check with Black to move, but invalid with White to move.
TEST_F(Positions, ValidatePositionTable) {
  const struct {
    const char* placement;
    uint8_t side;
    bool valid;
  } cases[] = {
      {Start, White, true},
      {"4k3/8/8/8/8/8/8/4K2R", White, true},
      {"4k3/8/8/8/8/8/8/4K2R", Black, true},
      {"4k2R/8/8/8/8/8/8/4K3", White, false}, // white to move, black's king attacked
      {"4k2R/8/8/8/8/8/8/4K3", Black, true},
      {"P3k3/8/8/8/8/8/8/4K3", White, false}, // white pawn on a8
      {"4k3/8/8/8/8/8/8/p3K3", White, false}, // black pawn on a1
      {"4k3/8/8/8/8/8/8/8", White, false},    // no white king
      {"4k2k/8/8/8/8/8/8/4K3", White, false}, // two black kings
  };
  for (const auto& c : cases) {
    InitAt(c.placement, c.side);
    EXPECT_EQ(EngineValidatePosition(), c.valid) << c.placement << " side " << int(c.side);
  }
}

TEST_F(Positions, InitRefusesBoardsTheEngineCannotHoldAndKeepsTheOldEngine) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  Play({"e2e4"});
  // Taken after a move, so that a refusal which reset the engine to the standard start would show
  // up as a difference.
  const std::vector<uint8_t> before = StoredBytes();

  // Two full ranks of pawns make 16, and the king is the seventeenth piece.
  TBoard seventeen = BoardOf("4k3/8/8/8/PPPPPPPP/PPPPPPPP/8/4K3"); // 17 white pieces
  TBoard badType = BoardOf(Start);
  badType.At(4, 4).Piece = 7;
  TBoard badColour = BoardOf(Start);
  badColour.At(1, 1).Colour = 2;
  for (const TBoard* board : {&seventeen, &badType, &badColour}) {
    EXPECT_EQ(EngineInit(board, nullptr), ecRefused);
    EXPECT_EQ(StoredBytes(), before);
  }
  // An en-passant square on an occupied square.
  const TBoard start = BoardOf(Start);
  const TPositionInfo occupied = InfoOf(3, 3, "e2", 0);
  EXPECT_EQ(EngineInit(&start, &occupied), ecRefused);
  // Without a board the info is checked against the standard start, where e2 holds a pawn, so it
  // is refused as well.
  EXPECT_EQ(EngineInit(nullptr, &occupied), ecRefused);
  EXPECT_EQ(StoredBytes(), before);
  TMoveRecord last{};
  EXPECT_EQ(EngineLastMove(last), 0);
  EXPECT_EQ(RecordText(last), "e2e4");

  // Sixteen pieces a side are fine, and a free en-passant square is taken.
  const TBoard afterD5 = BoardOf("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR");
  const TPositionInfo free = InfoOf(3, 3, "d6", 0);
  ASSERT_EQ(EngineInit(&afterD5, &free), 0);
  TPositionInfo info{};
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.EnPassantFile, 4);
  EXPECT_EQ(info.EnPassantRank, 6);
  // The en-passant square is the one the pawn passed over: Black's pawn stands on d5, and e5
  // captures it by going to d6.
  EXPECT_EQ(EngineTestMove(Rec("e5d6")), fmFound);
}

TEST_F(Positions, PositionInfoFollowsCastlingRightsAndDoubleSteps) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  Play({"e2e4"});
  TPositionInfo info{};
  EngineGetPositionInfo(info);
  // The square behind the pawn is reported after a double step even if no enemy pawn could capture
  // there, as here on e3. The next move clears it, and file 0 means none.
  EXPECT_EQ(info.EnPassantFile, 5);
  EXPECT_EQ(info.EnPassantRank, 3);
  Play({"e7e6", "e1e2"});
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.EnPassantFile, 0);
  EXPECT_EQ(info.WhiteCastling, 0);
  EXPECT_EQ(info.BlackCastling, 3);
  Play({"h7h6", "a2a3", "h8h7"});
  EngineGetPositionInfo(info);
  // The rook leaving h8 costs Black only the king-side right. The value 3 above stands for both
  // rights together.
  EXPECT_EQ(info.BlackCastling, csQueenSide);
}

// The rights read the whole kept history, however long, and follow take-backs.
TEST_F(Positions, CastlingRightsFollowALongHistoryAndItsTakeBacks) {
  InitAt("r3k2r/pppppppp/6n1/8/8/6N1/PPPPPPPP/R3K2R", White);
  Play({"h1g1", "h8g8", "g1h1", "g8h8"}); // both king-side rooks went out and back
  // The cycle brings both knights home every four plies. With the 4 rook moves this makes 404
  // plies, fewer than the 499 kept, so the rook moves are still in the history. The rooks stand at
  // home again, but their rights stay lost.
  for (int i = 0; i < 100; ++i) Play({"g3e4", "g6e5", "e4g3", "e5g6"}); // history only
  TPositionInfo info{};
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.WhiteCastling, csQueenSide);
  EXPECT_EQ(info.BlackCastling, csQueenSide);
  EXPECT_EQ(EngineTestMove(Rec("e1c1")), fmFound);
  EXPECT_EQ(EngineTestMove(Rec("e1g1")), fmNoSuchMove);

  // Taken back to before the rooks moved, the king-side rights return.
  InitAt("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R", White);
  Play({"h1g1"});
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.WhiteCastling, csQueenSide);
  TMoveRecord last{};
  ASSERT_EQ(EngineLastMove(last), 0);
  ASSERT_EQ(EngineTakeBack(last), 0);
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.WhiteCastling, csQueenSide | csKingSide);
  // The other rook moves now, so a right still missing from the move taken back would show: only
  // the king-side one may remain.
  Play({"a1b1"});
  EngineGetPositionInfo(info);
  EXPECT_EQ(info.WhiteCastling, csKingSide);
}

namespace {

constexpr const char* CastlingBoard = "r3k2r/pppppppp/6n1/8/8/6N1/PPPPPPPP/R3K2R";
// Four plies that restore the board without touching a king, rook or pawn, so they lengthen the
// history and leave the castling rights alone.
const std::vector<std::string> KnightCycle = {"g3e4", "g6e5", "e4g3", "e5g6"};

bool ListsMove(const char* text) {
  TMoveRecord list[MoveListSize + 1];
  EXPECT_EQ(EngineListMoves(TMoveRecord{}, list, MoveListSize), 0);
  for (int i = 0; list[i].Piece != 0; ++i)
    if (RecordText(list[i]) == text) return true;
  return false;
}

// Takes back the last move until the engine refuses, at most `most` moves; `each` sees
// the count after every take-back. Returns how many were taken back.
int TakeBackAll(int most, const std::function<void(int)>& each = {}) {
  int takenBack = 0;
  for (;;) {
    TMoveRecord last{};
    // The check for piece 0 is needed because EngineTakeBack answers 0 to an empty record without
    // doing anything. Without it such a record would be counted as a move taken back, again and
    // again up to the limit.
    if (EngineLastMove(last) != 0 || last.Piece == 0 || EngineTakeBack(last) != 0) break;
    ++takenBack;
    if (each) each(takenBack);
    if (takenBack >= most) break;
  }
  return takenBack;
}

// A failed ASSERT here leaves only this helper and the calling test goes on; `where` tells which
// of its several calls failed.
void ExpectRights(uint8_t white, uint8_t black, const char* where) {
  TPositionInfo info{};
  ASSERT_EQ(EngineGetPositionInfo(info), 0);
  EXPECT_EQ(info.WhiteCastling, white) << where;
  EXPECT_EQ(info.BlackCastling, black) << where;
}

} // namespace

// The history keeps 499 moves: the kings' walk out and back falls out of it, and the
// rights it cost must stay lost, also after take-backs and down to the oldest move kept.
TEST_F(Positions, CastlingRightsLostByForgottenMovesNeverComeBack) {
  InitAt(CastlingBoard, White);
  Play({"e1f1", "e8f8", "f1e1", "f8e8"});
  // 4 king moves and 125 cycles of 4 make 504 plies. With 499 kept, the 5 oldest are gone: the
  // king moves and one knight move. The kings are home again, so neither the board nor the kept
  // moves show that the rights were lost.
  for (int i = 0; i < 125; ++i) Play(KnightCycle); // 504 plies: the kings' moves are forgotten
  ASSERT_EQ(StoredEngineState.PlyCount, 504);
  ExpectRights(0, 0, "after 504 plies");
  EXPECT_FALSE(ListsMove("e1g1"));
  EXPECT_FALSE(ListsMove("e1c1"));
  EXPECT_EQ(EngineTestMove(Rec("e1g1")), fmNoSuchMove);
  EXPECT_EQ(EngineMakeMove(Rec("e1g1")), fmNoSuchMove);
  // Gives Black the turn, so that its castling can be tried too. This is ply 505, and the history
  // now begins after ply 6.
  Play({"g3e4"});
  EXPECT_FALSE(ListsMove("e8g8"));
  EXPECT_EQ(EngineMakeMove(Rec("e8c8")), fmNoSuchMove);

  // The limit of 505 lies above the 499 moves kept, so it is the engine's refusal that ends the
  // loop, not the limit.
  const int takenBack = TakeBackAll(505, [](int n) {
    if (n == 10) ExpectRights(0, 0, "10 moves taken back");
  });
  ASSERT_EQ(takenBack, 499);
  ExpectRights(0, 0, "back at the oldest move kept");
  EXPECT_EQ(EngineTestMove(Rec("e1g1")), fmNoSuchMove);
  // After 6 plies both knights stand on e4 and e5 with White to move, so these two moves finish
  // the first cycle.
  Play({"e4g3", "e5g6"});
  ExpectRights(0, 0, "played on from there");

  // A new game has its rights again.
  InitAt(CastlingBoard, White);
  ExpectRights(3, 3, "new game");
  EXPECT_TRUE(ListsMove("e1g1"));
}

// Forgetting the oldest move takes none of the kept moves' effects along: a rook move
// made as the history is full costs its right until it is taken back.
TEST_F(Positions, CastlingRightsComeBackWithATakeBackAtTheFullHistory) {
  InitAt(CastlingBoard, White);
  for (int i = 0; i < 125; ++i) Play(KnightCycle); // 500 plies: the oldest ones are forgotten
  ExpectRights(3, 3, "knights only");
  // Ply 501 comes when the history is already full, so making it pushes out an old move. Only
  // knight moves have been forgotten, and the rights must be intact apart from this rook's.
  Play({"h1g1"});
  ExpectRights(csQueenSide, 3, "after the rook move");
  TMoveRecord last{};
  ASSERT_EQ(EngineLastMove(last), 0);
  ASSERT_EQ(EngineTakeBack(last), 0);
  ExpectRights(3, 3, "rook move taken back");
  EXPECT_EQ(EngineMakeMove(Rec("e1g1")), fmFound);
  ExpectRights(0, 3, "castled");
}

// The same board reached with and without a double step just before: the moves listed
// for one must not be those remembered for the other.
TEST_F(Positions, ListedMovesFollowTheLastMoveOnTheSameBoard) {
  auto listed = [] {
    TMoveRecord list[64];
    EXPECT_EQ(EngineListMoves(TMoveRecord{}, list, 63), 0);
    std::vector<std::string> texts;
    for (int i = 0; list[i].Piece != 0; ++i) texts.push_back(RecordText(list[i]));
    return texts;
  };
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  Play({"e2e4", "d7d5", "e4e5", "f7f5"});
  const std::vector<std::string> afterDoubleStep = listed();
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  // Reaches the same board with White to move, but the f-pawn arrives in two single steps and the
  // knights go out and back. The last move is h6g8, so there is nothing to capture en passant.
  Play({"e2e3", "d7d5", "e3e4", "f7f6", "e4e5", "g8h6", "g1f3", "f6f5", "f3g1", "h6g8"});
  TBoard board{};
  EngineGetBoard(board);
  ASSERT_TRUE(SameBoard(board, BoardOf("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR")));
  const std::vector<std::string> later = listed();
  // The lists may differ by exactly one move, the en-passant capture e5f6, which the next two
  // checks name.
  EXPECT_EQ(afterDoubleStep.size(), later.size() + 1);
  EXPECT_NE(std::find(afterDoubleStep.begin(), afterDoubleStep.end(), "e5f6"), afterDoubleStep.end());
  EXPECT_EQ(std::find(later.begin(), later.end(), "e5f6"), later.end());
}

TEST_F(Positions, TakeBackRestoresAndRefusesAnythingButTheLastMove) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  TMoveRecord e4 = Rec("e2e4");
  ASSERT_TRUE(EngineEnterMove(e4));
  // Replaces the typed record with the engine's own, which has the piece filled in. Rec leaves it
  // 0, and EngineTakeBack ignores such a record, so the refusal below could not be tested with it.
  ASSERT_EQ(EngineLastMove(e4), 0);
  EXPECT_EQ(e4.Piece, ptPawn);
  TMoveRecord e5 = Rec("e7e5");
  ASSERT_TRUE(EngineEnterMove(e5));
  TMoveRecord last{};
  EngineLastMove(last);
  EXPECT_EQ(EngineTakeBack(e4), ecRefused) << "not the last move";
  EXPECT_EQ(EngineTakeBack(last), 0);
  EXPECT_EQ(EngineSideToMove(), Black);
  EXPECT_EQ(EngineTakeBack(e4), 0);
  EXPECT_EQ(EngineTakeBack(e4), ecRefused) << "nothing left to take back";
  TBoard board{};
  EngineGetBoard(board);
  EXPECT_TRUE(SameBoard(board, BoardOf(Start)));
  EXPECT_EQ(EngineTakeBack(TMoveRecord{}), 0) << "piece 0 does nothing";
  // After a take-back the game goes on from the earlier position.
  Play({"d2d4", "d7d5"});
  EngineGetBoard(board);
  EXPECT_TRUE(SameBoard(board, BoardOf("rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR")));
}

TEST_F(Positions, ALongGameKeepsItsLast499MovesAndTakesBackNoFurther) {
  ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  const int total = 520;
  // Every one of the 520 moves must be accepted: reaching the fifty-move state does not stop the
  // engine from making further moves.
  for (int i = 0; i < total; ++i) ASSERT_EQ(EngineMakeMove(Rec(cycle[i % 4])), fmFound) << i;
  EXPECT_EQ(StoredEngineState.PlyCount, total);
  int16_t halfMoves = 0, mateIn = -1;
  EXPECT_EQ(EngineGameState(halfMoves, mateIn), msFiftyMoves);
  EXPECT_EQ(halfMoves, 499) << "the run is counted over the moves kept";
  const int takenBack = TakeBackAll(total);
  EXPECT_EQ(takenBack, 499);
  // 520 - 499 = 21 plies remain. That is five full cycles and one move, g1f3, which is why the
  // board below has the knight on f3 and Black to move.
  EXPECT_EQ(StoredEngineState.PlyCount, total - 499);
  TBoard board{};
  EngineGetBoard(board);
  EXPECT_TRUE(SameBoard(board, BoardOf("rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R"))) << "after 21 plies";
  // And the game goes on: commit and rebase of the history.
  Play({"g8f6", "f3g1", "f6g8"});
  EXPECT_EQ(EngineSideToMove(), White);
}

TEST_F(Positions, EveryCallRefusesBeforeInitAndAfterDone) {
  for (int round = 0; round < 2; ++round) {
    if (round == 1) {
      ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
      Play({"e2e4"});
      EngineDone();
    }
    // Taken once per round, after EngineDone in the second, and compared at the end: a refused
    // call may not write to the stored state.
    const std::vector<uint8_t> before = StoredBytes();
    TMoveRecord r = Rec("e2e4");
    TMoveRecord list[4];
    TBoard board{};
    TPositionInfo info{};
    // Odd starting values here and in status reveal a refused call that fills its output
    // parameters anyway.
    int16_t a = 11, b = 12;
    TEngineStatus status = esNoMove;
    EXPECT_EQ(EngineSetSide(Black), 1);
    EXPECT_EQ(EngineSetDepth(5), 1);
    EXPECT_EQ(EngineSetBookDepth(5), 1);
    EXPECT_EQ(EngineTestMove(r), 1);
    EXPECT_EQ(EngineMakeMove(r), 1);
    EXPECT_FALSE(EngineCompleteMove(r));
    EXPECT_FALSE(EngineEnterMove(r));
    EXPECT_EQ(EngineTakeBack(r), 1);
    EXPECT_FALSE(EngineValidatePosition());
    EXPECT_EQ(EngineGameState(a, b), msNormal);
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 12);
    EXPECT_EQ(EngineGetBoard(board), 1);
    EXPECT_EQ(EngineGetStartBoard(board), 1);
    EXPECT_EQ(EngineGetPositionInfo(info), 1);
    EXPECT_EQ(EngineGetStartInfo(info), 1);
    EXPECT_EQ(EngineSideToMove(), White);
    EXPECT_EQ(EngineListMoves(r, list, 3), 1);
    EXPECT_EQ(EngineListOpponentMoves(r, list, 3), 1);
    // Calls without an error code fall back on a fixed answer when there is no game: enough
    // material, White to move, idle, no nodes.
    EXPECT_TRUE(SufficientMaterial());
    EXPECT_EQ(EngineThink(100), 1);
    EXPECT_EQ(EngineStop(), 1);
    EXPECT_EQ(EnginePonder(), 1);
    EXPECT_EQ(EngineCancel(), 1);
    EXPECT_EQ(EngineRunSlice(5, status), 1);
    EXPECT_EQ(status, esNoMove) << "left unfilled";
    EXPECT_EQ(EngineStatus(), esIdle);
    EXPECT_EQ(EngineLastMove(r), 1);
    EXPECT_EQ(EnginePredictedMove(r), 1);
    EXPECT_EQ(EngineBestLine(a, list, 3), 1);
    EXPECT_EQ(EngineNodeCount(), 0);
    EXPECT_EQ(StoredBytes(), before);
  }
}

TEST_F(Positions, SameBoardAndSamePositionInfoCompareOnlyWhatCounts) {
  TBoard a = BoardOf(Start), b = BoardOf(Start);
  b.At(3, 3).Colour = Black; // an empty cell's colour differs
  b.At(1, 1).Highlight = 2;
  b.At(1, 1).Spare = 9;
  EXPECT_FALSE(SameBoard(a, b)) << "type and colour are compared in all cells";
  // Only the empty cell's colour is put back. Highlight and Spare still differ, so the match that
  // follows shows that they do not count. Code that builds a board by hand must give empty cells
  // matching colours too.
  b.At(3, 3).Colour = White;
  EXPECT_TRUE(SameBoard(a, b));
  b.At(1, 1).Colour = Black;
  EXPECT_FALSE(SameBoard(a, b));
  TPositionInfo x = InfoOf(3, 1, "e3", 4, msCheck), y = InfoOf(3, 1, "e3", 4, msNormal);
  // Status differs from the start and MateIn from here on, yet the infos still count as the same;
  // one more half-move is enough to make them differ.
  y.MateIn = 5;
  EXPECT_TRUE(SamePositionInfo(x, y));
  y.HalfMoves = 5;
  EXPECT_FALSE(SamePositionInfo(x, y));
}

} // namespace
