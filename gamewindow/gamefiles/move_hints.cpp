// The main window's legal-move lists and the board and position they describe.
#include "gamewindow/chess_form.h"

namespace gamewindow {

void TChessForm::ComputeHints() {
  // A silent replay lists only what its next move needs; the rest waits for the position
  // it ends on.
  game::ListPosition(Lists, GameState == gsSilent ? game::TListed::Mover : game::TListed::All);
}

void TChessForm::CompleteHints(game::TListed what) { game::CompleteLists(Lists, what); }

} // namespace gamewindow
