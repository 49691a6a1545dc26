/*
 * Pure text functions that touch no files: they recognise and edit PATH lines, split KEY=VALUE
 * lines, build byte stamps and place them in a file image held in memory. The PATH functions that
 * look at directories share PathPrefixLength, so they agree on where the list begins. A stamp is
 * made in two steps, StampBytes for the bytes and PlaceStamp for their position. TakeMatchingItems
 * links script lists to file lines and changes the list, not the line.
 */
#include "installer/dosfiles/dos_config_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "installer/strings/install_strings.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

using settings::IsBlank;

std::string Trim(std::string_view s) { return settings::TrimBoth(s); }

// Length of the part before the directories: up to the first "=" when there is one,
// else the PATH word and the blanks after it.
std::size_t PathPrefixLength(const std::string& line) {
    // "SET PATH=C:\DOS" gives 9 and "PATH C:\DOS" gives 5.
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) return eq + 1;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    while (i < line.size() && IsBlank(line[i])) ++i;
    return i;
}

}  // namespace

bool IsPathLine(const std::string& line) {
    std::string rest = line;
    // For a line of blanks only, the search yields npos and the erase empties the string.
    rest.erase(0, rest.find_first_not_of(" \t"));
    std::string word = SplitTrimmed(rest, " ");
    // "SET PATH=C:\DOS" becomes "SET PATH" and matches; "SET PROMPT=$P" becomes "SET PROMPT" and
    // does not.
    if (platform::EqualsIgnoreCase(word, "SET")) word = "SET " + SplitTrimmed(rest, "=");
    return platform::EqualsIgnoreCase(word, "PATH") || platform::EqualsIgnoreCase(word, "SET PATH");
}

std::string RemovePathElement(const std::string& line, const std::string& dir) {
    const std::size_t prefix = PathPrefixLength(line);
    std::string head = line.substr(0, prefix);
    std::string rest = line.substr(prefix);
    std::vector<std::string> elements;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semi = rest.find(';', start);
        elements.push_back(rest.substr(start, semi == std::string::npos ? std::string::npos
                                                                        : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    const std::string wanted = Trim(dir);
    std::string joined;
    // A flag rather than a test for an empty result: an empty first element must still be followed
    // by its ";".
    bool first = true;
    for (const std::string& e : elements) {
        // Without the check for an empty name, a blank directory would match the empty elements.
        if (!wanted.empty() && platform::EqualsIgnoreCase(Trim(e), wanted)) continue;
        if (!first) joined += ';';
        joined += e;
        first = false;
    }
    // Removing C:\APP from "C:\DOS;C:\APP;;C:\WIN" leaves "C:\DOS;;C:\WIN", which becomes
    // "C:\DOS;C:\WIN" here. Longer runs shrink by one ";" per pass.
    for (std::size_t p; (p = joined.find(";;")) != std::string::npos;) joined.erase(p, 1);
    if (!joined.empty() && joined.back() == ';') joined.pop_back();
    return head + joined;
}

bool PathLineIsEmpty(const std::string& line) {
    // A lone ";" counts as empty because "PATH ;" is the DOS command that clears the search path.
    return Trim(std::string_view(line).substr(PathPrefixLength(line))).empty() ||
           Trim(std::string_view(line).substr(PathPrefixLength(line))) == ";";
}

TConfigEntry SplitConfigLine(const std::string& line) {
    const std::size_t eq = line.find('=');
    std::string_view key = std::string_view(line).substr(0, eq);
    while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
    std::string_view value;
    if (eq != std::string::npos) value = std::string_view(line).substr(eq + 1);
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    return {std::string(key), std::string(value)};
}

std::string StampBytes(char mode, const std::string& text, int32_t count) {
    const char m = platform::AsciiUpper(mode);
    // npos stands for no limit; a limit is at least 1, so the subtractions below cannot wrap.
    std::size_t room = count > 0 ? std::size_t(count) : std::string::npos;
    if (m == 'P') {
        if (room == 0) return {};
        // One byte of the field is kept for the length, which itself cannot exceed 255. "ABCDEF"
        // with a count of 4 gives the byte 3 and "ABC"; mode C gives "ABC" and a zero byte.
        const std::size_t n = std::min<std::size_t>({text.size(), room - (room != std::string::npos), 255});
        return std::string(1, char(n)) + text.substr(0, n);
    }
    if (m == 'C') {
        const std::size_t n = std::min(text.size(), room == std::string::npos ? room : room - 1);
        return text.substr(0, n) + std::string(1, '\0');
    }
    return text.substr(0, std::min(text.size(), room));
}

bool PlaceStamp(std::string& file, int32_t offset, const std::string& bytes) {
    // A field lies inside the file: an offset past its end is a wrong script number,
    // which must not grow the file by up to 2 GB of zero bytes.
    if (offset < 0 || std::size_t(offset) > file.size()) return false;
    const std::size_t at = std::size_t(offset);
    if (file.size() < at + bytes.size()) file.resize(at + bytes.size(), '\0');
    // Overwrites as many bytes as it writes, so later content keeps its offset. Four bytes at
    // offset 8 of a 10-byte file make it 12 bytes long.
    file.replace(at, bytes.size(), bytes);
    return true;
}

// Takes duplicates together, so a second equal line in the file finds no entry any more. The
// uninstall deletes a line on true; the install ignores the result.
bool TakeMatchingItems(TRecordList<TScriptItem>& list, const std::string& line) {
    const std::string wanted = Trim(line);
    bool found = false;
    for (auto it = list.begin(); it != list.end();) {
        if (platform::EqualsIgnoreCase(Trim(it->Text), wanted)) {
            it = list.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text;
}
