#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/store/settings_record.h"

// Typed access to the current settings file (SettingsFileName), in the value forms of
// the settings file. Readers return the default for a missing key or a bad value;
// writers do not report failures.

namespace settings {

// Up to 256 characters are read; the result is cut to 255.
std::string ReadIniString(std::string_view section, std::string_view key, std::string_view def);
void WriteIniString(std::string_view section, std::string_view key, std::string_view value);

std::int32_t ReadIniInteger(std::string_view section, std::string_view key, std::int32_t def);
void WriteIniInteger(std::string_view section, std::string_view key, std::int32_t value);

bool ReadIniBool(std::string_view section, std::string_view key, bool def);
void WriteIniBool(std::string_view section, std::string_view key, bool value);

// A key present with an empty value gives character 0.
char ReadIniChar(std::string_view section, std::string_view key, char def);
void WriteIniChar(std::string_view section, std::string_view key, char value);

TColorRef ReadIniColor(std::string_view section, std::string_view key, TColorRef def);
void WriteIniColor(std::string_view section, std::string_view key, TColorRef value);

}  // namespace settings
