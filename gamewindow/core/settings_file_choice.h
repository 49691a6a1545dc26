// Which settings file a run uses, and the window keys kept in it.
#pragma once

#include <cstdint>
#include <string>

#include "gamewindow/core/command_switches.h"
#include "settings/directories/program_dirs.h"

namespace gamewindow {

inline constexpr const char* kDefaultSettingsName = "Default.ini";
inline constexpr const char* kScreenSaverSettingsName = "ScrnSave.ini";

// "Default.ini" found in the program or the association directory; else the file named
// like the program with ".ini" when it exists; else "Default.ini" in the program
// directory (created by the first save). programFile is the program's full file name.
std::string ChooseSettingsFile(const settings::ProgramDirs& dirs, const std::string& programFile);

// The [Window] section of the settings file.
struct TWindowKeys {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t State = 0; // 0 normal, 1 minimised, 2 maximised
  std::string Directory;
  std::string GameExt;
  std::int32_t RunTime = 0;
};

// Reads the keys a run mode uses (the others keep their defaults); a variation window
// lies 32 pixels below and to the right of the first.
TWindowKeys ReadWindowKeys(TRunMode mode, const std::string& settingsFile);
// Writes Left, Top, State, Directory and GameExt (RunTime is never written).
void WriteWindowKeys(const TWindowKeys& keys, const std::string& settingsFile);
// The run modes that save the settings and the window keys at exit.
inline bool SavesAtExit(TRunMode mode) { return mode == rmNormal || mode == rmSaverSetup; }

} // namespace gamewindow
