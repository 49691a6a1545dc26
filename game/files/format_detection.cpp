#include "game/files/format_detection.h"

#include <array>

#include "game/pgn/pgn_game_bounds.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace game {

namespace {

// No header in the table begins with another one, so their order does not affect the result; a new
// header that does would have to stand before the shorter one.
struct TextMagic {
  std::string_view Text;
  TGameFormat Format;
};

// Compared ignoring case after the leading blanks and control bytes.
constexpr std::array<TextMagic, 5> kTextMagics{{
    {"[TOLVANE GAME]", TGameFormat::VardelText},
    {"[VARDEL GAME]", TGameFormat::VardelText},
    {"WHITE TO PLAY", TGameFormat::VintorChess},
    {"BLACK TO PLAY", TGameFormat::VintorChess},
    {"[Event \"", TGameFormat::PGN},
}};

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return settings::UpperText(text.substr(0, prefix.size())) == settings::UpperText(prefix);
}

} // namespace

std::string UpperExtension(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  const auto slash = fileName.find_last_of("\\/:");
  // A dot before the last separator belongs to a directory: in games.old/final the dot is at 5 and
  // the slash at 9, so there is no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return settings::UpperText(fileName.substr(dot));
}

bool IsSettingsFileName(std::string_view fileName) { return UpperExtension(fileName) == ".INI"; }

TGameFormat DetectGameFormat(std::string_view head, std::string_view fileName) {
  head = head.substr(0, std::min(head.size(), kFormatProbeBytes));
  if (head.substr(0, 31) == "Kestrovalinder Chess saved game") return TGameFormat::VardelBinary;
  if (head.substr(0, 8) == "Tolvane!") return TGameFormat::TolvaneBinary;
  // Editors save UTF-8 text with a byte-order mark; the text readers drop it as well.
  std::size_t skip = head.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
  while (skip < head.size() && skip < kFormatProbeBytes - 1 && settings::IsBlank(head[skip])) ++skip;
  const std::string_view text = head.substr(skip);
  for (const TextMagic& magic : kTextMagics)
    if (StartsWithNoCase(text, magic.Text)) return magic.Format;
  const std::string ext = UpperExtension(fileName);
  // Other programs write the Event tag without a blank, or put other tags before it;
  // a file named .PGN that opens with any tag line is taken as PGN as well.
  const std::string tag = PGNTagName(text.substr(0, text.find_first_of("\r\n")));
  if (platform::EqualsIgnoreCase(tag, "Event") || (!tag.empty() && ext == ".PGN")) return TGameFormat::PGN;
  if (ext == ".EPD") return TGameFormat::EPD;
  if (ext == ".FEN") return TGameFormat::FEN;
  return TGameFormat::Unknown;
}

} // namespace game
