/*
 * Turns the arguments into start options in one pass, with files collected and switches
 * overwriting earlier values. The last of C, S and V decides the run mode, but the flags set by an
 * earlier one stay set.
 */
#include "gamewindow/core/command_switches.h"

#include <cerrno>
#include <cstdlib>

#include "settings/strings/command_line.h"

namespace gamewindow {

std::int32_t SwitchNumber(const std::string& value, std::int32_t def) {
  if (value.empty()) return def;
  errno = 0;
  char* end = nullptr;
  const long long n = std::strtoll(value.c_str(), &end, 10);
  // The whole value must be a number within 32 bits, so "40x" gives the default rather than 40.
  if (end == value.c_str() || *end != '\0' || errno == ERANGE || n < INT32_MIN || n > INT32_MAX) return def;
  return std::int32_t(n);
}

std::int32_t ClampSquareSize(std::int32_t size) {
  return size < kMinSquareSize ? kMinSquareSize : size > kMaxSquareSize ? kMaxSquareSize : size;
}

TStartOptions ReadCommandLine(const std::vector<std::string>& args) {
  TStartOptions o;
  for (const std::string& original : args) {
    // GetSwitch works on a copy, and what arg holds afterwards serves as the file name or the
    // switch's value.
    std::string arg = original;
    switch (settings::GetSwitch(arg)) {
    case '\0':
      o.GameFiles.push_back(arg);
      break;
    case 'B':
      o.SquareSize = SwitchNumber(arg, kDefaultSquareSize);
      break;
    case 'C':
      o.RunMode = rmSaverSetup;
      o.LoadScreenSaverSettings = true;
      break;
    case 'S':
      o.RunMode = rmScreenSaver;
      o.LoadScreenSaverSettings = true;
      o.ScreenSaverFilter = true;
      break;
    case 'T':
      o.FinishMinutes = SwitchNumber(arg, kDefaultFinishMinutes);
      break;
    case 'V':
      o.RunMode = rmVariation;
      o.StartPly = SwitchNumber(arg, 0);
      break;
    default:
      break;
    }
  }
  return o;
}

} // namespace gamewindow
