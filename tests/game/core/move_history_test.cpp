/*
 * Checks the move history with its comments, the game status and the lists of taken pieces. A
 * ply's entry sits at the ply minus the first ply, which is 1 when Black begins; the current ply
 * is one less than the first before any move. Undoing only lowers the current ply, so the later
 * moves stay available for redo until a different move is recorded. The taken pieces are kept both
 * as counts per type and as an ordered list of limited length.
 */
#include "game/core/move_history.h"

#include <gtest/gtest.h>

#include "game/core/game_status.h"
#include "game/core/taken_pieces.h"

using namespace game;

namespace {

// Builds a record from piece, origin and target, with files and ranks from 1 to 8; all other
// fields are zero.
TMoveRecord Move(int piece, int ff, int fr, int tf, int tr, int status = 0) {
  TMoveRecord m{};
  m.Piece = uint8_t(piece);
  m.FromFile = uint8_t(ff);
  m.FromRank = uint8_t(fr);
  m.ToFile = uint8_t(tf);
  m.ToRank = uint8_t(tr);
  m.Status = uint8_t(status);
  return m;
}

// The window's ply fields with the steps of making, undoing and redoing a move.
struct Game {
  MoveHistory history;
  int16_t firstPly = 0, lastPly = 0, currentPly = -1;
  bool modified = false;
  void Play(const TMoveRecord& m) {
    // RecordMove expects the ply of the new move, so the current ply goes up first. It also
    // updates lastPly and returns true only if the history changed.
    ++currentPly;
    if (history.RecordMove(firstPly, currentPly, m, lastPly)) modified = true;
  }
  void Undo() { --currentPly; }
};

const TMoveRecord e4 = Move(ptPawn, 5, 2, 5, 4);
const TMoveRecord e5 = Move(ptPawn, 5, 7, 5, 5);
const TMoveRecord nf3 = Move(ptKnight, 7, 1, 6, 3);
const TMoveRecord nc6 = Move(ptKnight, 2, 8, 3, 6);
const TMoveRecord d4 = Move(ptPawn, 4, 2, 4, 4);

TEST(MoveHistory, UndoTwiceThenAnotherMoveCutsTheRedoLine) {
  Game g;
  for (const auto& m : {e4, e5, nf3, nc6}) g.Play(m);
  g.history.StoreComment(g.firstPly, 2, "on Nf3");
  g.history.StoreComment(g.firstPly, 3, "on Nc6");
  g.modified = false;
  g.Undo();
  g.Undo();
  EXPECT_EQ(g.history.Count(), 4); // the redo list stays while undoing
  // After two undos the current ply is 1, so d4 lands on ply 2 in place of Nf3. That entry and
  // everything after it go, comments included, and 3 entries remain.
  g.Play(d4);
  EXPECT_TRUE(g.modified);
  // lastPly is one past the last recorded ply.
  EXPECT_EQ(g.lastPly, g.currentPly + 1);
  EXPECT_EQ(g.history.Count(), 3);
  EXPECT_EQ(g.history.PlyComment(0, 2), nullptr);
  EXPECT_EQ(g.history.PlyComment(0, 3), nullptr);
  TMoveRecord m{};
  g.history.GetPlyMove(0, 2, m);
  EXPECT_TRUE(SameMoveRecord(m, d4));
}

TEST(MoveHistory, UndoThenTheSameMoveChangesNothing) {
  Game g;
  for (const auto& m : {e4, e5, nf3}) g.Play(m);
  g.history.StoreComment(0, 2, "kept");
  g.modified = false;
  g.Undo();
  g.Undo();
  // The move equals the one recorded on ply 1, so nothing is cut: Nf3 on ply 2 can still be
  // redone, its comment stays, and the game does not count as modified.
  g.Play(e5);
  EXPECT_FALSE(g.modified);
  EXPECT_EQ(g.lastPly, 3);
  EXPECT_EQ(g.history.Count(), 3);
  ASSERT_NE(g.history.PlyComment(0, 2), nullptr);
  EXPECT_EQ(*g.history.PlyComment(0, 2), "kept");
}

TEST(MoveHistory, BlackBeginsAndOutOfRangePlies) {
  Game g;
  // Odd plies are Black's, so a game that Black begins starts at ply 1 with the current ply at 0.
  g.firstPly = g.lastPly = 1;
  g.currentPly = 0;
  EXPECT_EQ(SideToMove(g.currentPly), Black);
  g.Play(e5);
  EXPECT_EQ(SideToMove(g.currentPly), White);
  EXPECT_EQ(OtherSide(g.currentPly), Black);
  // Filled beforehand to show that a ply outside the history clears the record instead of leaving
  // it alone.
  TMoveRecord m = e4;
  g.history.GetPlyMove(g.firstPly, 0, m);
  EXPECT_EQ(m.Piece, 0);
  EXPECT_EQ(m.Status, 0);
  g.history.GetPlyMove(g.firstPly, 1, m);
  EXPECT_TRUE(SameMoveRecord(m, e5));
  EXPECT_EQ(g.history.PlyComment(g.firstPly, 5), nullptr);
  // Cutting beyond the end neither removes nor adds entries.
  g.history.TruncateHistory(10);
  EXPECT_EQ(g.history.Count(), 1);
}

TEST(MoveHistory, CommentsBeforeTheFirstMoveAndOnLaterPlies) {
  MoveHistory h;
  // The ply before the first move has no entry; its comment is kept apart and the history stays
  // empty.
  h.StoreComment(0, -1, "before");
  EXPECT_EQ(h.InitialComment, "before");
  EXPECT_TRUE(h.Empty());
  // A comment on a ply that is not there yet creates the entries up to it: ply 2 gives 3 entries.
  h.StoreComment(0, 2, "third");
  EXPECT_EQ(h.Count(), 3);
  EXPECT_EQ(*h.PlyComment(0, 2), "third");
  // An empty text removes the comment, so the lookup gives null and not an empty string.
  h.StoreComment(0, 2, "");
  EXPECT_EQ(h.PlyComment(0, 2), nullptr);
  h.ClearHistory();
  EXPECT_TRUE(h.Empty());
  EXPECT_TRUE(h.InitialComment.empty());
}

TEST(MoveHistory, PlyCountCountsAFinalResignationOrDraw) {
  MoveHistory h;
  EXPECT_EQ(h.HistoryPlyCount(), 0);
  h.NewMoveRecord().Move = e4;
  EXPECT_EQ(h.HistoryPlyCount(), 1);
  h.NewMoveRecord().Move.Status = msResign;
  // Two entries count as 3, because the resignation after the second move is a ply of its own. An
  // agreed draw counts the same way.
  EXPECT_EQ(h.HistoryPlyCount(), 3);
  h[1].Move.Status = msDrawAgreed;
  EXPECT_EQ(h.HistoryPlyCount(), 3);
}

TEST(GameStatus, CurrentStatusFromPositionOrEntryAndTime) {
  MoveHistory h;
  // A value that no status here would produce, to show that only an announced mate writes to it.
  int16_t mateIn = 77;
  // With no move made, the status comes from the argument; once there is an entry, from that
  // entry.
  EXPECT_EQ(CurrentGameStatus(h, 0, -1, msCheck, false, mateIn), msCheck);
  EXPECT_EQ(mateIn, 77);
  EXPECT_EQ(CurrentGameStatus(h, 0, -1, msNormal, true, mateIn), msTimeExpired);
  TMoveRecord m = e4;
  m.Status = msMateAnnounced;
  m.MateIn = 3;
  h.NewMoveRecord().Move = m;
  EXPECT_EQ(CurrentGameStatus(h, 0, 0, msNormal, false, mateIn), msMateAnnounced);
  EXPECT_EQ(mateIn, 3);
  h[0].Move.Status = msMate;
  // A mate on the board outranks the clock, whereas a normal status gives way to it.
  EXPECT_EQ(CurrentGameStatus(h, 0, 0, msNormal, true, mateIn), msMate);
}

// A resignation or a draw that is not allowed becomes msNormal. Even allowed draws are dropped in
// the low game states tried here, 0 to 2, and kept in 5 and 6. A mate passes with both permissions
// off.
TEST(GameStatus, AcceptedMoveFilter) {
  struct Case {
    uint8_t status;
    bool allowResign, allowDraw;
    int gameState;
    uint8_t expected;
  };
  const Case cases[] = {
      {msResign, false, true, 6, msNormal},     {msResign, true, true, 6, msResign},
      {msNoMaterial, true, false, 6, msNormal}, {msNoMaterial, true, false, 0, msNormal},
      {msNoMaterial, true, true, 6, msNoMaterial}, {msNoMaterial, true, true, 2, msNormal},
      {msRepetition, true, true, 6, msRepetition}, {msRepetition, true, true, 1, msNormal},
      {msFiftyMoves, true, true, 0, msNormal},  {msFiftyMoves, true, true, 5, msFiftyMoves},
      {msMate, false, false, 0, msMate},
  };
  for (const Case& c : cases) {
    TMoveRecord m = e4;
    m.Status = c.status;
    FilterAcceptedMove(m, c.allowResign, c.allowDraw, c.gameState);
    EXPECT_EQ(m.Status, c.expected) << int(c.status) << " state " << c.gameState;
  }
}

TEST(GameStatus, Title) {
  EXPECT_EQ(GameTitle("", "Untitled"), "(Untitled)");
  EXPECT_EQ(GameTitle("/g/x.pgn", "Untitled"), "/g/x.pgn");
}

TEST(TakenPieces, SeventeenthPieceIsCountedNotListed) {
  TTakenPieces t;
  // Slots are numbered from 1 and the list holds 16, so the knight that follows raises its count
  // but gets no slot.
  for (int i = 0; i < 16; ++i) AddTakenPiece(t, White, ptPawn);
  AddTakenPiece(t, White, ptKnight);
  EXPECT_EQ(t.Count[White][ptKnight], 1);
  EXPECT_EQ(t.Count[White][ptPawn], 16);
  for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(t.List[White][slot], ptPawn);
  EXPECT_EQ(t.List[White][17], 0);
  RemoveTakenPiece(t, White, ptKnight); // not listed: the list keeps its sixteen pawns
  EXPECT_EQ(t.Count[White][ptKnight], 0);
  EXPECT_EQ(t.List[White][16], ptPawn);
  RemoveTakenPiece(t, White, ptPawn);
  EXPECT_EQ(t.List[White][16], 0);
  EXPECT_EQ(t.List[White][15], ptPawn);
}

TEST(TakenPieces, RemovingKeepsTheOrderOfTheOthers) {
  TTakenPieces t;
  for (uint8_t type : {ptPawn, ptKnight, ptPawn, ptBishop}) AddTakenPiece(t, Black, type);
  // The later of the two pawns goes, and the bishop moves up into its slot: pawn, knight, bishop.
  RemoveTakenPiece(t, Black, ptPawn);
  EXPECT_EQ(t.List[Black][1], ptPawn);
  EXPECT_EQ(t.List[Black][2], ptKnight);
  EXPECT_EQ(t.List[Black][3], ptBishop);
  EXPECT_EQ(t.List[Black][4], 0);
}

TEST(TakenPieces, PromotedQueenComesBackAsAPawn) {
  TBoard board{};
  auto put = [&](int f, int r, uint8_t type) { board.At(f, r) = TBoardCell{type, White, 0, 0}; };
  put(5, 1, ptKing);
  put(4, 1, ptQueen);
  put(4, 5, ptQueen);
  put(1, 1, ptRook);
  put(8, 1, ptRook);
  put(2, 1, ptKnight);
  put(7, 1, ptKnight);
  put(3, 1, ptBishop);
  put(6, 1, ptBishop);
  // Seven pawns and two queens: the second queen must be the eighth pawn promoted. White still has
  // all 16 pieces, so nothing counts as taken, and neither count may go wrong because of the extra
  // queen.
  for (int f = 1; f <= 7; ++f) put(f, 2, ptPawn);
  board.At(5, 8) = TBoardCell{ptKing, Black, 0, 0};
  TTakenPieces t;
  RebuildTakenPieces(t, board);
  for (int slot = 1; slot <= 17; ++slot) EXPECT_EQ(t.List[White][slot], 0) << slot;
  EXPECT_EQ(t.Count[White][ptQueen], 0);
  EXPECT_EQ(t.Count[White][ptPawn], 0);
  // Black has only its king, which is never counted as taken. All others are missing and are
  // listed from the queen downwards, with the eight pawns after the seven shown here.
  EXPECT_EQ(t.Count[Black][ptKing], 0);
  EXPECT_EQ(t.Count[Black][ptPawn], 8);
  const uint8_t expectedBlack[] = {ptQueen, ptRook, ptRook, ptKnight, ptKnight, ptBishop, ptBishop};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.List[Black][i + 1], expectedBlack[i]);
}

} // namespace
