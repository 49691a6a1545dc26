// Small record functions around the history: side to move, the status at the current
// ply, the engine's move filtered by the settings, the game title.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_records.h"
#include "game/core/move_history.h"

namespace game {

// Game states of the window that matter here (silent, quiet replay, visible replay are
// 0..2).
inline constexpr int kGameStateVisibleReplay = 2;

inline uint8_t SideToMove(int currentPly) { return uint8_t((currentPly + 1) & 1); }
inline uint8_t OtherSide(int currentPly) { return uint8_t(currentPly & 1); }

// Mate, stalemate, resignation, the draws and time expiry end the game.
bool IsFinalStatus(uint8_t status);

// The status at currentPly: the position's status before the first recorded ply
// (mateIn left alone), else the entry's status and MateIn; 10 when time has expired and
// the status is not final.
uint8_t CurrentGameStatus(const MoveHistory& history, int firstPly, int currentPly, uint8_t positionStatus,
                          bool timeExpired, int16_t& mateIn);

// Results the settings do not allow become status 0 (resignation without AllowResign,
// insufficient material without AllowDraw, the automatic draws while replaying).
void FilterAcceptedMove(TMoveRecord& move, bool allowResign, bool allowDraw, int gameState);

// The game's name, or "(" + the untitled text (message 2095) + ")".
std::string GameTitle(const std::string& gameName, const std::string& untitledText);

} // namespace game
