/*
 * Replaces the hooks through which the window starts programs, opens web pages and prints with
 * recorders that only note the call in the fixture's members. SetUp saves the former hooks and
 * TearDown puts them back, because the recorders capture the fixture and must not outlive it. Two
 * timers work inside the event loop: one counts and closes modal dialogs, the other gives a
 * command once a chosen moment has come. The remaining helpers prepare games and compare the mode
 * controls with the game.
 */
#include "command_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QToolButton>

#include "game/files/recent_games.h"

#include "gamewindow/commands/command_hooks.h"
#include "settings/help/help_window.h"

using namespace gamewindow;

void CommandTest::SetUp() {
  PlayTest::SetUp();
  starter_ = VariationStarter();
  opener_ = WebPageOpener();
  print_ = PrintPrompt();
  setup_ = PrintSetupPrompt();
  VariationStarter() = [this](const std::string& program, const std::vector<std::string>& args) {
    ++starts_;
    startedProgram_ = program;
    startedArgs_ = args;
  };
  WebPageOpener() = [this](const QUrl& url) {
    opened_.push_back(url);
    return true;
  };
  PrintPrompt() = [this](QWidget*, QPrinter&, bool offerSelection, TPrintChoice& choice) {
    ++printPrompts_;
    // A selection is chosen only if the window offered one, even when the test asks for it.
    choice.Selection = offerSelection && printSelection_;
    choice.Copies = 1;
    return printAnswer_;
  };
  PrintSetupPrompt() = [this](QWidget*, QPrinter&) { ++printPrompts_; };
}

void CommandTest::TearDown() {
  // The timers go first: their handlers use the fixture and could otherwise act on dialogs during
  // the rest of the teardown.
  dialogWatch_.stop();
  dialogWatch_.disconnect();
  pressWatch_.stop();
  pressWatch_.disconnect();
  if (helpview::THelpWindow* help = helpview::OpenHelpWindow()) delete help;
  // The base closes down while the recorders are still in place, so a late call is recorded and
  // not carried out.
  PlayTest::TearDown();
  VariationStarter() = starter_;
  WebPageOpener() = opener_;
  PrintPrompt() = print_;
  PrintSetupPrompt() = setup_;
}

// Dialogs reach the count in two ways. Those run through ModalRunner are counted and accepted
// without being shown; those that run their own event loop are found there by the timer as the
// active modal widget and rejected, which lets the blocked call return.
void CommandTest::CountDialogs() {
  ModalRunner() = [this](QDialog&) {
    ++dialogs_;
    return int(QDialog::Accepted);
  };
  // A second call would otherwise add a second handler.
  dialogWatch_.disconnect();
  QObject::connect(&dialogWatch_, &QTimer::timeout, [this] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogs_;
      dialog->reject();
    }
  });
  dialogWatch_.start(1);
}

namespace {
constexpr const char* kOtherGame = "[Event \"Other\"]\n\n1. d4 d5 2. c4 *\n";
}

TChessForm& CommandTest::OpenWithOtherGame() {
  TChessForm& form = Open();
  WriteText(PathOf("other.pgn"), kOtherGame);
  // Taking the name puts the file among the recent games; the empty name then leaves the window
  // without a file of its own.
  form.SetGameName(PathOf("other.pgn"));
  form.SetGameName("");
  QApplication::clipboard()->setText(QString::fromLatin1(kOtherGame));
  return form;
}

void CommandTest::PressWhen(Command command, std::function<bool()> moment) {
  pressed_ = false;
  pressWatch_.stop();
  pressWatch_.disconnect();
  QObject::connect(&pressWatch_, &QTimer::timeout, [this, command, moment] {
    if (pressed_ || !moment()) return;
    // Set before the command is given, because a command that opens a dialog runs a nested event
    // loop in which this handler must not give it again.
    pressed_ = true;
    pressWatch_.stop();
    CountDialogs();
    PressCommand(command);
  });
  pressWatch_.start(0);
}

void CommandTest::PressCommand(Command command) {
  TChessForm& form = Form();
  switch (command) {
  case Command::New: form.New1Click(); break;
  case Command::Open: form.Open1Click(); break;
  case Command::Recent:
    // The slots count from 1 and the handler takes the slot as an offset to the tag. If the file
    // is in none of them, nothing is pressed.
    for (int i = 1; i <= game::kRecentGameCount; ++i)
      if (form.RecentGames[std::size_t(i)] == PathOf("other.pgn")) form.GameHistory1Click(game::kRecentGameTag + i);
    break;
  case Command::Paste: form.PasteGame1Click(); break;
  case Command::Options: form.Options1Click(); break;
  case Command::BoardState: form.SetBoardState1Click(); break;
  case Command::Opening: form.Opening1Click(); break;
  case Command::GameInfo: form.GameInfo1Click(); break;
  case Command::SetUp: form.BoardSetup1Click(); break;
  case Command::Move: Drag("d7", "d5"); break;
  case Command::Close: form.close(); break;
  }
}

TChessForm& CommandTest::TwoPlayerGame(const std::vector<std::string>& moves) {
  TChessForm& form = Open();
  form.TwoPlayer1Click();
  // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
  for (const std::string& m : moves) EXPECT_TRUE(Play(m)) << m;
  return form;
}

::testing::AssertionResult CommandTest::ModesAgree() {
  TChessForm& f = Form();
  struct Mode {
    QAction* item;
    QToolButton* button;
    TPlayerMode mode;
  } const modes[] = {{f.AutoPlay1, f.AutoPlayButton, pmAutoPlay},
                     {f.PlayWhite1, f.PlayWhiteButton, pmPlayWhite},
                     {f.PlayBlack1, f.PlayBlackButton, pmPlayBlack},
                     {f.TwoPlayer1, f.TwoPlayerButton, pmTwoPlayer}};
  for (const Mode& m : modes) {
    // Outside gsPlaying no mode counts as shown, so all four items and buttons must then be off.
    const bool shown = f.GameState == gsPlaying && f.PlayerMode == m.mode;
    if (m.item->isChecked() != shown || m.button->isChecked() != shown)
      return ::testing::AssertionFailure() << m.item->objectName().toStdString() << " item "
                                           << m.item->isChecked() << " button " << m.button->isChecked()
                                           << ", mode " << int(f.PlayerMode) << " state " << int(f.GameState);
  }
  if (f.Analyse1->isChecked() != (f.GameState == gsAnalyse) || f.AnalyseButton->isChecked() != f.Analyse1->isChecked())
    return ::testing::AssertionFailure() << "analyse";
  return ::testing::AssertionSuccess();
}
