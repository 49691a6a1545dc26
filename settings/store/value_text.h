#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/store/settings_record.h"
#include "settings/strings/number_text.h"

// Value forms of the settings file, shared with every reader of key-and-value text.

namespace settings {

// TextToInt, the standard text-to-number conversion, comes from the string functions.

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
