#pragma once

#include "game/core/game_text_store.h"

namespace gamewindow {

// The clipboard, message boxes and busy cursor of the game program for its text store.
game::GameTextHost& WindowGameTextHost();

} // namespace gamewindow
