// The play fixture with the commands' outside world replaced: the started variation
// program, the opened web page and the print dialogs are recorded, not run.
#pragma once

#include "play_fixture.h"
#include "gamewindow/commands/command_hooks.h"

#include <QUrl>

#include <functional>
#include <string>
#include <vector>

class CommandTest : public PlayTest {
public:
  // The commands a user may give while the window is busy with something else.
  enum class Command { New, Open, Recent, Paste, Options, BoardState, Opening, GameInfo, SetUp, Move, Close };

protected:
  void SetUp() override;
  void TearDown() override;

  // A game of two players with these moves (long algebraic) played on the board.
  gamewindow::TChessForm& TwoPlayerGame(const std::vector<std::string>& moves);
  // Whether the menu ticks and the mode buttons show exactly the game's player mode.
  ::testing::AssertionResult ModesAgree();
  // From now on every dialog the window runs modally is counted in dialogs_: the
  // scripted ones (options, board settings) are answered with OK, any other one (a file
  // dialog, the openings, the game information) is cancelled as soon as it shows.
  void CountDialogs();

  // A shown window with another game among the recent games and on the clipboard, for
  // the commands to take.
  gamewindow::TChessForm& OpenWithOtherGame();
  // Gives the command once, in the first pass of the event loop at which the moment has
  // come, and counts the dialogs from then on; pressed_ tells whether it was given. The
  // move is black's d7d5.
  void PressWhen(Command command, std::function<bool()> moment);
  void PressCommand(Command command);
  bool pressed_ = false;

  std::string startedProgram_;
  std::vector<std::string> startedArgs_;
  int starts_ = 0;
  std::vector<QUrl> opened_;
  int printPrompts_ = 0;
  bool printAnswer_ = false;
  bool printSelection_ = false;
  int dialogs_ = 0;

private:
  gamewindow::TProgramStarter starter_;
  gamewindow::TWebPageOpener opener_;
  gamewindow::TPrintPrompt print_;
  gamewindow::TPrintSetupPrompt setup_;
  QTimer dialogWatch_;
  QTimer pressWatch_;
};
