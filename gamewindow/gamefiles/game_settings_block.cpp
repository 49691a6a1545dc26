// The settings block that games in the own format carry: written from the live
// settings, read back into them.
#include "gamewindow/chess_form.h"
#include "game/gameblock/game_settings_block.h"
#include "settings/store/settings_record.h"

namespace gamewindow {

void TChessForm::WriteGameSettings() { settings::WriteGameSettings(GameText, settings::Settings); }

void TChessForm::ReadGameSetting(const std::string& word, const std::string& rest) {
  if (settings::ReadGameSetting(word, rest, settings::Settings)) settings::GameSettingsLoaded = true;
}

} // namespace gamewindow
