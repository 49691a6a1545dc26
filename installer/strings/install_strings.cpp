/*
 * Takes fields and words off texts, builds DOS paths, replaces text, and tests names, directories
 * and file sizes. The field functions rest on SplitHead: SplitTrimmed adds the trimming, and
 * NextField, SplitWord and NextIntField use it to shorten the caller's string, so repeated calls
 * walk through a line from left to right. FirstWord works on a copy instead. Nothing is kept here
 * between calls, but DirAccessible changes the current directory of the DOS path layer.
 */
#include "installer/strings/install_strings.h"

#include <cctype>
#include <fstream>
#include <limits>

#include "platform/cp1252.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

std::string SplitHead(std::string& text, std::string_view sep) {
    // find would report an empty separator at 0 and nothing would ever be taken off, so it is
    // treated as absent.
    std::size_t at = sep.empty() ? std::string::npos : text.find(sep);
    if (at == std::string::npos) {
        std::string head = std::move(text);
        // A moved-from string has no guaranteed content; clearing it tells callers that nothing is
        // left.
        text.clear();
        return head;
    }
    std::string head = text.substr(0, at);
    text.erase(0, at + sep.size());
    return head;
}

std::string SplitTrimmed(std::string& text, std::string_view sep) {
    // Leading blanks of the head stay: " A , B" split at "," gives " A" and "B".
    std::string head = settings::TrimRight(SplitHead(text, sep));
    text = settings::TrimLeft(text);
    return head;
}

std::string NextField(std::string& line, std::string_view delimiter) {
    return SplitTrimmed(line, delimiter);
}

// Only a space ends the word; a tab stays inside it.
std::string SplitWord(std::string& text) { return SplitTrimmed(text, " "); }

std::string FirstWord(std::string_view text) {
    std::string copy(text);
    return SplitTrimmed(copy, " ");
}

int32_t NextIntField(std::string& line, std::string_view delimiter) {
    return TextToIntDef(NextField(line, delimiter), 0);
}

std::string StripBackslash(std::string_view path) {
    std::string result(path);
    // "C:\" keeps its backslash because "C:" alone means the current directory of that drive.
    if (!result.empty() && result.back() == '\\' && !(result.size() == 3 && result[1] == ':'))
        result.pop_back();
    return result;
}

std::string AddBackslash(std::string_view path) {
    std::string result(path);
    // A Linux directory ("/home/u/") already ends with its separator.
    if (!result.empty() && result.back() != '\\' && result.back() != '/') result += '\\';
    return result;
}

std::string MakeAbsolute(std::string_view dir, std::string_view name) {
    if (name.find(':') != std::string_view::npos || platform::IsLinuxAbsolutePath(name))
        return std::string(name);
    if (!name.empty() && name[0] == '\\') {
        // With dir "D:\GAME" the name "\X" becomes "D:\X".
        if (dir.find(':') == 1) return std::string(dir.substr(0, 2)) + std::string(name);
        return std::string(name);
    }
    return settings::CutText(AddBackslash(dir) + std::string(name));
}

void ReplaceText(std::string& text, std::string_view search, std::string_view replacement,
                 std::size_t maxLength) {
    if (search.empty()) return;
    // Scanning from the start again can only loop when the replacement re-creates the
    // searched text, directly or with its neighbours; the step bound catches the latter.
    const bool forward = replacement.find(search) != std::string_view::npos;
    // With the default length this allows 1024 replacements that search from the start. After that
    // the search moves on behind each replacement, which is what ends a text that keeps re-forming
    // the searched one.
    const std::size_t stepBound = 4 * (maxLength + 1);
    std::size_t from = 0;
    for (std::size_t steps = 0;; ++steps) {
        const bool scanOn = forward || steps >= stepBound;
        // Four backslashes with "\\" replaced by "\" shrink to three, two and then one, since each
        // search starts at 0 again.
        std::size_t at = text.find(search, scanOn ? from : 0);
        if (at == std::string::npos) break;
        text.replace(at, search.size(), replacement);
        if (text.size() > maxLength) text.resize(maxLength);
        from = at + replacement.size();
        if (scanOn && from >= text.size()) break;
    }
}

bool DirAccessible(std::string_view dir) {
    return platform::SetCurrentDirectory(StripBackslash(dir));
}

int PosNoCase(std::string_view search, std::string_view text) {
    return settings::FirstPos(settings::UpperText(search), settings::UpperText(text));
}

int32_t FileSizeOfName(std::string_view name) {
    std::optional<std::string> host = platform::ToHostPath(name);
    if (!host || !platform::FileExists(name)) return 0;
    // Opening at the end lets tellg give the size without reading the content.
    std::ifstream in(*host, std::ios::binary | std::ios::ate);
    if (!in) return 0;
    std::streamoff size = in.tellg();
    if (size < 0) return 0;
    // A larger size is held at the int32_t maximum, as the conversion could otherwise turn it
    // negative.
    if (size > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return int32_t(size);
}

std::string ShowableText(std::string_view text, std::size_t maxLength) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The bytes Windows leaves undefined map to C1 controls, which show nothing either.
        const char32_t cp = platform::Cp1252ToUnicode(c);
        std::string piece(1, ch);
        // The two hex digits are the high and low half of the byte, so 0x1A shows as \x1A.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) piece = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        // An escape is added whole or not at all, and the dots come on top of maxLength: at 80, an
        // escape after 78 characters is left out and the result has 81.
        if (shown.size() + piece.size() > maxLength) {
            shown += "...";
            break;
        }
        shown += piece;
    }
    return shown;
}

bool IsInstallTempName(std::string_view name) {
    const std::string_view pattern = kInstallTempName;
    // The six X places are cut off the pattern, leaving 9 fixed characters that must match
    // exactly, case included.
    const std::size_t fixed = pattern.size() - 6;
    if (name.size() != pattern.size() || name.substr(0, fixed) != pattern.substr(0, fixed)) return false;
    for (const char c : name.substr(fixed))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}
