/*
 * Checks what the window keeps about each ply and how it turns that into text. The first tests
 * follow the history through undo, replay and branching, together with comments and taken pieces;
 * later ones feed hand-made records to the notation functions. The last enters a move in the
 * engine and reads back the status the window accepts. Settings is shared state, so a test sets
 * the fields it depends on before it uses the form.
 */
#include "window_fixture.h"

#include "settings/language/language_file.h"

#include <QPlainTextEdit>

#include "gamewindow/idle_driver.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

using MoveRecords = WindowTest;

TEST_F(MoveRecords, UndoTwiceThenADifferentMoveCutsTheRedoLine) {
  TChessForm& f = MakeForm();
  for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) ASSERT_TRUE(Play(m));
  // Cleared so that the flag checked below can come only from the new branch.
  f.Modified = false;
  f.CommentMemo->setPlainText("a comment on the knight");
  ASSERT_TRUE(f.UndoMove());
  ASSERT_TRUE(f.UndoMove());
  EXPECT_EQ(f.CurrentPly, 1);
  EXPECT_EQ(f.LastPly, 4);
  // Two plies are left on the board, so the bishop move becomes entry 2. It differs from the
  // recorded g1f3, and the old entries from there on go: LastPly falls from 4 to 3.
  ASSERT_TRUE(Play("f1c4"));
  EXPECT_EQ(f.CurrentPly, 2);
  EXPECT_EQ(f.LastPly, 3);
  EXPECT_EQ(f.MoveHistory.Count(), 3);
  EXPECT_TRUE(f.Modified);
  EXPECT_TRUE(f.MoveHistory[2].Comment.empty());
  EXPECT_EQ(f.MoveHistory[2].Move.Piece, ptBishop);
}

TEST_F(MoveRecords, UndoThenTheSameMoveChangesNothing) {
  TChessForm& f = MakeForm();
  for (const char* m : {"d2d4", "d7d5", "c2c4"}) ASSERT_TRUE(Play(m));
  f.Modified = false;
  f.CommentMemo->setPlainText("the gambit"); // the comment panel shows the current ply's comment
  ASSERT_TRUE(f.UndoMove());
  ASSERT_TRUE(f.UndoMove());
  // The move equals entry 1, so the history is left as it is and c2c4 stays recorded behind it.
  ASSERT_TRUE(Play("d7d5"));
  EXPECT_EQ(f.LastPly, 3);
  EXPECT_EQ(f.MoveHistory.Count(), 3);
  EXPECT_FALSE(f.Modified);
  // Leaving ply 2 by undo must not lose the text typed in the panel.
  EXPECT_EQ(f.MoveHistory[2].Comment, "the gambit");
  EXPECT_EQ(f.PlyComment(2) ? *f.PlyComment(2) : "", "the gambit");
  EXPECT_EQ(f.PlyComment(7), nullptr);
}

TEST_F(MoveRecords, CommentsFollowThePly) {
  TChessForm& f = MakeForm();
  f.CommentMemo->setPlainText("before the first move");
  ASSERT_TRUE(Play("e2e4"));
  // A text typed before any ply has no entry to go to and is kept with the history as a whole.
  EXPECT_EQ(f.MoveHistory.InitialComment, "before the first move");
  f.CommentMemo->setPlainText("after e4");
  ASSERT_TRUE(Play("c7c5"));
  EXPECT_EQ(f.MoveHistory[0].Comment, "after e4");
}

TEST_F(MoveRecords, TakenPieces) {
  TChessForm& f = MakeForm();
  game::ResetTakenPieces(f.Taken);
  // Slots and piece types count from 1. Slot 17 is read below to show that nothing was listed past
  // the sixteenth.
  for (int slot = 1; slot <= 16; ++slot) f.Taken.List[White][slot] = 0;
  for (int type = 1; type <= 6; ++type) f.Taken.Count[White][type] = 0;
  for (int i = 0; i < 16; ++i) f.AddTakenPiece(White, ptPawn);
  f.AddTakenPiece(White, ptQueen); // the seventeenth: counted, not listed
  EXPECT_EQ(f.Taken.Count[White][ptQueen], 1);
  EXPECT_EQ(f.Taken.List[White][16], ptPawn);
  EXPECT_EQ(f.Taken.List[White][17], 0);
  // A second queen comes back: there is none counted, so a pawn returns.
  f.Taken.Count[White][ptQueen] = 0;
  // The pawn count falls from 16 to 15, the last slot is emptied and slot 15 keeps its pawn.
  f.RemoveTakenPiece(White, ptQueen);
  EXPECT_EQ(f.Taken.Count[White][ptPawn], 15);
  EXPECT_EQ(f.Taken.List[White][16], 0);
  EXPECT_EQ(f.Taken.List[White][15], ptPawn);
}

TEST_F(MoveRecords, CapturesCountOnTheBoardAndComeBackOnUndo) {
  TChessForm& f = MakeForm();
  f.RedrawTaken(1);
  for (const char* m : {"e2e4", "d7d5", "e4d5"}) ASSERT_TRUE(Play(m));
  // The lists go by the colour of the piece taken, not of the side that took it.
  EXPECT_EQ(f.Taken.Count[Black][ptPawn], 1);
  EXPECT_EQ(f.Taken.List[Black][1], ptPawn);
  ASSERT_TRUE(f.UndoMove());
  EXPECT_EQ(f.Taken.Count[Black][ptPawn], 0);
  EXPECT_EQ(f.Taken.List[Black][1], 0);
}

TEST_F(MoveRecords, GameTitleAndSides) {
  TChessForm& f = MakeForm();
  EXPECT_EQ(f.GameTitle(), "(" + settings::GetMessageText(2095) + ")");
  // The title keeps the name as given, while GameExt is in upper case.
  f.SetGameName("/home/u/games/Final.pgn");
  EXPECT_EQ(f.GameTitle(), "/home/u/games/Final.pgn");
  EXPECT_EQ(f.GameExt, ".PGN");
  f.SetGameName("C:\\GAMES.DIR\\NOEXT");
  EXPECT_EQ(f.GameExt, ".PGN"); // a dot in a directory name is no extension
  ASSERT_TRUE(Play("e2e4"));
  EXPECT_EQ(f.SideToMove(), Black);
  EXPECT_EQ(f.OtherSide(), White);
}

TEST_F(MoveRecords, WaitWithRefreshOfZeroReturnsAndBlocksTheIdleHandler) {
  TChessForm& f = MakeForm();
  f.WaitWithRefresh(0);
  int runs = 0;
  IdleDriver driver([&] { ++runs; });
  {
    // The handler is blocked for the lifetime of the scope object, so the braces matter: RunOnce
    // works again after them.
    IdleDriver::WaitScope wait(&driver);
    EXPECT_FALSE(driver.RunOnce());
  }
  EXPECT_TRUE(driver.RunOnce());
  EXPECT_EQ(runs, 1);
  driver.SetPace(IdleDriver::ipThinking);
  EXPECT_EQ(driver.Interval(), 0);
  driver.SetPace(IdleDriver::ipTicking);
  EXPECT_EQ(driver.Interval(), 55);
  driver.SetPace(IdleDriver::ipStopped);
  EXPECT_FALSE(driver.Active());
}

TMoveRecord Record(uint8_t piece, const char* from, const char* to, uint8_t captures = 0, uint8_t status = 0,
                   uint8_t ambiguity = 1, uint8_t special = 0) {
  // Squares come as a file letter and a rank digit: g1 gives file 7 from 'g' - 'a' + 1, and rank
  // 1.
  TMoveRecord m{};
  m.Piece = piece;
  m.FromFile = uint8_t(from[0] - 'a' + 1);
  m.FromRank = uint8_t(from[1] - '0');
  m.ToFile = uint8_t(to[0] - 'a' + 1);
  m.ToRank = uint8_t(to[1] - '0');
  m.Captures = captures;
  m.Status = status;
  m.Ambiguity = ambiguity;
  m.Special = special;
  return m;
}

TEST_F(MoveRecords, NotationInFourStyles) {
  TChessForm& f = MakeForm();
  Settings.TextType = 0;
  // Styles run from the short form to bare coordinates. Ambiguity changes the short form alone:
  // the same knight move is Nf3 with 1 and Ng1f3 with 4. A promotion record holds the new piece,
  // so e7 to e8 has ptQueen. A resignation is a loss for the side passed in, so black resigning
  // reads 1-0.
  struct Case {
    TMoveRecord move;
    int side;
    const char* styles[4];
  } cases[] = {
      {Record(ptKnight, "g1", "f3"), White, {"Nf3", "Ng1-f3", "g1f3", "g1f3"}},
      {Record(ptPawn, "e4", "d5", 1, 0, 2), White, {"exd5", "e4xd5", "e4d5", "e4d5"}},
      {Record(ptKing, "e1", "g1", 0, 0, 1, mkCastling), White, {"O-O", "o-o", "o-o", "e1g1"}},
      {Record(ptKing, "e8", "c8", 0, 0, 1, mkCastling), Black, {"O-O-O", "o-o-o", "o-o-o", "e8c8"}},
      {Record(ptQueen, "e7", "e8", 0, msCheck, 1, mkPromotion), White, {"e8=Q+", "e7-e8=Q+", "e7e8=Q+", "e7e8"}},
      {Record(ptQueen, "d5", "f7", 1, msMate), White, {"Qxf7#", "Qd5xf7*", "d5f7*", "d5f7"}},
      {Record(ptKnight, "g1", "f3", 0, 0, 4), White, {"Ng1f3", "Ng1-f3", "g1f3", "g1f3"}},
      {Record(ptKing, "e8", "e8", 0, msResign), Black, {"1-0", "Resigns", "1-0", ""}},
      {Record(ptKing, "e1", "e1", 0, msResign), White, {"0-1", "Resigns", "0-1", ""}},
      {Record(ptKing, "e1", "e1", 0, msDrawAgreed), White, {"1/2-1/2", "Draw", "1/2-1/2", ""}},
  };
  for (const Case& c : cases)
    for (int style = 0; style < 4; ++style)
      EXPECT_EQ(f.MoveText(style, c.move, c.side), c.styles[style]) << c.styles[0] << " style " << style;
  // A column is 9 characters wide with the target square starting at the fifth, so moves line up:
  // the piece letter takes the fourth, and a check sign or =Q follows the square.
  EXPECT_EQ(f.MoveColumnText(0, Record(ptPawn, "e2", "e4"), White), "    e4   ");
  EXPECT_EQ(f.MoveColumnText(0, Record(ptKnight, "g1", "f3", 0, msCheck), White), "   Nf3+  ");
  EXPECT_EQ(f.MoveColumnText(0, Record(ptQueen, "e7", "e8", 0, 0, 1, mkPromotion), White), "    e8=Q ");
  EXPECT_EQ(f.MoveColumnText(0, TMoveRecord{}, White), "         ");
  Settings.TextType = 1;
  // PieceChars applies with TextType 1; back at 0 the knight is N again although the setting still
  // holds S.
  Settings.PieceChars[ptKnight] = 'S';
  EXPECT_EQ(f.MoveText(0, Record(ptKnight, "g1", "f3"), White), "Sf3");
  Settings.TextType = 0;
  EXPECT_EQ(f.MoveText(0, Record(ptKnight, "g1", "f3"), White), "Nf3");
}

TEST_F(MoveRecords, ResultsAfterTheLastPly) {
  TChessForm& f = MakeForm();
  Settings.Notation = 0;
  ASSERT_TRUE(Play("e2e4"));
  // Form 1 gives a text in each row, with * for an unfinished game. Forms 0 and 2 leave out
  // resignation and agreed draw, whose own move text in the short style is already the result, and
  // form 0 leaves out the * as well.
  struct Case {
    uint8_t status;
    int winner;
    const char* forms[3];
  } cases[] = {
      {msMate, White, {"1-0", "1-0", "1-0"}},
      {msTimeExpired, Black, {"0-1", "0-1", "0-1"}},
      {msResign, White, {"", "1-0", ""}},
      {msStalemate, White, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msFiftyMoves, White, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msRepetition, White, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msNoMaterial, White, {"1/2-1/2", "1/2-1/2", "1/2-1/2"}},
      {msDrawAgreed, White, {"", "1/2-1/2", ""}},
      {msNormal, White, {"", "*", "*"}},
      {msCheck, White, {"", "*", "*"}},
  };
  for (const Case& c : cases) {
    f.MoveHistory[0].Move.Status = c.status;
    for (int form = 0; form < 3; ++form)
      EXPECT_EQ(f.ResultText(form, c.winner), c.forms[form]) << int(c.status) << " form " << form;
    f.Winner = uint8_t(c.winner);
    // Ply 1 is the place just past the last ply and shows the result in form 0, taken from Winner.
    // Plies 2 and -1 below lie outside and give an empty text.
    EXPECT_EQ(f.PlyMoveText(0, 1), c.forms[0]) << int(c.status);
  }
  f.MoveHistory[0].Move.Status = msNormal;
  EXPECT_EQ(f.PlyMoveText(0, 0), "e4");
  EXPECT_EQ(f.PlyMoveText(0, 2), "");
  EXPECT_EQ(f.PlyMoveText(0, -1), "");
  EXPECT_EQ(f.PlyMoveColumnText(0, 0), "    e4   ");
  EXPECT_EQ(f.StatusMoveText(), "1. e4  ");
}

} // namespace

namespace {

// The knight takes the last pawn: insufficient material. The settings and the game
// state decide whether the window accepts that result.
TEST_F(MoveRecords, GetAcceptedMoveByGameState) {
  TChessForm& f = MakeForm();
  TBoard board{};
  board.At(1, 1) = {ptKing, White, 0, 0};
  board.At(7, 1) = {ptKnight, White, 0, 0};
  board.At(8, 8) = {ptKing, Black, 0, 0};
  board.At(8, 3) = {ptPawn, Black, 0, 0};
  // The result is accepted while stopped or playing, and then only with AllowDraw on; in gsReplay
  // and gsSilent the move comes back as msNormal even with it on.
  struct Case {
    TGameState state;
    bool allowDraw;
    uint8_t expected;
  } cases[] = {
      {gsStopped, true, msNoMaterial}, {gsPlaying, true, msNoMaterial}, {gsReplay, true, msNormal},
      {gsSilent, true, msNormal},      {gsPlaying, false, msNormal},    {gsStopped, false, msNormal},
  };
  for (const Case& c : cases) {
    Settings.AllowDraw = c.allowDraw;
    // The capture removes the pawn, so each case needs the position set up again.
    f.RestartGame(0);
    ASSERT_TRUE(f.InitGame(&board, nullptr));
    TMoveRecord move{};
    move.FromFile = 7;
    move.FromRank = 1;
    move.ToFile = 8;
    move.ToRank = 3;
    // Entered straight into the engine, so the state under test can be set between the move and
    // GetAcceptedMove.
    ASSERT_TRUE(EngineEnterMove(move));
    f.GameState = c.state;
    TMoveRecord accepted{};
    f.GetAcceptedMove(accepted);
    EXPECT_EQ(accepted.Piece, ptKnight);
    EXPECT_EQ(accepted.Status, c.expected) << int(c.state) << " " << c.allowDraw;
  }
}

} // namespace
