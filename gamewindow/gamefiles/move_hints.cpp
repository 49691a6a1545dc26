// The main window's legal-move lists and the board and position they describe.
#include "game/core/move_hints.h"
#include "gamewindow/chess_form.h"

namespace gamewindow {

void TChessForm::ComputeHints() {
  const TMoveRecord any{};
  EngineListOpponentMoves(any, OpponentHints.data(), game::kMaxHints);
  EngineListMoves(any, MoverHints.data(), game::kMaxHints);
  EngineGetBoard(Board);
  EngineGetPositionInfo(PositionInfo);
  game::SetHighlights(Board, MoverHints.data(), OpponentHints.data());
}

} // namespace gamewindow
