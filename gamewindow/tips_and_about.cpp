// The tip of the day and the About box, from the Help menu and at start.
#include <QAction>

#include "gamewindow/chess_form.h"
#include "gamewindow/dialogs/about_dlg.h"
#include "gamewindow/dialogs/tips_dlg.h"

namespace gamewindow {

void TChessForm::ShowTipOfTheDay() { TipsDlg(this).exec(); }

void TChessForm::TipoftheDay1Click() { ShowTipOfTheDay(); }

void TChessForm::About1Click() {
  TAboutDlg& dialog = AboutDlg(this);
  dialog.ProgramDir = ProgramDir;
  dialog.exec();
}

void TChessForm::ConnectTipsAboutAndSpeech() {
  connect(TipoftheDay1, &QAction::triggered, this, [this] { TipoftheDay1Click(); });
  connect(HelpAbout1, &QAction::triggered, this, [this] { About1Click(); });
  connect(SpeakMove1, &QAction::triggered, this, [this] { SpeakMove1Click(); });
  connect(SpeakStatus1, &QAction::triggered, this, [this] { SpeakStatus(); });
  for (int i = 0; i < 8; ++i) {
    connect(SpeakRanks[std::size_t(i)], &QAction::triggered, this, [this, i] { SpeakRank(i + 1); });
    connect(SpeakFiles[std::size_t(i)], &QAction::triggered, this, [this, i] { SpeakFile(i + 1); });
  }
}

} // namespace gamewindow
