#pragma once

#include <functional>

namespace settings {

// When a game's settings are in force, asks whether to return to the settings file's own;
// Yes reloads the same file and calls resizeMainWindow, No keeps the game's settings and
// asks no more. Nothing when no game settings were loaded. Called when a new game starts.
void RestoreOwnSettings(const std::function<void()>& resizeMainWindow = {});

}  // namespace settings
