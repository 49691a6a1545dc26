#include "platform/path_text.h"

namespace platform {

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool IsLinuxAbsolutePath(std::string_view path) { return !path.empty() && path[0] == '/'; }

bool HasDriveLetter(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    char c = AsciiUpper(path[0]);
    return c >= 'A' && c <= 'Z';
}

bool HasDirectoryPart(std::string_view path) { return !ExtractFilePath(path).empty(); }

std::string ExtractFilePath(std::string_view path) {
    // i stands one past the character tested, so the unsigned count can stop at 0 and the
    // separator is kept: "C:\A\B.TXT" gives "C:\A\".
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsPathSeparator(path[i - 1])) return std::string(path.substr(0, i));
    // Reached when there is no separator: "C:X.PGN" gives "C:".
    if (HasDriveLetter(path)) return std::string(path.substr(0, 2));
    return {};
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(ExtractFilePath(path).size()));
}

std::string ExtractFileExt(std::string_view path) {
    std::string name = ExtractFileName(path);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    std::size_t nameStart = ExtractFilePath(path).size();
    std::size_t dot = path.rfind('.');
    // A dot in the directory part starts no extension: in "A.B\C" the dot is at 1 and the name at
    // 4, so ext is appended.
    std::size_t end = (dot == std::string_view::npos || dot < nameStart) ? path.size() : dot;
    std::string out(path.substr(0, end));
    out += ext;
    return out;
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string AsciiUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(AsciiUpper(a[i]));
        const unsigned char y = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    // An empty part is found in any text, even an empty one.
    for (std::size_t i = 0; i + part.size() <= text.size(); ++i)
        if (EqualsIgnoreCase(text.substr(i, part.size()), part)) return true;
    return false;
}

}  // namespace platform
