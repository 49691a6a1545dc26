// Every kind of replay against every command pressed in one of its pauses, and a move
// made on the board: the replay ends with all its plies, and the command waits or is
// refused; closing the window ends the replay at the move it has reached.
#include "command_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "game/core/eco_table.h"
#include "game/files/recent_games.h"
#include "gamewindow/core/window_rules.h"
#include "gamewindow/dialogs/openings_dlg.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;
using settings::Settings;

namespace {

// The Ruy Lopez, the opening line played in every replay.
const std::vector<std::string> kLine = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"};
constexpr const char* kLineGame = "[Event \"Line\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 *\n";
constexpr const char* kOtherGame = "[Event \"Other\"]\n\n1. d4 d5 2. c4 *\n";

enum class Replay { OpeningLine, VisibleLoad, RedoAll, MoveList };
enum class Command { New, Open, Recent, Paste, Options, BoardState, Opening, GameInfo, SetUp, Move, Close };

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

class ReplayCommandTest : public CommandTest {
protected:
  // A window with a recent game and a game on the clipboard, for the commands to take.
  TChessForm& OpenWithGames() {
    TChessForm& form = Open();
    Settings.FastRedo = false;
    Settings.FastUndo = false;
    Settings.OpenToEnd = true;
    Settings.FastOpen = false;
    WriteText(PathOf("line.pgn"), kLineGame);
    WriteText(PathOf("other.pgn"), kOtherGame);
    form.SetGameName(PathOf("other.pgn")); // a recent game
    form.SetGameName("");
    QApplication::clipboard()->setText(QString::fromLatin1(kOtherGame));
    return form;
  }

  // Readies the window for the replay and returns what starts it.
  std::function<void()> Prepare(Replay replay) {
    TChessForm& form = OpenWithGames();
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
      return [&form, this] {
        form.SetGameName(PathOf("line.pgn"));
        form.Reopen1Click();
      };
    case Replay::RedoAll:
    case Replay::MoveList:
      form.TwoPlayer1Click();
      for (const std::string& m : kLine) EXPECT_TRUE(Play(m)) << m;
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

  void PressCommand(Command command) {
    TChessForm& form = Form();
    switch (command) {
    case Command::New: form.New1Click(); break;
    case Command::Open: form.Open1Click(); break;
    case Command::Recent:
      for (int i = 1; i <= game::kRecentGameCount; ++i)
        if (form.RecentGames[std::size_t(i)] == PathOf("other.pgn")) form.GameHistory1Click(game::kRecentGameTag + i);
      break;
    case Command::Paste: form.PasteGame1Click(); break;
    case Command::Options: form.Options1Click(); break;
    case Command::BoardState: form.SetBoardState1Click(); break;
    case Command::Opening: form.Opening1Click(); break;
    case Command::GameInfo: form.GameInfo1Click(); break;
    case Command::SetUp: form.BoardSetup1Click(); break;
    case Command::Move: Drag("d7", "d5"); break; // black's answer to the replay's first move
    case Command::Close: form.close(); break;
    }
  }
};

TEST_F(ReplayCommandTest, ACommandPressedInAPauseOfAReplayWaitsForIt) {
  for (const auto& r : kReplays)
    for (const auto& c : kCommands) {
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      const std::function<void()> replay = Prepare(r.replay);
      TChessForm& form = Form();
      Flush();
      presenter_.Requests.clear();
      dialogs_ = 0;
      // The command is pressed in the pause after the first move of the replay.
      bool running = false;
      int pressedAt = -2;
      QTimer press;
      QObject::connect(&press, &QTimer::timeout, [&] {
        if (!running || pressedAt != -2 || form.CurrentPly != form.FirstPly) return;
        pressedAt = form.CurrentPly;
        CountDialogs();
        PressCommand(c.command);
      });
      press.start(0);
      running = true;
      replay();
      running = false;
      press.stop();
      Flush();

      ASSERT_EQ(pressedAt, 0);
      EXPECT_EQ(form.FirstPly, 0);
      EXPECT_EQ(dialogs_, 0);
      const bool loads = r.replay == Replay::OpeningLine || r.replay == Replay::VisibleLoad;
      if (c.command == Command::Close) {
        // The replay ends where it was; a load keeps the moves read so far.
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.CurrentPly, pressedAt);
        EXPECT_EQ(form.LastPly, loads ? pressedAt + 1 : int(kLine.size()));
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
TEST_F(ReplayCommandTest, ACommandPressedWhileAHintIsShownWaitsForIt) {
  for (const auto& c : kCommands) {
    if (c.command == Command::Close) continue;
    SCOPED_TRACE(c.name);
    TChessForm& form = OpenWithGames();
    Settings.SearchDepth = 1;
    form.TwoPlayer1Click();
    for (const char* m : {"e2e4", "e7e5"}) ASSERT_TRUE(Play(m));
    form.PlayWhite1Click();
    ASSERT_FALSE(form.ComputersTurn());
    Flush();
    presenter_.Requests.clear();
    dialogs_ = 0;
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (pressed || !form.ShowingHint) return;
      pressed = true;
      CountDialogs();
      PressCommand(c.command);
    });
    press.start(0);
    form.Hint1Click();
    EXPECT_TRUE(IdleUntil([&] { return form.GameState == gsPlaying && !form.ShowingHint; }, 5000));
    press.stop();
    Flush();

    ASSERT_TRUE(pressed);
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
TEST_F(ReplayCommandTest, ACommandPressedWhileAMoveIsReportedWaitsForIt) {
  for (const auto& c : kCommands) {
    if (c.command == Command::Close || c.command == Command::Move) continue;
    SCOPED_TRACE(c.name);
    TChessForm& form = OpenWithGames();
    form.TwoPlayer1Click();
    ASSERT_TRUE(Play("e2e4"));
    Settings.AudioType = 1;
    Flush();
    presenter_.Requests.clear();
    dialogs_ = 0;
    bool pressed = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
      if (pressed) return;
      pressed = true;
      CountDialogs();
      PressCommand(c.command);
    });
    press.start(0);
    EXPECT_TRUE(form.EnterMove("e7e5"));
    press.stop();
    Settings.AudioType = 0;
    Flush();

    ASSERT_TRUE(pressed);
    EXPECT_EQ(dialogs_, 0);
    EXPECT_EQ(presenter_.Requests.size(), 0u);
    EXPECT_EQ(form.CurrentPly, 1);
    EXPECT_EQ(form.LastPly, 2);
    EXPECT_EQ(form.BusyCount, 0);
  }
}

} // namespace

