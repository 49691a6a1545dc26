// The main window's commands that open the board settings and the options: the
// automatic freeze around them, the Options button held down, and what OK and Cancel
// leave behind.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QToolButton>

#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/dialogs/board_set_dlg.h"
#include "gamewindow/dialogs/modal_runner.h"
#include "gamewindow/dialogs/options_dlg.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

void TChessForm::ConnectDialogCommands() {
  connect(Options1, &QAction::triggered, this, [this] { Options1Click(); });
  connect(OptionsButton, &QToolButton::clicked, this, [this] { Options1Click(); });
  connect(SetBoardState1, &QAction::triggered, this, [this] { SetBoardState1Click(); });
}

void TChessForm::SetBoardState1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  const TAutoFreeze freeze(*this);
  if (!BoardSetDlg) BoardSetDlg = new TBoardSetDlg(this);
  BoardSetDlg->FormShow(*this);
  const int result = ModalRunner()(*BoardSetDlg);
  BoardSetDlg->FormHide(*this, result);
}

void TChessForm::Options1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  const TAutoFreeze freeze(*this);
  OptionsButton->setDown(true);
  RunOptionsDialog();
  OptionsButton->setDown(false);
}

void TChessForm::RunOptionsDialog() {
  const bool expiredBefore = TimeExpired();
  if (!OptionsDlg) OptionsDlg = new TOptionsDlg(*this);
  OptionsDlg->LoadOptionsDlg(Settings);
  OptionsDlg->EffectLanguage();
  OptionsDlg->PreviewBtn->setEnabled(false);
  const int result = ModalRunner()(*OptionsDlg);
  if (result == QDialog::Accepted) {
    OptionsDlg->SaveOptionsDlg(Settings);
    EffectOptions();
    if (RunMode == rmNormal) settings::SaveSettings();
    if (expiredBefore && !TimeExpired()) GameOver = false;
  } else if (OptionsDlg->Previewed) {
    // The look of the preview goes; the dialog starts afresh on its first page.
    EffectOptions();
    delete OptionsDlg;
    OptionsDlg = new TOptionsDlg(*this);
  }
}

} // namespace gamewindow
