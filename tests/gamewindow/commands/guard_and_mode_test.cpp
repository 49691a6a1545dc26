// Every handler waits while another command holds the window; the dialogs freeze a
// running game; the mode items, the mode buttons and the game mode always agree.
#include "command_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <functional>

#include "gamewindow/dialogs/entry_dialogs.h"
#include "settings/help/help_window.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

using THandler = std::function<void(TChessForm&)>;

// One row of the busy test: the name appears in the trace of a failure, and the handler is called
// with the form.
struct Handler {
  const char* name;
  THandler handler;
};

// Member functions without arguments fit THandler directly, as the form becomes their object;
// GameHistory1Click and DropFiles need an argument and are wrapped in lambdas. A handler is
// covered by the busy test only if it has a row here.
const Handler kHandlers[] = {
    {"New1Click", &TChessForm::New1Click},
    {"Exit1Click", &TChessForm::Exit1Click},
    {"Reopen1Click", &TChessForm::Reopen1Click},
    {"Save1Click", &TChessForm::Save1Click},
    {"CopyGame1Click", &TChessForm::CopyGame1Click},
    {"PasteGame1Click", &TChessForm::PasteGame1Click},
    {"EnterPosition1Click", &TChessForm::EnterPosition1Click},
    {"PrintMoves1Click", &TChessForm::PrintMoves1Click},
    {"PrintBoard1Click", &TChessForm::PrintBoard1Click},
    {"PrintSetup1Click", &TChessForm::PrintSetup1Click},
    {"BoardSetup1Click", &TChessForm::BoardSetup1Click},
    {"Clear1Click", &TChessForm::Clear1Click},
    {"AutoPlay1Click", &TChessForm::AutoPlay1Click},
    {"PlayWhite1Click", &TChessForm::PlayWhite1Click},
    {"PlayBlack1Click", &TChessForm::PlayBlack1Click},
    {"TwoPlayer1Click", &TChessForm::TwoPlayer1Click},
    {"Analyse1Click", &TChessForm::Analyse1Click},
    {"Rotate1Click", &TChessForm::Rotate1Click},
    {"Variation1Click", &TChessForm::Variation1Click},
    {"Freeze1Click", &TChessForm::Freeze1Click},
    {"GameInfo1Click", &TChessForm::GameInfo1Click},
    {"Undo1Click", &TChessForm::Undo1Click},
    {"Redo1Click", &TChessForm::Redo1Click},
    {"Undo2Click", &TChessForm::Undo2Click},
    {"Redo2Click", &TChessForm::Redo2Click},
    {"UndoAll1Click", &TChessForm::UndoAll1Click},
    {"RedoAll1Click", &TChessForm::RedoAll1Click},
    {"Hint1Click", &TChessForm::Hint1Click},
    {"EnterMove1Click", &TChessForm::EnterMove1Click},
    {"ComputerMove1Click", &TChessForm::ComputerMove1Click},
    {"Stop1Click", &TChessForm::Stop1Click},
    {"Replay1Click", &TChessForm::Replay1Click},
    {"Resign1Click", &TChessForm::Resign1Click},
    {"OfferDraw1Click", &TChessForm::OfferDraw1Click},
    {"Comment1Click", &TChessForm::Comment1Click},
    {"HelpHelp1Click", &TChessForm::HelpHelp1Click},
    {"HelpUsing1Click", &TChessForm::HelpUsing1Click},
    {"HelpIndex1Click", &TChessForm::HelpIndex1Click},
    {"SearchHelpfor1Click", &TChessForm::SearchHelpfor1Click},
    {"BeginnersInfo1Click", &TChessForm::BeginnersInfo1Click},
    {"Rules1Click", &TChessForm::Rules1Click},
    {"VardelWebSite1Click", &TChessForm::VardelWebSite1Click},
    {"Open1Click", &TChessForm::Open1Click},
    {"SaveAs1Click", &TChessForm::SaveAs1Click},
    {"GameHistory1Click", [](TChessForm& f) { f.GameHistory1Click(1002); }},
    {"DropFiles", [](TChessForm& f) { f.DropFiles({f.RecentGames[2]}); }},
    {"Options1Click", &TChessForm::Options1Click},
    {"SetBoardState1Click", &TChessForm::SetBoardState1Click},
    {"Opening1Click", &TChessForm::Opening1Click},
    {"TipoftheDay1Click", &TChessForm::TipoftheDay1Click},
    {"About1Click", &TChessForm::About1Click},
    {"SpeakMove1Click", &TChessForm::SpeakMove1Click},
};

// What a handler could change, in a form that can be compared. The defaulted operator compares
// every member, so a field added here takes part in the comparison without further code.
struct Snapshot {
  TGameState state;
  TPlayerMode mode;
  int current, last;
  bool rotated, frozen, visible, showComment, engineIdle, helpOpen;
  QString clipboard;
  std::size_t boxes;
  int dialogs;
  bool operator==(const Snapshot&) const = default;
};

// Runs each handler while BusyCount is 1 and expects no effect at all. The preparation gives the
// handlers something to do, such as moves to undo and redo, a file name, a web address and a game
// to paste; otherwise a handler might do nothing for lack of material and the test would prove
// nothing.
TEST_F(CommandTest, EveryHandlerWaitsWhileTheWindowIsBusy) {
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5", "g1f3"});
  form.GotoMove(1, false); // one ply on the board, two to redo
  WriteText(PathOf("game.pgn"), "[Event \"x\"]\n\n1. e4 *\n");
  form.SetGameName(PathOf("game.pgn")); // a recent game too
  // No file of this name exists yet, so a save that got through would create it; the last check of
  // the test looks for it.
  form.SetGameName(PathOf("game.vrd"));
  settings::Settings.WebSite = "https://example.org/";
  // Comments start switched off and hidden, so that a handler that turns them on shows up in the
  // snapshot.
  settings::Settings.ShowComment = false;
  form.CommentMemo->hide();
  // This game differs from the one on the board, so pasting it would change the moves and copying
  // the board's game would change the clipboard.
  QApplication::clipboard()->setText(QStringLiteral("[Event \"x\"]\n\n1. d4 d5 *\n"));
  auto snap = [&] {
    return Snapshot{form.GameState, form.PlayerMode, form.CurrentPly, form.LastPly,
                    settings::Settings.Rotated, form.Freeze1->isChecked(), form.isVisible(),
                    settings::Settings.ShowComment, EngineStatus() == esIdle, helpview::OpenHelpWindow() != nullptr,
                    QApplication::clipboard()->text(), presenter_.Requests.size(), dialogs_};
  };
  // Must be in place before the first handler runs: a dialog that did open would otherwise block
  // the test instead of being counted.
  CountDialogs();
  const Snapshot before = snap();
  for (const Handler& h : kHandlers) {
    SCOPED_TRACE(h.name);
    form.BusyCount = 1;
    h.handler(form);
    // Work that a handler has queued for later runs here, while the window is still busy, so its
    // effects are caught as well.
    Flush();
    // A handler that turns back must leave the count as it found it, neither raised nor lowered.
    EXPECT_EQ(form.BusyCount, 1);
    EXPECT_TRUE(snap() == before);
  }
  form.BusyCount = 0;
  // The snapshot does not hold these effects outside the window, so their recorders are checked
  // once for all handlers together.
  EXPECT_EQ(starts_, 0);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(printPrompts_, 0);
  EXPECT_EQ(prompts_, 0);
  EXPECT_FALSE(std::filesystem::exists(PathOf("game.vrd")));
}

TEST_F(CommandTest, ADialogFreezesTheRunningGame) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  // Starts the clock of the side to move; without a running clock there would be nothing for the
  // dialog to stop.
  form.StartNextMove();
  ASSERT_EQ(form.GameState, gsPlaying);
  ASSERT_NE(form.ActiveClock, nullptr);
  ASSERT_TRUE(form.ActiveClock->running());
  // Both flags start with the values that would fail, so the test also fails if the prompt is
  // never called.
  bool frozenInside = false, clockInside = true;
  EntryPrompt() = [&](QWidget*, const TEntryRequest&, std::string&) {
    frozenInside = form.Freeze1->isChecked();
    clockInside = form.ActiveClock->running();
    // The entry is cancelled, so no move is played and the same clock has to go on afterwards.
    return false;
  };
  form.EnterMove1Click();
  EXPECT_TRUE(frozenInside);
  EXPECT_FALSE(clockInside);
  EXPECT_FALSE(form.Freeze1->isChecked());
  EXPECT_TRUE(form.ActiveClock->running());

  // The game-information dialog, run modally.
  frozenInside = false;
  clockInside = true;
  // Queued before the click, because GameInfo1Click returns only when its dialog has closed. The
  // timer fires inside the dialog's own event loop, reads the state there and closes the dialog,
  // which ends the wait.
  QTimer::singleShot(0, &form, [&] {
    frozenInside = form.Freeze1->isChecked();
    clockInside = form.ActiveClock->running();
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  form.GameInfo1Click();
  EXPECT_TRUE(frozenInside);
  EXPECT_FALSE(clockInside);
  EXPECT_TRUE(form.ActiveClock->running());
}

// Freezing works through the menu item and the button, which have to show the same state, and a
// press on the panel that appears over a frozen game ends it too. The clock is checked as well, so
// that ticks which agree but do nothing would not pass.
TEST_F(CommandTest, FreezeByMenuButtonAndPanel) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  form.StartNextMove();
  form.Freeze1->trigger();
  EXPECT_TRUE(form.Freeze1->isChecked());
  EXPECT_TRUE(form.FreezeButton->isChecked());
  EXPECT_FALSE(form.ActiveClock->running());
  form.FreezeButton->click();
  EXPECT_FALSE(form.Freeze1->isChecked());
  EXPECT_FALSE(form.FreezeButton->isChecked());
  EXPECT_TRUE(form.ActiveClock->running());
  form.FreezeButton->click();
  ASSERT_TRUE(form.FreezePanel->isVisible());
  Press(form.FreezePanel);
  EXPECT_FALSE(form.Freeze1->isChecked());
  EXPECT_TRUE(form.ActiveClock->running());
}

TEST_F(CommandTest, ModeButtonsItemsAndGameAlwaysAgree) {
  TChessForm& form = Open();
  // A depth of 1 keeps the computer's searches short in the modes where it has to move.
  settings::Settings.SearchDepth = 1;
  EXPECT_TRUE(ModesAgree());
  // Buttons, items and double-clicks in turn; choosing the current mode again keeps it.
  form.TwoPlayerButton->click();
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  EXPECT_TRUE(ModesAgree());
  // A click can flip the tick of a checkable button by itself, so choosing the current mode again
  // must leave the button ticked and not switch it off.
  form.TwoPlayerButton->click();
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  EXPECT_TRUE(ModesAgree());
  form.PlayBlack1->trigger();
  EXPECT_EQ(form.PlayerMode, pmPlayBlack);
  EXPECT_TRUE(ModesAgree());
  form.PlayWhiteButton->click();
  EXPECT_EQ(form.PlayerMode, pmPlayWhite);
  EXPECT_TRUE(ModesAgree());
  form.AutoPlayButton->click();
  EXPECT_EQ(form.PlayerMode, pmAutoPlay);
  EXPECT_TRUE(ModesAgree());
  form.Stop1Click();
  EXPECT_TRUE(ModesAgree());
  form.AnalyseButton->click();
  EXPECT_EQ(form.GameState, gsAnalyse);
  EXPECT_TRUE(ModesAgree());
  form.Stop1Click();
  EXPECT_NE(form.GameState, gsAnalyse);
  EXPECT_TRUE(ModesAgree());
  // A refused choice (the game is over) leaves the buttons showing the game.
  form.Resign1Click();
  ASSERT_TRUE(form.GameOver);
  // The click may tick the button although the game does not start, so the handler has to set the
  // controls back from the game's state.
  form.AutoPlayButton->click();
  EXPECT_TRUE(ModesAgree());
}

TEST_F(CommandTest, StopDuringAutoPlayGivesTheHumanTheSideNotMoving) {
  TChessForm& form = Open();
  // No opening library and a great depth keep the engine thinking, so that Stop meets it in the
  // middle of a search and not after a quick move.
  settings::Settings.UseOpeningLib = false;
  settings::Settings.SearchDepth = 23;
  form.AutoPlay1Click();
  ASSERT_EQ(EngineStatus(), esThinking);
  ASSERT_EQ(form.SideToMove(), 0);
  form.Stop1Click();
  // White is on the move and the computer still has to finish it, so the human gets black.
  EXPECT_EQ(form.PlayerMode, pmPlayBlack);
  // Stop is off as soon as it has been used, though the move it cut short is still to come.
  EXPECT_FALSE(form.Stop1->isEnabled());
  EXPECT_FALSE(form.StopButton->isEnabled());
  // The computer finishes white's move with what it has, and black is the human's.
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly == 0; }, 2000));
  // Further idle passes give the computer the chance to answer for black as well; the ply must
  // stay at 0.
  for (int i = 0; i < 20; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, 0);
  EXPECT_NE(EngineStatus(), esThinking);
  EXPECT_FALSE(form.ComputersTurn());
  EXPECT_TRUE(ModesAgree());
}

// The computer takes the side to move and the human the other one. From the usual start that is
// white at ply 0, so the mode becomes pmPlayBlack. In the FEN position black is to move, so the
// first ply is 1 and the mode becomes pmPlayWhite.
TEST_F(CommandTest, ComputerMoveFromAStoppedGameTakesTheSideThatMovesFirst) {
  struct Case {
    const char* fen;
    int firstPly;
    TPlayerMode mode;
  } const cases[] = {
      {"", 0, pmPlayBlack},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 1, pmPlayWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    TChessForm& form = Open();
    settings::Settings.SearchDepth = 1;
    if (*c.fen) {
      form.RestartGame(0);
      form.EnterFENPosition(c.fen);
    }
    ASSERT_EQ(form.GameState, gsStopped);
    ASSERT_EQ(form.FirstPly, c.firstPly);
    form.ComputerMove1Click();
    EXPECT_EQ(form.PlayerMode, c.mode);
    // The computer's move is the first of the game, so it lands on firstPly itself: 0 in the first
    // case and 1 in the second.
    EXPECT_TRUE(IdleUntil([&] { return form.CurrentPly == c.firstPly; }, 5000));
    EXPECT_FALSE(form.ComputersTurn());
  }
}

TEST_F(CommandTest, ComputerMoveInTwoPlayerModeKeepsTheMode) {
  // The empty list starts a game of two players without any move, so the computer's move becomes
  // ply 0.
  TChessForm& form = TwoPlayerGame({});
  settings::Settings.SearchDepth = 1;
  form.ComputerMove1Click();
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  EXPECT_TRUE(IdleUntil([&] { return form.CurrentPly == 0; }, 5000));
  for (int i = 0; i < 20; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, 0); // the computer moved once, as asked
}

} // namespace

namespace {

TEST_F(CommandTest, StopEndsTheAnalysisWithoutAMove) {
  TChessForm& form = TwoPlayerGame({"e2e4"});
  settings::Settings.UseOpeningLib = false;
  form.Analyse1Click();
  ASSERT_EQ(form.GameState, gsAnalyse);
  // The engine starts its search from the idle work, so a few passes are needed before it can be
  // found thinking.
  for (int i = 0; i < 5; ++i) form.Idle().RunOnce();
  ASSERT_EQ(EngineStatus(), esThinking);
  form.StopButton->click();
  // The game returns to the state and mode it had before the analysis, and is not left stopped.
  EXPECT_EQ(form.GameState, gsPlaying);
  EXPECT_EQ(form.PlayerMode, pmTwoPlayer);
  EXPECT_NE(EngineStatus(), esThinking);
  // Many passes, so that a move left over from the search would have time to be played. Ply 0 is
  // the e2e4 from the start of the test.
  for (int i = 0; i < 200; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, 0); // nobody's move was played by the analysis
  EXPECT_TRUE(ModesAgree());
}

TEST_F(CommandTest, ARefusedRotationLeavesItemAndButtonShowingTheBoard) {
  TChessForm& form = Open();
  const bool rotated = settings::Settings.Rotated;
  // With the window busy both handlers turn back, but the click and the trigger may already have
  // flipped the ticks. They must be set back to what the board shows, or the next click would
  // start from a wrong state.
  form.BusyCount = 1;
  form.RotateButton->click();
  form.Rotate1->trigger();
  form.BusyCount = 0;
  EXPECT_EQ(settings::Settings.Rotated, rotated);
  EXPECT_EQ(form.Rotate1->isChecked(), rotated);
  EXPECT_EQ(form.RotateButton->isChecked(), rotated);
  // The same click with the window free does rotate the board, which shows that the refusal came
  // from BusyCount alone.
  form.RotateButton->click();
  EXPECT_NE(settings::Settings.Rotated, rotated);
  EXPECT_EQ(form.Rotate1->isChecked(), settings::Settings.Rotated);
  EXPECT_EQ(form.RotateButton->isChecked(), settings::Settings.Rotated);
}

} // namespace

namespace {

TEST_F(CommandTest, StopStaysAvailableBetweenTheMovesOfAutoPlay) {
  TChessForm& form = Open();
  settings::Settings.SearchDepth = 1;
  settings::Settings.MoveSpeed = 4;
  int samples = 0, enabled = 0;
  // Stands in for the wait between the steps of a moving piece: it does not wait, but looks at
  // both Stop controls at that moment. Each sample adds 1 only if both are enabled, so equal
  // totals mean that they were enabled at every step.
  form.AnimationDelay = [&](std::int32_t) {
    ++samples;
    enabled += form.StopButton->isEnabled() && form.Stop1->isEnabled();
  };
  form.AutoPlay1Click();
  // Ply 1 means that the computer has moved for both sides, so the samples also cover the change
  // from one move to the next.
  ASSERT_TRUE(IdleUntil([&] { return form.CurrentPly >= 1; }, 5000));
  ASSERT_GT(samples, 0);
  EXPECT_EQ(enabled, samples); // while the computer's move is shown
  // Stopped between two moves, the next one is the human's.
  form.Stop1Click();
  ASSERT_TRUE(IdleUntil([&] { return EngineStatus() != esThinking; }, 5000));
  // Read only after the engine has stopped thinking, since the interrupted move may still be
  // played after Stop. From then on the ply must not change, because the next move is the human's.
  const int ply = form.CurrentPly;
  for (int i = 0; i < 50; ++i) form.Idle().RunOnce();
  EXPECT_EQ(form.CurrentPly, ply);
  EXPECT_FALSE(form.ComputersTurn());
}

} // namespace
