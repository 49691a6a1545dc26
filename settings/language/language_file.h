#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The open language file: every message, tip and form text of the game program. A missing
// file is no error: messages read "Error/Message #n", tips "Text #n", and the forms keep
// their own texts.

namespace settings {

// The directory searched for language files; empty (the start) means the directory of the
// running program. Tests and callers that know the program directory set it.
void SetLanguageDirectory(std::string_view directory);
std::string LanguageDirectory();  // with its trailing separator, or empty

// The file of a language in directory, the name compared ignoring case (an exact match
// wins); when none exists, directory + language + ".lng" as written. Empty when language
// is empty or more than a plain base name (a path, a drive, wildcards).
std::string FindLanguageFile(std::string_view directory, std::string_view language);

// The file for the Language setting.
std::string GetLanguageFileName();

inline constexpr const char* kFallbackLanguage = "English";
inline constexpr std::uint16_t kMsgLanguageFallback = 1061;

// Opens the file of the Language setting. A name that is no plain file name, or whose file
// is missing or holds no [Messages], gives way to English.lng when that file is usable:
// Language then becomes "English" and the result is the name refused, for the caller to
// report once (message kMsgLanguageFallback). Otherwise the result is empty.
std::string OpenLanguageFile();
void CloseLanguageFile();
// The file opened last; empty while closed or when the Language setting was refused.
const std::string& LanguageFilePath();

// [section] key of the open language file, at most 255 characters; def when missing.
std::string ReadLanguageText(std::string_view section, std::string_view key, std::string_view def);

std::string GetMessageText(std::uint16_t number);
std::string GetSectionText(std::string_view section, std::uint16_t number);

// The [Objects] entries in file order, each key once (the first wins), with the blanks
// around "=" removed; entries with an empty key or value are left out.
struct LanguageObjectEntry {
    std::string key;
    std::string value;
};
std::vector<LanguageObjectEntry> ReadLanguageObjects();

// The [Introduction] "Status" text of a language, read from its file in the language
// directory without opening it as the current language; empty when absent.
std::string ReadLanguageStatus(std::string_view language);

}  // namespace settings
