/*
 * Offers a way back from a game's settings while GameSettingsLoaded is set: Yes reloads before
 * resizing, so the callback runs on reloaded settings; No clears the flag.
 */
#include "settings/messages/own_settings.h"

#include "settings/messages/message_boxes.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"

namespace settings {

void RestoreOwnSettings(const std::function<void()>& resizeMainWindow) {
    if (!GameSettingsLoaded) return;
    if (AskYesNoMsg(1027, "")) {
        LoadSettings();
        if (resizeMainWindow) resizeMainWindow();
    } else {
        GameSettingsLoaded = false;
    }
}

}  // namespace settings
