// Which reader a game file needs, from its first bytes or, failing those, its extension.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

enum class TGameFormat {
  Unknown,
  VardelBinary,   // the oldest binary format (LoadVardel kind 0)
  TolvaneBinary,  // the second binary format (LoadVardel kind 1)
  VardelText,     // the own text format
  VintorChess,    // position text beginning "WHITE TO PLAY" or "BLACK TO PLAY"
  PGN,
  EPD,
  FEN,
};

// How many leading bytes the recognition looks at.
inline constexpr std::size_t kFormatProbeBytes = 64;

// The extension of a file name, from its last "." after the last directory separator,
// upper-cased and with the dot (".PGN"); empty when there is none.
std::string UpperExtension(std::string_view fileName);

// A settings file given where a game is expected.
bool IsSettingsFileName(std::string_view fileName);

// The tests in their order: the binary magics, then, after leading bytes <= 32, the text
// headers, then the extensions .EPD and .FEN. Only the first kFormatProbeBytes of head count.
TGameFormat DetectGameFormat(std::string_view head, std::string_view fileName);

} // namespace game
