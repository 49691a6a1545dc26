// The settings block of saved games: the groups whose Store flag is on, written as
// key-and-value lines after a "[Settings]" header, and read back line by line.
#pragma once

#include <string_view>

#include "game/core/game_text_store.h"
#include "settings/store/settings_record.h"

namespace settings {

// Appends the block; nothing at all when every Store flag is off.
void WriteGameSettings(game::GameTextStore& store, const TSettings& s);

// One line of a game's [Settings] section: token is its first word (the key and its
// colon), value the rest. True when the token names a key of the block (the caller then
// sets GameSettingsLoaded); a value that does not convert keeps the field as it was.
// A Language value with path parts is refused; a new FigureFont brings its own
// figurine map.
bool ReadGameSetting(std::string_view token, std::string_view value, TSettings& s);

}  // namespace settings
