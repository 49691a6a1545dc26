// The Opening command and the opening lookup after each new move.
#include <QPlainTextEdit>

#include "game/core/eco_table.h"
#include "gamewindow/chess_form.h"
#include "gamewindow/commands/command_guard.h"
#include "gamewindow/dialogs/openings_dlg.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

using settings::Settings;

namespace {
constexpr int kEcoMax = 6;
constexpr int kOpeningMax = 255;
} // namespace

void TChessForm::Opening1Click() {
  TCommandGuard guard(*this);
  if (!guard) return;
  const TAutoFreeze freeze(*this);
  PlayOpeningLine();
}

void TChessForm::PlayOpeningLine() {
  TOpeningsDlg& dialog = OpeningsDlg(*this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The empty last row, or no table at all, chooses nothing.
  const int line = dialog.SelectedLine();
  if (line < 0) return;
  const std::string key = game::SplitEcoLine(dialog.List.Lines()[std::size_t(line)]).Key;
  const TBusyScope busy(*this);
  const TPlayerMode mode = PlayerMode;
  PlayerMode = pmTwoPlayer;
  DescriptiveInput = false;
  std::size_t at = 0;
  // Closing the window ends the line at the move it has reached.
  while (!GameOver && !Terminating()) {
    at = key.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const std::size_t end = key.find(' ', at);
    const std::string move = key.substr(at, end - at);
    at = end;
    if (!EnterMove(move)) break;
    CommentMemo->clear();
    if (!Settings.FastRedo) MoveDelayPause();
  }
  if (Terminating())
    PlayerMode = mode;
  else
    SetGamePlay(mode);
}

void TChessForm::LookUpOpening() {
  game::TGameInfo& info = GameInfo();
  OpeningsDlg(*this).GetEco(info[game::giECO], kEcoMax, info[game::giOpening], kOpeningMax);
}

} // namespace gamewindow
