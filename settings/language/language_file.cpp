/*
 * Keeps the state of one open language file: its path, its [Messages] held in memory, and an
 * optional directory used in place of the program's own. OpenLanguageFile turns the Language
 * setting into a path through FindLanguageFile and loads the messages. GetMessageText answers from
 * that map, while section texts and objects are read from the file at each call. Closing clears
 * path and map but keeps the directory, so a later opening searches the same place.
 */
#include "settings/language/language_file.h"

#include <unordered_map>

#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "platform/profile.h"
#include "settings/directories/program_dirs.h"
#include "settings/store/settings_record.h"
#include "settings/strings/text_functions.h"

namespace settings {
namespace {

std::string gLanguageDirectory;
bool gDirectorySet = false;
std::string gLanguageFile;
// [Messages] read once at opening: the window asks for dozens of messages per redraw.
std::unordered_map<std::string, std::string> gMessages;

constexpr std::size_t kTextBuffer = 256;  // 255 characters

// Refusing separators, colons and wildcards keeps a language name inside the directory and stops
// it acting as a pattern in the listing FindLanguageFile makes.
bool IsPlainBaseName(std::string_view name) {
    if (name.empty() || platform::HasDirectoryPart(name)) return false;
    for (char c : name)
        if (c == '*' || c == '?' || c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return name != "." && name != "..";
}

// Tells whether the file gave at least one message. The map is emptied first, so a failed call
// also drops the messages read before.
bool ReadMessages(const std::string& file) {
    gMessages.clear();
    if (file.empty() || !platform::FileExists(file)) return false;
    for (platform::ProfileEntry& e : platform::GetPrivateProfileSection("Messages", file))
        gMessages.emplace(TrimBoth(e.key), CutText(e.value));  // the first entry of a key wins
    return !gMessages.empty();
}

}  // namespace

void SetLanguageDirectory(std::string_view directory) {
    gLanguageDirectory = std::string(directory);
    gDirectorySet = !directory.empty();
}

std::string LanguageDirectory() {
    if (gDirectorySet) {
        std::string dir = gLanguageDirectory;
        // back() needs a non-empty string, which gDirectorySet guarantees; "lang" becomes "lang/".
        if (!platform::IsPathSeparator(dir.back())) dir += '/';
        return dir;
    }
    return FindProgramDirs().ProgramDir;
}

std::string FindLanguageFile(std::string_view directory, std::string_view language) {
    if (!IsPlainBaseName(language)) return {};
    std::string wanted = std::string(language) + ".lng";
    std::string spelled = std::string(directory) + wanted;
    if (platform::FileExists(spelled)) return spelled;
    // Reached only when the exact spelling is not found: on a case-sensitive file system "german"
    // still finds German.lng.
    for (const platform::DirEntry& e : platform::ListDirectory(spelled, platform::kListFiles))
        if (platform::EqualsIgnoreCase(e.name, wanted)) return std::string(directory) + e.name;
    return spelled;
}

std::string GetLanguageFileName() { return FindLanguageFile(LanguageDirectory(), Settings.Language); }

std::string OpenLanguageFile() {
    gLanguageFile = GetLanguageFileName();
    if (ReadMessages(gLanguageFile)) return {};
    // A file without messages would show a number for every text: English serves instead.
    const std::string fallback = FindLanguageFile(LanguageDirectory(), kFallbackLanguage);
    // With no usable fallback the first file stays the open one. Trying the fallback may have
    // replaced the map, so the first file is read again, and its path remains set for the other
    // sections.
    if (platform::EqualsIgnoreCase(fallback, gLanguageFile) || !ReadMessages(fallback)) {
        ReadMessages(gLanguageFile);
        return {};
    }
    // Must be taken before Language is overwritten below, or the caller would report English as
    // the refused name.
    std::string refused = CutText(Settings.Language);
    gLanguageFile = fallback;
    Settings.Language = kFallbackLanguage;
    return refused;
}

void CloseLanguageFile() {
    gLanguageFile.clear();
    gMessages.clear();
}

const std::string& LanguageFilePath() { return gLanguageFile; }

std::string ReadLanguageText(std::string_view section, std::string_view key, std::string_view def) {
    if (gLanguageFile.empty()) return CutText(def);
    return platform::GetPrivateProfileString(section, key, def, gLanguageFile, kTextBuffer);
}

std::string GetMessageText(std::uint16_t number) {
    // The key is the plain decimal number: an entry "1061" is found, one written "01061" is not.
    std::string n = std::to_string(number);
    auto found = gMessages.find(n);
    return found != gMessages.end() ? found->second : "Error/Message #" + n;
}

std::string GetSectionText(std::string_view section, std::uint16_t number) {
    std::string n = std::to_string(number);
    return ReadLanguageText(section, n, "Text #" + n);
}

std::vector<LanguageObjectEntry> ReadLanguageObjects() {
    std::vector<LanguageObjectEntry> entries;
    if (gLanguageFile.empty()) return entries;
    for (platform::ProfileEntry& e : platform::GetPrivateProfileSection("Objects", gLanguageFile)) {
        std::string key = TrimBoth(e.key);
        std::string value = CutText(TrimBoth(e.value));
        // Skipped entries never count as seen, so a key first given with an empty value can still
        // be taken from a later line. Duplicates are compared ignoring case.
        if (key.empty() || value.empty()) continue;
        bool seen = false;
        for (const LanguageObjectEntry& earlier : entries)
            if (platform::EqualsIgnoreCase(earlier.key, key)) seen = true;
        if (!seen) entries.push_back({std::move(key), std::move(value)});
    }
    return entries;
}

std::string ReadLanguageStatus(std::string_view language) {
    std::string file = FindLanguageFile(LanguageDirectory(), language);
    if (file.empty()) return {};
    return platform::GetPrivateProfileString("Introduction", "Status", "", file, kTextBuffer);
}

}  // namespace settings
