// The tip of the day and the About box, from the Help menu and at start.
#include <QAction>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/dialogs/about_dlg.h"
#include "gamewindow/dialogs/tips_dlg.h"

namespace gamewindow {

void TChessForm::ShowTipOfTheDay() { TipsDlg(this).exec(); }

void TChessForm::TipoftheDay1Click() {
  TCommandGuard guard(*this);
  if (guard) ShowTipOfTheDay();
}

void TChessForm::About1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  TAboutDlg& dialog = AboutDlg(this);
  dialog.ProgramDir = ProgramDir;
  dialog.exec();
}

void TChessForm::ConnectTipsAboutAndSpeech() {
  connect(TipoftheDay1, &QAction::triggered, this, [this] { TipoftheDay1Click(); });
  connect(HelpAbout1, &QAction::triggered, this, [this] { About1Click(); });
  connect(SpeakMove1, &QAction::triggered, this, [this] { SpeakMove1Click(); });
  // The words are spoken while the window waits: not in the middle of a replay.
  auto speak = [this](auto words) {
    return [this, words] {
      TCommandGuard guard(*this);
      if (guard) words();
    };
  };
  connect(SpeakStatus1, &QAction::triggered, this, speak([this] { SpeakStatus(); }));
  for (int i = 0; i < 8; ++i) {
    connect(SpeakRanks[std::size_t(i)], &QAction::triggered, this, speak([this, i] { SpeakRank(i + 1); }));
    connect(SpeakFiles[std::size_t(i)], &QAction::triggered, this, speak([this, i] { SpeakFile(i + 1); }));
  }
}

} // namespace gamewindow
