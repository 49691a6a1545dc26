#include "window_fixture.h"

#include <QAction>
#include <QTableWidget>
#include <QTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

#include "engine/engine_api.h"
#include "gamewindow/idle_driver.h"
#include "platform/beep.h"
#include "platform/ticks.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

using GameFlow = WindowTest;

TEST_F(GameFlow, StartsStoppedAtTheStandardPosition) {
  TChessForm& f = MakeForm();
  EXPECT_EQ(f.GameState, gsStopped);
  EXPECT_EQ(f.PlayerMode, pmNone);
  EXPECT_FALSE(f.GameOver);
  EXPECT_EQ(f.FirstPly, 0);
  EXPECT_EQ(f.LastPly, 0);
  EXPECT_EQ(f.CurrentPly, -1);
  EXPECT_TRUE(f.StandardStart);
  EXPECT_EQ(f.ActiveClock, nullptr);
  EXPECT_TRUE(SameBoard(f.Board, f.StandardBoard));
  EXPECT_EQ(f.Board.At(5, 1).Piece, ptKing);
  EXPECT_EQ(f.SideToMove(), White);
  EXPECT_EQ(f.OtherSide(), Black);
  int moves = 0;
  while (f.MoverHints[moves].Piece) ++moves;
  EXPECT_EQ(moves, 20);
  EXPECT_EQ(f.PlayerClocks[0], f.WhiteClockFace);
  EXPECT_EQ(f.PlayerClocks[1], f.BlackClockFace);
  // No comment yet: the panel leaves the search labels free.
  EXPECT_TRUE(f.CommentMemo->isHidden());
}

TEST_F(GameFlow, ChangedOptionsShowOrHideTheComment) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  f.AddToComment("the king's pawn");
  for (bool show : {false, true, false}) {
    Settings.ShowComment = show;
    f.EffectOptions();
    EXPECT_EQ(!f.CommentMemo->isHidden(), show) << show;
    EXPECT_EQ(f.GetCommentText(), "the king's pawn");
  }
}

TEST_F(GameFlow, ComponentsCarryTheirNames) {
  TChessForm& f = MakeForm();
  EXPECT_EQ(f.objectName(), "ChessForm");
  // Components are looked up by object name, so a renamed or unnamed one comes back as null.
  for (const char* name : {"MainMenu1", "FileMenu1", "FileNew1", "FileReopen1", "FileExit1", "AutoPlay1", "Undo1",
                           "Redo1", "Stop1", "Freeze1", "SpeakRank81", "SpeakFileh1", "HelpAbout1", "FreezeButton",
                           "UndoButton", "RedoButton", "StopButton", "BoardPanel", "DrawGrid", "MessageMemo",
                           "CommentMemo", "TurnPanel", "ModeLabel", "WhiteClockFace", "BlackClockFace",
                           "GameClockFace", "FreezePanel", "DragPiece", "MarkerLine", "FinishTimer"})
    EXPECT_NE(f.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
}

// The game-state and player-mode transitions, each step from the state the one before
// left.
TEST_F(GameFlow, StateAndModeTransitions) {
  TChessForm& f = MakeForm();
  Settings.AllowThinkAhead = false;

  // With nothing played yet, CurrentPly is one below FirstPly, here 4, just as it is -1 for a game
  // from ply 0.
  f.InitPlayer(5); // stopped: a new record at ply 5
  EXPECT_EQ(f.FirstPly, 5);
  EXPECT_EQ(f.CurrentPly, 4);
  f.InitPlayer(0);

  f.StartupGame(); // the user's first move: the human takes white
  EXPECT_EQ(f.PlayerMode, pmPlayWhite);
  EXPECT_EQ(f.GameState, gsPlaying);

  f.InitPlayer(3); // playing: nothing changes
  EXPECT_EQ(f.FirstPly, 0);
  EXPECT_EQ(f.CurrentPly, -1);

  f.SetGamePlay(pmPlayWhite); // the same mode while playing: nothing
  EXPECT_EQ(f.PlayerMode, pmPlayWhite);

  // Only the change is compared, so the test holds whichever way the board stood before.
  const bool rotated = Settings.Rotated;
  f.SetGamePlay(pmPlayBlack); // the board turns so black is at the bottom
  EXPECT_EQ(f.PlayerMode, pmPlayBlack);
  EXPECT_EQ(f.GameState, gsPlaying);
  EXPECT_NE(Settings.Rotated, rotated);
  EXPECT_TRUE(f.ComputersTurn()); // white to move, the computer plays white

  f.SetGameMode(gsAnalyse);
  f.StopAnalyseMode(); // with a player mode: playing
  EXPECT_EQ(f.GameState, gsPlaying);

  // Assigned directly: the step under test is RestartGame, not the change of mode.
  f.PlayerMode = pmAutoPlay;
  f.RestartGame(0); // auto play becomes two players, stopped
  EXPECT_EQ(f.PlayerMode, pmTwoPlayer);
  EXPECT_EQ(f.GameState, gsStopped);
  EXPECT_FALSE(f.Stop1->isEnabled());

  // StopAnalyseMode picks the state from PlayerMode, so clearing the mode turns the result from
  // playing to stopped.
  f.PlayerMode = pmNone;
  f.SetGameMode(gsAnalyse);
  f.StopAnalyseMode(); // without a player mode: stopped
  EXPECT_EQ(f.GameState, gsStopped);

  f.SetGameMode(gsPlaying); // playing without a mode: two players
  EXPECT_EQ(f.PlayerMode, pmTwoPlayer);

  f.GameOver = true;
  f.SetGameMode(gsPlaying);
  f.ReactivateGame(); // a finished game: stopped
  EXPECT_EQ(f.GameState, gsStopped);

  f.PlayerMode = pmAutoPlay;
  f.RestoreGameMode(gsPlaying); // a finished game comes back as two players
  EXPECT_FALSE(f.GameOver);
  EXPECT_EQ(f.PlayerMode, pmTwoPlayer);
  EXPECT_EQ(f.GameState, gsPlaying);

  f.GameOver = true;
  f.SetGamePlay(pmAutoPlay); // nothing once the game is over
  EXPECT_EQ(f.PlayerMode, pmTwoPlayer);
  f.GameOver = false;

  f.BoardSetupMode(false); // set-up (the game is not modified: no question)
  EXPECT_EQ(f.GameState, gsSetup);
  EXPECT_TRUE(presenter_.Requests.empty());
  EXPECT_EQ(f.CurrentPly, -1);
}

TEST_F(GameFlow, ClearBoardLeavesOnlyTheKings) {
  TChessForm& f = MakeForm();
  f.BoardSetupMode(true);
  EXPECT_EQ(f.GameState, gsSetup);
  const auto pieces = f.BoardPieces();
  ASSERT_EQ(pieces.size(), 2u);
  // The tag modulo 8 is the piece type. With the two kings left, the other 30 of the 32 pieces
  // count as taken.
  for (const auto* piece : pieces) EXPECT_EQ(piece->tag() % 8, ptKing);
  EXPECT_EQ(f.TakenPieces().size(), 30u);
}

TEST_F(GameFlow, StartupInAGameBlackBegins) {
  TChessForm& f = MakeForm();
  // An odd first ply means black is to move. StartupGame gives the human the side to move, so the
  // mode becomes pmPlayBlack here.
  f.RestartGame(1);
  TPositionInfo info{};
  info.WhiteCastling = info.BlackCastling = 3;
  EXPECT_TRUE(f.InitGame(nullptr, &info));
  EXPECT_FALSE(f.StandardStart); // black to move is no standard start
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(f.SideToMove(), Black);
  f.StartupGame();
  EXPECT_EQ(f.PlayerMode, pmPlayBlack);
}

TEST_F(GameFlow, InitGameChecks) {
  TChessForm& f = MakeForm();
  TBoard kings{};
  kings.At(5, 1) = {ptKing, White, 0, 0};
  kings.At(5, 8) = {ptKing, Black, 0, 0};
  TBoard withPawns = kings;
  // The pawns on d4 and c5 stand just past d3 and c6, the en passant squares used in the table.
  withPawns.At(4, 4) = {ptPawn, White, 0, 0};
  withPawns.At(3, 5) = {ptPawn, Black, 0, 0};
  TBoard noBlackKing{};
  noBlackKing.At(5, 1) = {ptKing, White, 0, 0};
  // The side to move follows from firstPly: odd is black, which can take en passant on rank 3;
  // even is white, on rank 6. Thus d3 passes at ply 1 and fails at ply 0. The validate flag
  // decides on the missing king, while the en passant check runs either way. halfMoves may equal
  // firstPly but not exceed it: 4 of 4 passes and 5 of 4 is refused.
  struct Case {
    const char* what;
    const TBoard* board;
    int firstPly;
    uint8_t epFile, epRank;
    int16_t halfMoves;
    bool validate;
    bool ok;
    int message;
  } cases[] = {
      {"standard start", nullptr, 0, 0, 0, 0, true, true, 0},
      {"kings only", &kings, 0, 0, 0, 0, true, true, 0},
      {"e.p. d3 with black to move", &withPawns, 1, 4, 3, 0, true, true, 0},
      {"e.p. d3 with white to move", &withPawns, 0, 4, 3, 0, true, false, 1002},
      {"e.p. c6 with white to move", &withPawns, 2, 3, 6, 0, true, true, 0},
      {"e.p. c6 on a file without the pawn", &withPawns, 2, 2, 6, 0, true, false, 1002},
      {"half moves above the first ply", &kings, 4, 0, 0, 5, true, false, 1003},
      {"half moves equal to the first ply", &kings, 4, 0, 0, 4, true, true, 0},
      {"no black king, validated", &noBlackKing, 0, 0, 0, 0, true, false, 1001},
      {"no black king, not validated", &noBlackKing, 0, 0, 0, 0, false, true, 0},
      {"e.p. checked also unvalidated", &noBlackKing, 0, 4, 3, 0, false, false, 1002},
  };
  for (const Case& c : cases) {
    // The presenter outlives a case, so old requests would spoil the count below.
    presenter_.Requests.clear();
    Settings.ValidateBoard = c.validate;
    // RestartGame sets the first ply, and with it the side to move, that InitGame checks the
    // position against.
    f.RestartGame(c.firstPly);
    TPositionInfo info{};
    info.EnPassantFile = c.epFile;
    info.EnPassantRank = c.epRank;
    info.HalfMoves = c.halfMoves;
    // A null board stands for the standard position, and no position info goes with it.
    EXPECT_EQ(f.InitGame(c.board, c.board ? &info : nullptr), c.ok) << c.what;
    if (c.message) {
      ASSERT_EQ(presenter_.Requests.size(), 1u) << c.what;
      EXPECT_EQ(presenter_.Requests[0].text, Message(c.message)) << c.what;
      EXPECT_EQ(presenter_.Requests[0].type, settings::mtError) << c.what;
    } else {
      EXPECT_TRUE(presenter_.Requests.empty()) << c.what;
    }
  }
}

// Seventeen white pawns: more pieces of a colour than the engine can hold.
constexpr const char* kSeventeenPawns = "k7/8/PPPPPPPP/PPPPPPPP/8/8/P7/7K w - - 0 1";

// A position the engine refuses is reported, and the game on the board stays.
TEST_F(GameFlow, APositionTheEngineRefusesKeepsThePreviousGame) {
  TChessForm& f = MakeForm();
  const std::string fen = PathOf("pawns.fen");
  WriteText(fen, std::string(kSeventeenPawns) + "\r\n");
  const std::string refused = Message(1009);
  ASSERT_NE(refused.find("16"), std::string::npos) << refused;
  for (int way = 0; way < 3; ++way) {
    for (const char* m : {"e2e4", "e7e5"}) ASSERT_TRUE(Play(m)) << m;
    TBoard before{};
    EngineGetBoard(before);
    presenter_.Requests.clear();
    if (way == 0) {
      f.EnterFENPosition(kSeventeenPawns);
    } else if (way == 1) {
      EXPECT_TRUE(f.LoadGame(fen));
    } else {
      f.SetGameMode(gsSetup);
      f.EnterFENPosition(kSeventeenPawns);
    }
    ASSERT_EQ(presenter_.Requests.size(), 1u) << way;
    EXPECT_EQ(presenter_.Requests[0].text, refused) << way;
    EXPECT_EQ(presenter_.Requests[0].type, settings::mtError) << way;
    TBoard after{};
    ASSERT_EQ(EngineGetBoard(after), 0) << way;
    EXPECT_TRUE(SameBoard(after, before)) << way;
    EXPECT_TRUE(SameBoard(f.Board, before)) << way;
    EXPECT_EQ(f.CurrentPly, 1) << way;
    EXPECT_EQ(f.LastPly, 2) << way;
    EXPECT_EQ(int(f.BoardPieces().size()), 32) << way;
    EXPECT_TRUE(f.GameName.empty()) << way;
    f.RestartGame(0);
    f.InitAndRedrawGame(nullptr, nullptr);
  }
}

// Where the previous game is gone already, a refused position leaves the standard start
// on the engine and the board, never a board the engine does not hold.
TEST_F(GameFlow, ARefusedPositionAfterARestartGivesTheStandardStart) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("d2d4"));
  f.RestartGame(0);
  TBoard pawns{};
  pawns.At(1, 8) = {ptKing, Black, 0, 0};
  pawns.At(8, 1) = {ptKing, White, 0, 0};
  for (int file = 1; file <= 8; ++file)
    for (int rank : {2, 3}) pawns.At(file, rank) = {ptPawn, White, 0, 0};
  pawns.At(1, 4) = {ptPawn, White, 0, 0};
  TPositionInfo info{};
  f.Board = pawns;
  f.InitAndRedrawGame(&f.Board, &info);
  ASSERT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_EQ(presenter_.Requests[0].text, Message(1009));
  TBoard engine{};
  ASSERT_EQ(EngineGetBoard(engine), 0);
  EXPECT_TRUE(SameBoard(engine, f.StandardBoard));
  EXPECT_TRUE(SameBoard(f.Board, f.StandardBoard));
  EXPECT_EQ(int(f.BoardPieces().size()), 32);
  EXPECT_EQ(f.CurrentPly, -1);
}

TEST_F(GameFlow, GotoMoveStaysWithinTheHistory) {
  TChessForm& f = MakeForm();
  for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6"}) ASSERT_TRUE(Play(m)) << m;
  EXPECT_EQ(f.CurrentPly, 3);
  EXPECT_EQ(f.LastPly, 4);
  // The argument counts plies made: 2 keeps e4 and e5, so the last index is 1. Values outside the
  // history are clamped, 100 to the 4 plies played and -7 to none.
  f.GotoMove(2, true);
  EXPECT_EQ(f.CurrentPly, 1);
  EXPECT_EQ(f.Board.At(7, 1).Piece, ptKnight); // the knight is back on g1
  f.GotoMove(100, false);
  EXPECT_EQ(f.CurrentPly, 3);
  EXPECT_EQ(f.Board.At(6, 3).Piece, ptKnight);
  f.GotoMove(-7, false);
  EXPECT_EQ(f.CurrentPly, -1);
  EXPECT_TRUE(SameBoard(f.Board, f.StandardBoard));
  f.GotoMove(f.LastPly, true);
  EXPECT_EQ(f.CurrentPly, 3);
  EXPECT_EQ(f.GameState, gsStopped);
  EXPECT_TRUE(presenter_.Requests.empty());
}

// A silent redo counts the captured piece for the side that lost it, as a shown one does.
TEST_F(GameFlow, ASilentRedoCountsTheCaptureForTheCapturedSide) {
  TChessForm& f = MakeForm();
  for (const char* m : {"e2e4", "d7d5", "e4d5", "g8f6"}) ASSERT_TRUE(Play(m)) << m;
  const auto capturedImages = [&f](int colour) {
    int n = 0;
    for (orv::TTransparentImage* image : f.TakenPieces())
      if ((image->tag() & 8) / 8 == colour && (image->tag() & 7) == ptPawn) ++n;
    return n;
  };
  ASSERT_EQ(capturedImages(Black), 1);
  for (int ply : {0, 3, 0, 4, 2, 3}) {
    f.GotoMove(ply, true);
    const int black = ply >= 3 ? 1 : 0;
    EXPECT_EQ(f.Taken.Count[Black][ptPawn], black) << "ply " << ply;
    EXPECT_EQ(f.Taken.Count[White][ptPawn], 0) << "ply " << ply;
    EXPECT_EQ(capturedImages(Black), black) << "ply " << ply;
    EXPECT_EQ(capturedImages(White), 0) << "ply " << ply;
  }
}

// Runs check at every turn of the event loop while it lives.
class EveryTurn {
public:
  explicit EveryTurn(std::function<void()> check) {
    QObject::connect(&timer_, &QTimer::timeout, std::move(check));
    timer_.start(0);
  }

private:
  QTimer timer_;
};

QPoint GridCell(TChessForm& f, int row, int column) {
  return f.DrawGrid->visualRect(f.DrawGrid->model()->index(row, column)).center();
}

// A replay started from the move list pauses between its moves; in the pauses neither the
// idle handler nor a command may run.
TEST_F(GameFlow, AReplayFromTheMoveListCannotBeInterrupted) {
  TChessForm& f = MakeForm();
  f.show();
  Settings.FastUndo = false;
  Settings.FastRedo = false;
  for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4"}) ASSERT_TRUE(Play(m)) << m;
  Flush();
  int turns = 0, idleFree = 0, commandsFree = 0;
  {
    EveryTurn watch([&] {
      ++turns;
      if (!f.Idle().Blocked()) ++idleFree;
      if (f.BusyCount == 0) ++commandsFree;
    });
    const QPoint start = GridCell(f, 0, 1);
    f.DrawGridMouseUp(start.x(), start.y());
  }
  EXPECT_EQ(f.CurrentPly, -1);
  EXPECT_GE(turns, 4); // a pause between every two of the five moves taken back
  EXPECT_EQ(idleFree, 0);
  EXPECT_EQ(commandsFree, 0);
  EXPECT_EQ(f.BusyCount, 0);
}

// Closing the window in a pause of a replay ends the replay there.
TEST_F(GameFlow, ClosingTheWindowStopsAReplay) {
  TChessForm& f = MakeForm();
  f.show();
  Settings.FastUndo = false;
  Settings.FastRedo = false;
  for (const char* m : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5"}) ASSERT_TRUE(Play(m)) << m;
  Flush();
  bool closed = false;
  {
    EveryTurn closer([&] {
      if (!closed) closed = f.close();
    });
    f.GotoMove(0, false);
  }
  EXPECT_TRUE(closed);
  EXPECT_EQ(f.CurrentPly, 4); // one move taken back, then the pause saw the window close
}

// With beeps for sounds, a check beeps the default beep and the end of the game the
// asterisk sound.
TEST_F(GameFlow, TheGameOverBeepIsTheAsteriskSound) {
  std::vector<platform::TBeep> beeps;
  const platform::TBeepSink previous = platform::SetBeepSink([&](platform::TBeep b) { beeps.push_back(b); });
  TChessForm& f = MakeForm();
  Settings.AudioType = 1;
  for (const char* m : {"e2e4", "f7f5", "d1h5"}) ASSERT_TRUE(Play(m)) << m;
  EXPECT_EQ(beeps, std::vector<platform::TBeep>{platform::TBeep::Default});
  beeps.clear();
  f.RestartGame(0);
  f.InitAndRedrawGame(nullptr, nullptr);
  for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) ASSERT_TRUE(Play(m)) << m;
  EXPECT_TRUE(f.GameOver);
  EXPECT_EQ(beeps, std::vector<platform::TBeep>{platform::TBeep::Asterisk});
  platform::SetBeepSink(previous);
}

TEST_F(GameFlow, UndoAndRedoAtTheEnds) {
  TChessForm& f = MakeForm();
  // False means there was no ply to take back or repeat, here in an empty game and below once the
  // single ply has been redone.
  EXPECT_FALSE(f.UndoMove());
  EXPECT_FALSE(f.RedoMove());
  ASSERT_TRUE(Play("d2d4"));
  EXPECT_TRUE(f.UndoMove());
  EXPECT_EQ(f.CurrentPly, -1);
  EXPECT_TRUE(f.RedoMove());
  EXPECT_EQ(f.CurrentPly, 0);
  EXPECT_EQ(f.Board.At(4, 4).Piece, ptPawn);
  EXPECT_FALSE(f.RedoMove());
}

TEST_F(GameFlow, ARefusedRedoIsReportedAndDisablesRedo) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  ASSERT_TRUE(f.UndoMove());
  // The recorded move no longer fits the engine's position.
  f.MoveHistory[0].Move.FromFile = 1;
  f.MoveHistory[0].Move.FromRank = 1;
  f.MoveHistory[0].Move.ToFile = 1;
  f.MoveHistory[0].Move.ToRank = 5;
  // The entry now says a1 to a5, where the pawn on a2 blocks the rook, so the engine refuses it.
  EXPECT_FALSE(f.RedoMove());
  ASSERT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_EQ(presenter_.Requests[0].type, settings::mtError);
  EXPECT_FALSE(f.Redo1->isEnabled());
  EXPECT_FALSE(f.RedoButton->isEnabled());
}

// Report tables: the history entry's status decides; a finished game shows its box.
TEST_F(GameFlow, ReportGameStateTable) {
  // Mate and stalemate leave an analysis running, but a resignation ends it too: over is true
  // there and the state becomes gsStopped. In these rows the box appears exactly when the game is
  // over, so a check or a mate found in analysis gives a message without a box.
  struct Case {
    const char* what;
    uint8_t status;
    TGameState state;
    bool over;
    int message; // 0: none
    bool box;
  } cases[] = {
      {"normal", msNormal, gsPlaying, false, 0, false},
      {"check", msCheck, gsPlaying, false, 2031, false},
      {"mate", msMate, gsPlaying, true, 2032, true},
      {"mate while analysing", msMate, gsAnalyse, false, 2032, false},
      {"stalemate while analysing", msStalemate, gsAnalyse, false, 2033, false},
      {"repetition", msRepetition, gsPlaying, true, 2036, true},
      {"resignation while analysing", msResign, gsAnalyse, true, 2034, true},
      {"agreed draw", msDrawAgreed, gsPlaying, true, 2038, true},
  };
  for (const Case& c : cases) {
    TChessForm& f = MakeForm();
    presenter_.Requests.clear();
    // One real move gives the history an entry and makes black the side to move. The status is
    // then overwritten, so no case has to play up to a mate or a repetition.
    ASSERT_TRUE(Play("e2e4"));
    f.PlayerMode = pmTwoPlayer;
    f.GameState = c.state;
    f.MoveHistory[0].Move.Status = c.status;
    f.ReportGameState(1);
    EXPECT_EQ(f.GameOver, c.over) << c.what;
    EXPECT_EQ(f.LastStatus, c.status) << c.what;
    EXPECT_EQ(f.LastStatusSide, Black) << c.what;
    if (c.message) {
      EXPECT_FALSE(f.StatusMessage.empty()) << c.what;
    } else {
      EXPECT_TRUE(f.StatusMessage.empty()) << c.what;
    }
    EXPECT_EQ(f.GameState, c.over ? gsStopped : c.state) << c.what;
    EXPECT_EQ(presenter_.Requests.size(), c.box ? 1u : 0u) << c.what;
    if (c.box) {
      EXPECT_EQ(presenter_.Requests[0].text, f.StatusMessage) << c.what;
    }
    // The memo holds the status line followed by the message, so the two fields must be in step
    // with it after a report.
    EXPECT_EQ(f.MessageMemo->toPlainText().toStdString(), f.StatusLine + f.StatusMessage) << c.what;
    if (c.status == msMate) {
      // White made the last ply and so wins by mate, also in the analysis row where GameOver stays
      // false.
      EXPECT_EQ(f.Winner, White) << c.what;
    }
    if (c.status == msResign) {
      EXPECT_EQ(f.Winner, Black) << c.what; // white made the ply and resigned
    }
  }
}

TEST_F(GameFlow, APeriodicReportOfAnUnchangedStatusOnlyRefreshesTheTime) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  f.MoveHistory[0].Move.Status = msCheck;
  // An argument of 0 marks a periodic report. This one still builds the message, because check is
  // a new status.
  f.ReportGameState(0);
  ASSERT_FALSE(f.StatusMessage.empty());
  // A marker text: it survives as long as no report rebuilds the message.
  f.StatusMessage = "kept";
  f.ReportGameState(0);
  EXPECT_EQ(f.StatusMessage, "kept");
  f.ReportGameState(1); // not periodic: reported again
  EXPECT_NE(f.StatusMessage, "kept");
  f.GameState = gsSetup;
  f.StatusMessage = "kept";
  f.ReportGameState(1); // nothing in set-up
  EXPECT_EQ(f.StatusMessage, "kept");
}

TEST_F(GameFlow, TheRunningClockIsCurrentWithTheDisplaysOff) {
  // Set up before the form, so that its clocks start from the fake time that the test moves with
  // advanceMs.
  platform::FakeClock clock(50'000);
  TChessForm& f = MakeForm();
  Settings.ShowAnalogue = false;
  Settings.ShowDigital = false;
  Settings.AllowThinkAhead = false;
  f.PlayerMode = pmTwoPlayer;
  f.ActivateGame();
  f.SetActiveTimer();
  ASSERT_EQ(f.ActiveClock, f.WhiteClockFace);
  clock.advanceMs(7000);
  // The periodic report has to bring the running clock up to date although neither display is on;
  // black's clock is not running and stays at 0.
  f.ReportGameState(0);
  EXPECT_GE(f.WhiteClockFace->fullTime(), 7000);
  EXPECT_EQ(f.BlackClockFace->fullTime(), 0);
}

TEST_F(GameFlow, FreezeAndAutoFreeze) {
  TChessForm& f = MakeForm();
  Settings.FreezeCoversBoard = true;
  f.PlayerMode = pmTwoPlayer;
  f.ActivateGame();
  // Selects the running clock. ActiveClock is null in a new form, and the checks below read from
  // it whether the freeze stops the time.
  f.SetActiveTimer();
  EXPECT_TRUE(f.Freeze1->isEnabled());
  f.DoAutoFreeze();
  EXPECT_TRUE(f.AutoFrozen);
  EXPECT_TRUE(f.Freeze1->isChecked());
  EXPECT_TRUE(f.FreezeButton->isChecked());
  // isHidden reads the panel's own flag, while isVisible would also depend on the form being on
  // screen.
  EXPECT_FALSE(f.FreezePanel->isHidden());
  EXPECT_FALSE(f.ActiveClock->running());
  f.UndoAutoFreeze();
  EXPECT_FALSE(f.AutoFrozen);
  EXPECT_FALSE(f.Freeze1->isChecked());
  EXPECT_TRUE(f.FreezePanel->isHidden());
  EXPECT_TRUE(f.ActiveClock->running());
  f.SetFreeze(); // by hand: no automatic freeze to lift
  f.UndoAutoFreeze();
  EXPECT_TRUE(f.Freeze1->isChecked());
  f.GameState = gsStopped;
  // The manual freeze is lifted first, so the stopped state alone keeps DoAutoFreeze from acting.
  f.ResetFreeze();
  f.DoAutoFreeze(); // only while playing
  EXPECT_FALSE(f.AutoFrozen);
}

} // namespace
