// The game program's command line: the run mode and the values the switches give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamewindow/core/window_layout.h"

namespace gamewindow {

enum TRunMode : std::uint8_t {
  rmNormal = 0,
  rmVariation = 1,   // a second window for a variation
  rmScreenSaver = 2, // full-screen screen saver
  rmSaverSetup = 3,  // the screen saver's set-up dialog
};

struct TStartOptions {
  TRunMode RunMode = rmNormal;
  bool LoadScreenSaverSettings = false; // C or S: "ScrnSave.ini"
  bool ScreenSaverFilter = false;       // S
  std::optional<std::int32_t> SquareSize; // B
  std::optional<std::int32_t> FinishMinutes; // T
  std::int32_t StartPly = 0;            // V
  std::vector<std::string> GameFiles;   // in command-line order
};

inline constexpr std::int32_t kDefaultSquareSize = 36;
inline constexpr std::int32_t kDefaultFinishMinutes = 60;

// Classifies every argument (the program name excluded) and applies the switch table in
// argument order.
TStartOptions ReadCommandLine(const std::vector<std::string>& args);

// A switch's number: its value read as a 32-bit integer, def when missing or not a number.
std::int32_t SwitchNumber(const std::string& value, std::int32_t def);

// Square sizes the window can lay out (from the layout's minimum); a switch or a
// settings value outside is brought inside.
inline constexpr std::int32_t kMinSquareSize = kLayoutMinSquareSize;
inline constexpr std::int32_t kMaxSquareSize = 160;
std::int32_t ClampSquareSize(std::int32_t size);

} // namespace gamewindow
