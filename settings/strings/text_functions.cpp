/*
 * Small text helpers that cut, trim, search and re-case short strings without changing their
 * input. The view trims do the work, and the string trims copy their results. Those views point
 * into the caller's text and must not outlive it.
 */
#include "settings/strings/text_functions.h"

#include <algorithm>

#include "platform/path_text.h"

namespace settings {

std::string CutText(std::string_view s, std::size_t capacity) {
    return std::string(s.substr(0, std::min(s.size(), capacity)));
}

std::string TwoDigitStr(std::int32_t n) {
    std::string digits = std::to_string(n);
    return n < 10 ? "0" + digits : digits;
}

std::string_view TrimmedRight(std::string_view s) {
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view TrimmedLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string TrimRight(std::string_view s) { return std::string(TrimmedRight(s)); }

std::string TrimLeft(std::string_view s) { return std::string(TrimmedLeft(s)); }

// Both cuts are made on views, so only the final text is copied.
std::string TrimBoth(std::string_view s) { return std::string(TrimmedRight(TrimmedLeft(s))); }

std::string UpperText(std::string_view s) { return platform::AsciiUpper(s); }

int LastPos(std::string_view sub, std::string_view s) {
    if (sub.size() > s.size()) return 0;
    std::size_t p = s.rfind(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

// An empty sub is found at once and gives 1, even in an empty s.
int FirstPos(std::string_view sub, std::string_view s) {
    std::size_t p = s.find(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

std::string FileBaseName(std::string_view path) {
    std::string name = platform::ExtractFileName(path);
    // Cuts at the first dot, not the last: "game.v2.pgn" gives "game", and ".ini" gives an empty
    // name.
    std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CapitalisedFileTitle(std::string_view path) {
    std::string title = FileBaseName(path);
    for (char& c : title)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (!title.empty()) title[0] = platform::AsciiUpper(title[0]);
    return title;
}

std::string PCharToStr(const char* p, int n) {
    if (!p || n <= 0) return {};
    std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(n), kShortTextMax);
    // The limit is tested before the byte is read, so a buffer of n bytes needs no terminating
    // zero.
    std::size_t len = 0;
    while (len < limit && p[len] != '\0') ++len;
    return std::string(p, len);
}

}  // namespace settings
