/*
 * Cuts tokens off the front or back of a text and leaves the remainder for the next call, so a
 * caller reads a line by calling repeatedly. The Cut functions work on views without copying; the
 * string versions wrap them and write the remainder back.
 */
#include "settings/strings/token_functions.h"

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace settings {

namespace {

// The left-trimmed s up to the position that find gives in it; s keeps what follows,
// left-trimmed.
template <typename Find>
std::string_view CutAt(std::string_view& s, Find find) {
    s = TrimmedLeft(s);
    const std::size_t p = find(s);
    const std::string_view token = s.substr(0, p);
    // Without a separator the whole text is the token and nothing remains. The test is needed
    // because npos + 1 wraps to 0 and would hand the same text back again.
    s = p == std::string_view::npos ? std::string_view() : TrimmedLeft(s.substr(p + 1));
    return token;
}

}  // namespace

std::string_view CutFirst(std::string_view& s, char ch) {
    return CutAt(s, [ch](std::string_view t) { return t.find(ch); });
}

std::string_view CutWord(std::string_view& s) {
    return CutAt(s, [](std::string_view t) {
        for (std::size_t i = 0; i < t.size(); ++i)
            if (t[i] == ' ' || t[i] == '\t') return i;
        return std::string_view::npos;
    });
}

std::string SplitFirst(std::string& s, char ch) {
    std::string_view rest = s;
    std::string token(CutFirst(rest, ch));
    // The remainder still points into s, so it is copied to a new string before s is replaced; the
    // token was copied earlier for the same reason.
    s = std::string(rest);
    return token;
}

std::string SplitLast(std::string& s, char ch) {
    s = TrimBoth(s);
    std::size_t p = s.rfind(ch);
    // Without ch the result is empty and s keeps its whole text, trimmed. With ',' the text "a, b,
    // c" gives "c" and leaves "a, b".
    if (p == std::string::npos) return {};
    std::string token = TrimLeft(std::string_view(s).substr(p + 1));
    s = TrimRight(std::string_view(s).substr(0, p));
    return token;
}

std::string NextWord(std::string& s) {
    std::string_view rest = s;
    std::string token(CutWord(rest));
    s = std::string(rest);
    return token;
}

std::string NextEPDOperation(std::string& s) { return SplitFirst(s, ';'); }

std::string NextPGNToken(std::string& s) {
    std::string token = NextWord(s);
    std::size_t p = token.find('.');
    if (p == std::string::npos) return token;
    while (p + 1 < token.size() && token[p + 1] == '.') ++p;
    // Splits a move number from a move written against it: "12...e5 Nf3" returns "12..." and
    // leaves "e5 Nf3". All dots in the run stay with the number.
    s = token.substr(p + 1) + " " + s;
    token.resize(p + 1);
    return token;
}

std::string_view CutNumber(std::string_view& s) {
    if (s.empty()) return {};
    // The first character is taken whatever it is, so a sign or prefix stays with its digits: "-5
    // x" gives "-5" and leaves "x".
    std::size_t i = 1;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    const std::string_view token = s.substr(0, i);
    s = TrimmedLeft(s.substr(i));
    return token;
}

std::string NextNumber(std::string& s) {
    std::string_view rest = s;
    std::string token(CutNumber(rest));
    s = std::string(rest);
    return token;
}

bool IsTagLine(std::string_view line, std::string_view tag) {
    if (line.empty() || line.front() != '[' || line.back() != ']') return false;
    std::string_view rest = line.substr(1);
    // The tag must be followed by a space or tab; "[White]" yields the word "White]" and does not
    // match "White".
    return platform::EqualsIgnoreCase(CutWord(rest), tag);
}

std::string QuotedText(std::string_view s) {
    std::size_t open = s.find('"');
    if (open == std::string_view::npos) return {};
    std::size_t close = s.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return TrimBoth(s.substr(open + 1, close - open - 1));
}

// Depth and comment state carry over from line to line, so pass the same variables for each line.
// Brackets inside braces are not counted, and ';' ends the search in this line. At depth 1, "a (b)
// c) d" goes to 2, back to 1, and returns 8; depth is left at 1 for the caller to lower.
int FindVariationEnd(std::string_view line, std::int16_t& depth, TOpenComment& comment) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (comment == TOpenComment::Brace) {
            if (c == '}') comment = TOpenComment::None;
        } else if (c == '{') {
            comment = TOpenComment::Brace;
        } else if (c == ';') {
            return 0;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 1) return static_cast<int>(i + 1);
            --depth;
        }
    }
    return 0;
}

}  // namespace settings
