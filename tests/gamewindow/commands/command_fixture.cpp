#include "command_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QToolButton>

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
    choice.Selection = offerSelection && printSelection_;
    choice.Copies = 1;
    return printAnswer_;
  };
  PrintSetupPrompt() = [this](QWidget*, QPrinter&) { ++printPrompts_; };
}

void CommandTest::TearDown() {
  dialogWatch_.stop();
  dialogWatch_.disconnect();
  if (helpview::THelpWindow* help = helpview::OpenHelpWindow()) delete help;
  PlayTest::TearDown();
  VariationStarter() = starter_;
  WebPageOpener() = opener_;
  PrintPrompt() = print_;
  PrintSetupPrompt() = setup_;
}

void CommandTest::CountDialogs() {
  ModalRunner() = [this](QDialog&) {
    ++dialogs_;
    return int(QDialog::Accepted);
  };
  dialogWatch_.disconnect();
  QObject::connect(&dialogWatch_, &QTimer::timeout, [this] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++dialogs_;
      dialog->reject();
    }
  });
  dialogWatch_.start(1);
}

TChessForm& CommandTest::TwoPlayerGame(const std::vector<std::string>& moves) {
  TChessForm& form = Open();
  form.TwoPlayer1Click();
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
