// The game information of the main window: the dialog that holds it, its defaults when
// play starts, its lines in the own format and the player labels.
#include <QDateTime>
#include <QLabel>

#include "gamewindow/gamefiles/game_texts.h"
#include "gamewindow/gamefiles/info_dialog.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/core/language_texts.h"
#include "gamewindow/core/window_rules.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

namespace {

// Made at first use, and made anew when the existing dialog has another parent. The dialog also
// stores the game's values, so code that never shows it still goes through here.
TInfoDlg& Dialog(TChessForm& form) {
  if (InfoDlg == nullptr || InfoDlg->parent() != &form) {
    InfoDlg = new TInfoDlg(&form);
    // Qt deletes the dialog together with its parent form; clearing the pointer makes the next
    // call build a new one instead of touching freed memory.
    QObject::connect(InfoDlg, &QObject::destroyed, [] { InfoDlg = nullptr; });
    InfoDlg->AfterHide = [&form] { form.ShowPlayerNames(); };
    form.ConnectGameFileCommands();
  }
  // Refreshed on each call, so the Help button uses the form's present directory.
  InfoDlg->ProgramDir = form.ProgramDir;
  return *InfoDlg;
}

game::TDateTime Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(), now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

} // namespace

// The reference points into the dialog and ends with it.
game::TGameInfo& TChessForm::GameInfo() { return Dialog(*this).Values; }

void TChessForm::ClearGameInfo() { Dialog(*this).ClearGameInfo(); }

void TChessForm::InitGameInfo() {
  // The mode names the person's side: pmPlayBlack makes the computer White only, pmAutoPlay makes
  // it both.
  const bool computerWhite = PlayerMode == pmAutoPlay || PlayerMode == pmPlayBlack;
  const bool computerBlack = PlayerMode == pmAutoPlay || PlayerMode == pmPlayWhite;
  game::InitGameInfo(GameInfo(), computerWhite, computerBlack, kApplicationTitle, Now);
  ShowPlayerNames();
}

void TChessForm::WriteGameInfo() { game::WriteGameInfo(GameInfo(), GameText); }

bool TChessForm::ReadGameInfoKey(const std::string& word, const std::string& rest) {
  return game::ReadGameInfoKey(GameInfo(), word, rest);
}

void TChessForm::ShowPlayerNames() {
  const game::TGameInfo& info = GameInfo();
  WhiteLabel->setText(GameTextToQString(game::PlayerLabelText(Texts().Text(2001), info[game::giWhite])));
  BlackLabel->setText(GameTextToQString(game::PlayerLabelText(Texts().Text(2002), info[game::giBlack])));
}

void TChessForm::GameInfo1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  TInfoDlg& dialog = Dialog(*this);
  // Held until exec returns. By then done() has taken the edited values and AfterHide has renewed
  // the player labels.
  const TAutoFreeze freeze(*this);
  dialog.exec();
}

} // namespace gamewindow
