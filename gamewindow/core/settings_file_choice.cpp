/*
 * Picks the settings file and moves the window's own keys between its "Window" section and
 * TWindowKeys. The same path should serve for reading and writing, since neither function
 * remembers it.
 */
#include "gamewindow/core/settings_file_choice.h"

#include <filesystem>

#include "platform/profile.h"

namespace gamewindow {

namespace {
constexpr const char* kWindow = "Window";
}

// The default name found in the program directories wins, then an .ini file named after the
// program. The last result may name a file that does not exist yet.
std::string ChooseSettingsFile(const settings::ProgramDirs& dirs, const std::string& programFile) {
  std::string found = settings::FindProgramFile(dirs, kDefaultSettingsName);
  if (!found.empty()) return found;
  std::filesystem::path own(programFile);
  own.replace_extension(".ini");
  // With the error code, a path that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  if (!programFile.empty() && std::filesystem::is_regular_file(own, ec)) return own.string();
  return dirs.ProgramDir + kDefaultSettingsName;
}

TWindowKeys ReadWindowKeys(TRunMode mode, const std::string& file) {
  TWindowKeys k;
  if (mode == rmNormal || mode == rmVariation) {
    k.Left = platform::GetPrivateProfileInt(kWindow, "Left", 0, file);
    k.Top = platform::GetPrivateProfileInt(kWindow, "Top", 0, file);
    if (mode == rmVariation) {
      // A variation window opens 32 pixels right and down, so it does not hide a window at the
      // stored position.
      k.Left += 32;
      k.Top += 32;
    }
  }
  if (mode == rmNormal) k.State = platform::GetPrivateProfileInt(kWindow, "State", 0, file);
  k.Directory = platform::GetPrivateProfileString(kWindow, "Directory", "", file);
  k.GameExt = platform::GetPrivateProfileString(kWindow, "GameExt", "", file);
  k.RunTime = platform::GetPrivateProfileInt(kWindow, "RunTime", 0, file);
  return k;
}

// RunTime is read by ReadWindowKeys but not written back here.
void WriteWindowKeys(const TWindowKeys& k, const std::string& file) {
  platform::WritePrivateProfileString(kWindow, "Left", std::to_string(k.Left), file);
  platform::WritePrivateProfileString(kWindow, "Top", std::to_string(k.Top), file);
  platform::WritePrivateProfileString(kWindow, "State", std::to_string(k.State), file);
  platform::WritePrivateProfileString(kWindow, "Directory", k.Directory, file);
  platform::WritePrivateProfileString(kWindow, "GameExt", k.GameExt, file);
}

} // namespace gamewindow
