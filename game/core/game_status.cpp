/*
 * Decides which results end a game, finds the status that holds at a ply, and turns results that
 * the settings or the window's state do not allow back to normal.
 */
#include "game/core/game_status.h"

namespace game {

bool IsFinalStatus(uint8_t status) {
  switch (status) {
  case msMate:
  case msStalemate:
  case msResign:
  case msFiftyMoves:
  case msRepetition:
  case msNoMaterial:
  case msDrawAgreed:
  case msTimeExpired:
    return true;
  default:
    return false;
  }
}

uint8_t CurrentGameStatus(const MoveHistory& history, int firstPly, int currentPly, uint8_t positionStatus,
                          bool timeExpired, int16_t& mateIn) {
  uint8_t status = positionStatus;
  if (currentPly >= firstPly) {
    TMoveRecord move{};
    history.GetPlyMove(firstPly, currentPly, move);
    status = move.Status;
    mateIn = move.MateIn;
  }
  // A final result on record outranks the clock: a mate stays a mate after time has run out.
  if (!IsFinalStatus(status) && timeExpired) status = msTimeExpired;
  return status;
}

// Changes the status alone; the move itself stays. Draws by fifty moves or repetition pass only in
// states above 2.
void FilterAcceptedMove(TMoveRecord& move, bool allowResign, bool allowDraw, int gameState) {
  if (move.Status == msResign && !allowResign) {
    move.Status = msNormal;
  } else if (move.Status == msNoMaterial && !allowDraw) {
    move.Status = msNormal;
  } else if ((move.Status == msFiftyMoves || move.Status == msRepetition || move.Status == msNoMaterial) &&
             gameState <= kGameStateVisibleReplay) {
    move.Status = msNormal;
  }
}

std::string GameTitle(const std::string& gameName, const std::string& untitledText) {
  return gameName.empty() ? "(" + untitledText + ")" : gameName;
}

} // namespace game
