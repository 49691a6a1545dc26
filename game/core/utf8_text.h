// Game files from elsewhere mostly hold UTF-8 rather than Windows-1252 text. Their bytes
// are kept as they are; these tell such texts apart and cut them without splitting a
// character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// Valid UTF-8 that holds at least one character beyond ASCII (pure ASCII reads the same
// either way).
bool IsUtf8Text(std::string_view text);

// The text cut to at most max bytes; a UTF-8 text is cut before the character that would
// be split.
std::string CutGameText(std::string_view text, std::size_t max);

} // namespace game
