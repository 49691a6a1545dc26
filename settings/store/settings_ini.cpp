/*
 * Converts between typed values and the text held in the file named by SettingsFileName. Every
 * access passes through Read or Write, which supply that name, so a change of file affects the
 * next call at once. The value forms themselves come from the shared text conversions.
 */
#include "settings/store/settings_ini.h"

#include "platform/profile.h"
#include "settings/store/value_text.h"
#include "settings/strings/text_functions.h"

namespace settings {
namespace {

// Buffer sizes of the reads, terminator included.
constexpr std::size_t kTextBuffer = 257;
// Leaves 20 characters, enough for any signed 32-bit decimal with its sign.
constexpr std::size_t kIntBuffer = 21;
constexpr std::size_t kBoolBuffer = 6;
constexpr std::size_t kCharBuffer = 6;
// Leaves 14 characters; the longest text written, "255,255,255", takes 11.
constexpr std::size_t kColorBuffer = 15;

std::string Read(std::string_view section, std::string_view key, std::string_view def,
                 std::size_t size) {
    return platform::GetPrivateProfileString(section, key, def, SettingsFileName, size);
}

void Write(std::string_view section, std::string_view key, std::string_view value) {
    platform::WritePrivateProfileString(section, key, value, SettingsFileName);
}

}  // namespace

std::string ReadIniString(std::string_view section, std::string_view key, std::string_view def) {
    return CutText(Read(section, key, def, kTextBuffer));
}

void WriteIniString(std::string_view section, std::string_view key, std::string_view value) {
    Write(section, key, value);
}

// Reads with an empty default, so a missing key and unusable text both end in value_or.
std::int32_t ReadIniInteger(std::string_view section, std::string_view key, std::int32_t def) {
    return TextToInt(Read(section, key, "", kIntBuffer)).value_or(def);
}

void WriteIniInteger(std::string_view section, std::string_view key, std::int32_t value) {
    Write(section, key, std::to_string(value));
}

// The default travels as "Y" or "N" and is parsed back. Only a missing key gets it: text present
// with another first character is false.
bool ReadIniBool(std::string_view section, std::string_view key, bool def) {
    return IniBoolValue(Read(section, key, BoolText(def), kBoolBuffer));
}

void WriteIniBool(std::string_view section, std::string_view key, bool value) {
    Write(section, key, BoolText(value));
}

// A default of character 0 becomes empty text and returns through the empty branch.
char ReadIniChar(std::string_view section, std::string_view key, char def) {
    std::string value = Read(section, key, CharText(def), kCharBuffer);
    return value.empty() ? '\0' : value[0];
}

void WriteIniChar(std::string_view section, std::string_view key, char value) {
    Write(section, key, CharText(value));
}

TColorRef ReadIniColor(std::string_view section, std::string_view key, TColorRef def) {
    return IniColorValue(Read(section, key, "", kColorBuffer)).value_or(def);
}

void WriteIniColor(std::string_view section, std::string_view key, TColorRef value) {
    Write(section, key, ColorText(value));
}

}  // namespace settings
