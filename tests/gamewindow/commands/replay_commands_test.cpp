// Every kind of replay against every command pressed in one of its pauses, and a move
// made on the board: the replay ends with all its plies, and the command waits or is
// refused; closing the window ends the replay at the move it has reached.
#include "command_fixture.h"

#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "game/core/eco_table.h"
#include "gamewindow/core/window_rules.h"
#include "gamewindow/dialogs/openings_dlg.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

// The Ruy Lopez, the opening line played in every replay.
const std::vector<std::string> kLine = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"};
constexpr const char* kLineGame = "[Event \"Line\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *\n";

enum class Replay { OpeningLine, VisibleLoad, RedoAll, MoveList };
using Command = CommandTest::Command;

const struct {
  Replay replay;
  const char* name;
} kReplays[] = {{Replay::OpeningLine, "opening line"},
                {Replay::VisibleLoad, "visible load"},
                {Replay::RedoAll, "Redo All"},
                {Replay::MoveList, "a click in the move list"}};

const struct {
  Command command;
  const char* name;
} kCommands[] = {{Command::New, "New"},           {Command::Open, "Open"},
                 {Command::Recent, "recent game"}, {Command::Paste, "Paste"},
                 {Command::Options, "Options"},    {Command::BoardState, "Board State"},
                 {Command::Opening, "Opening"},    {Command::GameInfo, "Game Information"},
                 {Command::SetUp, "Set-up"},       {Command::Move, "a move dragged on the board"},
                 {Command::Close, "close"}};

// Readies the window for the replay and returns what starts it.
std::function<void()> ReadyReplay(TChessForm& form, Replay replay, const std::string& lineFile,
                                  const std::function<bool(const std::string&)>& play) {
  Settings.FastRedo = false;
  Settings.FastUndo = false;
  Settings.OpenToEnd = true;
  Settings.FastOpen = false;
  switch (replay) {
  case Replay::OpeningLine: {
    TOpeningsDlg& dialog = OpeningsDlg(form);
    int row = -1;
    for (int r = 0; r < dialog.List.Count() && row < 0; ++r) {
      const game::TEcoFields f = game::SplitEcoLine(dialog.List.Lines()[std::size_t(dialog.List.LineOfRow(r))]);
      if (f.Code == "C60" && f.Name == "Ruy Lopez") row = r;
    }
    EXPECT_GE(row, 0);
    return [&form, &dialog, row] {
      dialog.SelectRow(row);
      QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
      form.Opening1Click();
    };
  }
  case Replay::VisibleLoad:
    return [&form, lineFile] {
      form.SetGameName(lineFile);
      form.Reopen1Click();
    };
  case Replay::RedoAll:
  case Replay::MoveList:
    form.TwoPlayer1Click();
    for (const std::string& m : kLine) EXPECT_TRUE(play(m)) << m;
    form.GotoMove(form.FirstPly, true);
    if (replay == Replay::RedoAll) return [&form] { form.RedoAll1Click(); };
    return [&form] {
      form.ResetMoveGrid();
      // The cell after black's third move: the position after the whole line.
      const QPoint cell = form.DrawGrid->visualRect(form.DrawGrid->model()->index(2, 2)).center();
      form.DrawGridMouseUp(cell.x(), cell.y());
    };
  }
  return {};
}

TEST_F(CommandTest, ACommandGivenInAPauseOfAReplayWaitsForIt) {
  for (const auto& r : kReplays)
    for (const auto& c : kCommands) {
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      TChessForm& form = OpenWithOtherGame();
      WriteText(PathOf("line.pgn"), kLineGame);
      const std::function<void()> replay =
          ReadyReplay(form, r.replay, PathOf("line.pgn"), [this](const std::string& m) { return Play(m); });
      Flush();
      presenter_.Requests.clear();
      dialogs_ = 0;
      // The command is given in the pause after the first move of the replay.
      bool running = false;
      PressWhen(c.command, [&] { return running && form.CurrentPly == form.FirstPly; });
      running = true;
      replay();
      running = false;
      Flush();

      ASSERT_TRUE(pressed_);
      EXPECT_EQ(form.FirstPly, 0);
      EXPECT_EQ(dialogs_, 0);
      const bool loads = r.replay == Replay::OpeningLine || r.replay == Replay::VisibleLoad;
      if (c.command == Command::Close) {
        // The replay ends after its first move; a load keeps the moves read so far.
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.CurrentPly, 0);
        EXPECT_EQ(form.LastPly, loads ? 1 : int(kLine.size()));
        for (const auto& box : presenter_.Requests) EXPECT_EQ(box.text, Message(kMsgCloseModified));
        EXPECT_EQ(form.BusyCount, 1);
      } else {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.CurrentPly, int(kLine.size()) - 1);
        EXPECT_EQ(form.LastPly, int(kLine.size()));
        EXPECT_EQ(form.Board.At(2, 5).Piece, 4); // the bishop on b5
        EXPECT_EQ(presenter_.Requests.size(), 0u);
        for (const auto& box : presenter_.Requests) ADD_FAILURE() << box.text;
        EXPECT_EQ(form.GameName, r.replay == Replay::VisibleLoad ? PathOf("line.pgn") : "");
        EXPECT_EQ(form.BusyCount, 0);
      }
    }
}

// The hint is shown for a moment and taken back: a command pressed meanwhile would be
// undone with it, or the hint's record put back into the command's game.
TEST_F(CommandTest, ACommandGivenWhileAHintIsShownWaitsForIt) {
  for (const auto& c : kCommands) {
    if (c.command == Command::Close) continue;
    SCOPED_TRACE(c.name);
    TChessForm& form = OpenWithOtherGame();
    Settings.SearchDepth = 1;
    form.TwoPlayer1Click();
    for (const char* m : {"e2e4", "e7e5"}) ASSERT_TRUE(Play(m));
    form.PlayWhite1Click();
    ASSERT_FALSE(form.ComputersTurn());
    Flush();
    presenter_.Requests.clear();
    dialogs_ = 0;
    PressWhen(c.command, [&] { return form.ShowingHint; });
    form.Hint1Click();
    EXPECT_TRUE(IdleUntil([&] { return form.GameState == gsPlaying && !form.ShowingHint; }, 5000));
    Flush();

    ASSERT_TRUE(pressed_);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(presenter_.Requests.size(), 0u);
    EXPECT_EQ(form.FirstPly, 0);
    EXPECT_EQ(form.CurrentPly, 1);
    EXPECT_EQ(form.LastPly, 2);
    EXPECT_EQ(form.PlayerMode, pmPlayWhite);
    EXPECT_EQ(form.BusyCount, 0);
  }
}

// With sound on, the window shows a move before its sound by handling the messages
// waiting; a command among them would run in the middle of the move's acceptance.
TEST_F(CommandTest, ACommandGivenWhileAMoveIsReportedWaitsForIt) {
  for (const auto& c : kCommands) {
    if (c.command == Command::Close || c.command == Command::Move) continue;
    SCOPED_TRACE(c.name);
    TChessForm& form = OpenWithOtherGame();
    form.TwoPlayer1Click();
    ASSERT_TRUE(Play("e2e4"));
    Settings.AudioType = 1;
    Flush();
    presenter_.Requests.clear();
    dialogs_ = 0;
    PressWhen(c.command, [] { return true; });
    EXPECT_TRUE(form.EnterMove("e7e5"));
    Settings.AudioType = 0;
    Flush();

    ASSERT_TRUE(pressed_);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(presenter_.Requests.size(), 0u);
    EXPECT_EQ(form.CurrentPly, 1);
    EXPECT_EQ(form.LastPly, 2);
    EXPECT_EQ(form.BusyCount, 0);
  }
}

} // namespace

