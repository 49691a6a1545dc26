#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

// The class library's string-to-integer conversion, shared by the game and the
// installer: leading blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits, and nothing after them. A decimal value outside signed 32 bits is
// refused; hexadecimal up to $FFFFFFFF wraps, as a 32-bit integer does. Empty,
// non-numeric or overflowing text gives no value.
std::optional<std::int32_t> TextToInt(std::string_view text);
std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue);

}  // namespace settings
