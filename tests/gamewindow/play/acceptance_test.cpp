/*
 * Plays whole games through the form by typed moves and checks that the form, its panels and the
 * engine agree. Most tests start from a two-player game, enter moves, step through the record with
 * GotoMove and then compare boards, plies or comments. GotoMove takes the ply to be played next,
 * so CurrentPly ends one lower and 0 leads back to the start at -1. Hints and computer moves
 * advance in idle steps, so a test must wait for them before it checks. Message boxes go to the
 * fixture's presenter, which records the requests.
 */
#include "play_fixture.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

class AcceptanceTest : public PlayTest {
protected:
  // With two players the tests enter both sides' moves themselves, and no computer reply comes
  // between them.
  TChessForm& TwoPlayers() {
    TChessForm& form = Open();
    form.StartupGame();
    form.PlayerMode = pmTwoPlayer;
    return form;
  }
  bool Enter(const std::string& text) { return Form().EnterMove(text); }
  // Compares all 64 squares both ways: a square empty in the engine must have no piece on the
  // form, and an occupied one must have the same type and colour. A failing ASSERT ends only this
  // helper, not the calling test.
  void ExpectBoardMatchesEngine() {
    TBoard engine{};
    EngineGetBoard(engine);
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank) {
        const TBoardCell& cell = engine.At(file, rank);
        const int index = Form().LocatePieceAt(MakeSquare(file, rank));
        if (cell.Piece == 0) {
          EXPECT_LT(index, 0) << file << rank;
        } else {
          ASSERT_GE(index, 0) << file << rank;
          // The low three bits of a tag are the piece type and the next bit the colour: 12 is 8 +
          // 4, a black bishop.
          const int tag = TagOfPiece(index);
          EXPECT_EQ(tag & 7, cell.Piece) << file << rank;
          EXPECT_EQ((tag & 8) / 8, cell.Colour) << file << rank;
        }
      }
  }
  // The cast is unchecked, so the index must belong to a piece found on the board.
  int TagOfPiece(int index) { return static_cast<orv::TGraphicControl*>(Form().BoardControl(index))->tag(); }
};

struct UndoCase {
  const char* name;
  std::vector<const char*> moves;
};

// The last move of each line changes more than a plain move does: a pawn vanishes beside the
// target square, the rook moves too, or a pawn becomes a queen while taking a knight.
const UndoCase kUndoCases[] = {
    {"en passant", {"e4", "a6", "e5", "d5", "exd6"}},
    {"castling", {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "O-O"}},
    {"promotion with capture", {"h4", "g5", "hxg5", "h6", "gxh6", "Nf6", "h7", "Ng8", "hxg8=Q"}},
};

TEST_F(AcceptanceTest, UndoRestoresTheBoardAndTheEngine) {
  for (const UndoCase& c : kUndoCases) {
    TChessForm& form = TwoPlayers();
    TBoard before{};
    std::vector<TBoard> boards;
    for (const char* m : c.moves) {
      EngineGetBoard(before);
      // Saved before each move, so the last entry is the position that one step back must restore.
      boards.push_back(before);
      ASSERT_TRUE(Enter(m)) << c.name << " " << m;
    }
    ExpectBoardMatchesEngine();
    // CurrentPly is the move just played; naming it as the next ply takes back that one move.
    // After the five en passant plies this is GotoMove(4).
    form.GotoMove(form.CurrentPly, false);
    TBoard after{};
    EngineGetBoard(after);
    EXPECT_TRUE(SameBoard(after, boards.back())) << c.name;
    ExpectBoardMatchesEngine();
    // Stepping back keeps the undone move in the record for a redo.
    EXPECT_EQ(form.LastPly, int(c.moves.size())) << c.name;
  }
}

TEST_F(AcceptanceTest, RedoingTheSameMoveKeepsTheRecord) {
  TChessForm& form = TwoPlayers();
  ASSERT_TRUE(Enter("e4"));
  ASSERT_TRUE(Enter("e5"));
  form.GotoMove(0, false);
  // Cleared here so that the checks below see only what the next two entries do.
  form.Modified = false;
  ASSERT_EQ(form.CurrentPly, -1);
  // Equal to the recorded ply 0, so it counts as a redo and e5 stays listed after it.
  ASSERT_TRUE(Enter("e4"));
  EXPECT_FALSE(form.Modified);
  EXPECT_EQ(form.LastPly, 2);
  // Differs from the recorded e5 and replaces it at ply 1, so the length is still 2 but the game
  // is now modified.
  ASSERT_TRUE(Enter("c5"));
  EXPECT_TRUE(form.Modified);
  EXPECT_EQ(form.LastPly, 2);
}

TEST_F(AcceptanceTest, HintLeavesTheHistoryAlone) {
  TChessForm& form = TwoPlayers();
  settings::Settings.SearchDepth = 1;
  ASSERT_TRUE(Enter("e4"));
  ASSERT_TRUE(Enter("e5"));
  form.GotoMove(1, false); // e5 is a redo entry now
  form.Modified = false;
  ASSERT_EQ(form.CurrentPly, 0);
  TBoard before{};
  EngineGetBoard(before);
  // The mode is set before the search starts, so that its result is shown as a hint and not
  // played.
  form.SetGameMode(gsHint);
  form.StartComputerMove();
  EXPECT_EQ(form.LastBudget, 9);
  ASSERT_TRUE(IdleUntil([&] { return form.GameState != gsHint; }));
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_EQ(form.LastPly, 2);
  EXPECT_FALSE(form.Modified);
  TBoard after{};
  EngineGetBoard(after);
  EXPECT_TRUE(SameBoard(before, after));
  ExpectBoardMatchesEngine();
}

// After a hint the move list shows what it showed before: the start of a new game, or
// a game stepped back with its redo moves still listed.
TEST_F(AcceptanceTest, HintLeavesTheMoveListAsItWas) {
  struct Case {
    std::vector<std::string> moves;
    int backTo;
  };
  // An empty move list stands for a fresh game; the other two cases have one and two redo moves
  // waiting.
  const Case cases[] = {{{}, -1}, {{"b3", "e5"}, 0}, {{"b3", "e5"}, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moves.size() << " moves, back to " << c.backTo);
    TChessForm& form = c.moves.empty() ? Open() : TwoPlayers();
    settings::Settings.SearchDepth = 1;
    for (const std::string& m : c.moves) ASSERT_TRUE(Enter(m));
    // backTo is the wanted CurrentPly, hence the + 1 for GotoMove.
    if (form.CurrentPly != c.backTo) form.GotoMove(c.backTo + 1, false);
    ASSERT_EQ(form.CurrentPly, c.backTo);
    const std::int16_t last = form.LastPly;
    // Pending layout and paint events are handled first; otherwise the two pictures could differ
    // for reasons unrelated to the hint.
    Flush();
    const QImage before = form.DrawGrid->viewport()->grab().toImage();
    const int rows = form.DrawGrid->rowCount();
    form.Hint1Click();
    // The search may have ended while the hint is still being shown, so both conditions must hold
    // before the grid is compared.
    ASSERT_TRUE(IdleUntil([&] { return form.GameState != gsHint && !form.ShowingHint; }));
    Flush();
    EXPECT_EQ(form.CurrentPly, c.backTo);
    EXPECT_EQ(form.LastPly, last);
    EXPECT_EQ(form.DrawGrid->rowCount(), rows);
    EXPECT_EQ(form.DrawGrid->viewport()->grab().toImage(), before);
  }
}

TEST_F(AcceptanceTest, ResignAndDrawWords) {
  TChessForm& form = TwoPlayers();
  ASSERT_TRUE(Enter("e4"));
  ASSERT_TRUE(Enter("resign"));
  EXPECT_TRUE(form.GameOver);
  TMoveRecord last{};
  // A resignation is kept as the status of the move record at CurrentPly.
  form.GetPlyMove(form.CurrentPly, last);
  EXPECT_EQ(last.Status, msResign);
}

TEST_F(AcceptanceTest, RefusedTextsShowTheirMessages) {
  TwoPlayers();
  EXPECT_FALSE(Enter("Ke3"));
  EXPECT_FALSE(Enter("zz9"));
  ASSERT_EQ(presenter_.Requests.size(), 2u);
  // A text of blanks is not treated as a refused move.
  EXPECT_TRUE(Enter("   "));
}

TEST_F(AcceptanceTest, InitialCommentAndPlyComments) {
  TChessForm& form = TwoPlayers();
  form.AddToComment("Before");
  form.AddToComment("the game");
  ASSERT_TRUE(Enter("e4"));
  // Comments added before the first move belong to the game, and two additions are joined by one
  // space.
  EXPECT_EQ(form.MoveHistory.InitialComment, "Before the game");
  form.AddToComment("good");
  ASSERT_TRUE(Enter("e5"));
  EXPECT_EQ(*form.PlyComment(0), "good");
  form.GotoMove(1, false);
  EXPECT_EQ(form.CommentMemo->toPlainText().toStdString(), "good");
}

// The comment panel follows the ply shown: visible with the ply's comment when comments
// are shown, hidden for a ply without one and whenever comments are not shown.
TEST_F(AcceptanceTest, TheCommentPanelFollowsThePly) {
  TChessForm& form = TwoPlayers();
  settings::Settings.ShowComment = true;
  // Lays the form out again under the new setting; the check below makes sure the panel that holds
  // the comment has room.
  form.ResizeForm();
  ASSERT_FALSE(form.WorkingPanel->isHidden());
  form.FocusGrid();
  EXPECT_TRUE(form.CommentMemo->isHidden());
  ASSERT_TRUE(Enter("e4"));
  form.AddToComment("good");
  ASSERT_TRUE(Enter("e5"));
  ASSERT_TRUE(Enter("Nf3"));
  // The cases run in order on one form, so each also tests the change from the state before it.
  struct Case {
    int ply; // the next ply, as GotoMove takes it
    bool showComment;
    bool shown;
  } cases[] = {{1, true, true}, {2, true, false}, {1, true, true}, {0, true, false},
               {1, false, false}, {3, false, false}, {1, true, true}};
  for (const Case& c : cases) {
    settings::Settings.ShowComment = c.showComment;
    form.GotoMove(c.ply, false);
    EXPECT_EQ(!form.CommentMemo->isHidden(), c.shown) << c.ply << " " << c.showComment;
    // The memo's text follows the ply even while comments are switched off: the case {1, false,
    // false} expects "good" in a hidden memo.
    EXPECT_EQ(form.CommentMemo->toPlainText().toStdString(), c.ply == 1 ? "good" : "") << c.ply;
  }
  EXPECT_TRUE(presenter_.Requests.empty());
}

// The computer's search hides the comment to show its working; the comment of a ply
// comes back when the ply is shown again.
TEST_F(AcceptanceTest, ACommentShowsAgainAfterTheComputerMoved) {
  TChessForm& form = TwoPlayers();
  settings::Settings.ShowComment = true;
  settings::Settings.ShowWorking = true;
  settings::Settings.SearchDepth = 1;
  form.ResizeForm();
  form.AddToComment("opening");
  ASSERT_TRUE(Enter("e4"));
  form.AddToComment("a pawn to the centre");
  form.ShowCommentMemo();
  EXPECT_FALSE(form.CommentMemo->isHidden());
  form.StartComputerMove();
  // The memo is hidden as soon as the search starts, before any idle step has run.
  EXPECT_TRUE(form.CommentMemo->isHidden());
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 1; }));
  form.GotoMove(1, false);
  EXPECT_FALSE(form.CommentMemo->isHidden());
  EXPECT_EQ(form.CommentMemo->toPlainText().toStdString(), "a pawn to the centre");
  // Back at the start the memo shows the game's initial comment, as no ply is current.
  form.GotoMove(0, false);
  EXPECT_FALSE(form.CommentMemo->isHidden());
  EXPECT_EQ(form.CommentMemo->toPlainText().toStdString(), "opening");
}

// The comment box bears the comment caption; Cancel during a replay goes on quietly.
TEST_F(AcceptanceTest, TheCommentBoxHasItsCaption) {
  TChessForm& form = TwoPlayers();
  form.AddToComment("a quiet move");
  for (bool replaying : {false, true}) {
    presenter_.Requests.clear();
    if (replaying) {
      form.GameState = gsReplay;
      presenter_.Answers = {settings::mrCancel};
    }
    form.CommentMessageBox(replaying);
    ASSERT_EQ(presenter_.Requests.size(), 1u);
    EXPECT_EQ(presenter_.Requests[0].caption, Message(2021));
    EXPECT_EQ(presenter_.Requests[0].text, "a quiet move");
    EXPECT_EQ(presenter_.Requests[0].type, settings::mtInformation);
    EXPECT_EQ(presenter_.Requests[0].buttons.size(), replaying ? 2u : 1u);
  }
  // The last pass answered Cancel in the replay state, which turned it into the quiet replay.
  EXPECT_EQ(form.GameState, gsQuietReplay);
}

} // namespace
