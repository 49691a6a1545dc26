#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/store/settings_record.h"

// Value forms of the settings file, shared with every reader of key-and-value text.

namespace settings {

// The standard text-to-number conversion: leading blanks, an optional sign, then decimal
// digits or "$" and hexadecimal digits, and nothing after them. Decimal values must fit
// 32 bits; up to eight hexadecimal digits wrap ("$FFFFFFFF" is -1). Empty: no value.
std::optional<std::int32_t> TextToInt(std::string_view text);

// True exactly when the first character is "Y" or "1" (upper-case Y only).
bool IniBoolValue(std::string_view text);
std::string BoolText(bool value);  // "Y" or "N"

// "r,g,b": the text must hold two commas; each part converts like TextToInt, a part that
// does not convert counts as 0, and each gives its low 8 bits. No value without two commas.
std::optional<TColorRef> IniColorValue(std::string_view text);
std::string ColorText(TColorRef colour);  // "255,255,255"

// The one character; character 0 gives the empty text, which reads back as character 0.
std::string CharText(char c);

char UpperAscii(char c);

}  // namespace settings
