/*
 * Tests a value against a pattern by peeling off one rule at a time. MatchPattern hands groups,
 * OR, AND and NOT to EvaluateStructure, which calls back for each part with the same value, then
 * tries a leading comparison. What is left is a character mask: MatchMaskChars compares it place
 * by place, and MatchStars uses that and PosMask to fit the pieces between stars. No state is
 * kept, so the order of the tests alone gives the rules their precedence.
 */
#include "installer/macros/patterns.h"

#include <string>

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The star rule: fixed pieces between the stars, first anchored at the start, last at
// the end, the others found in order without overlapping.
bool MatchStars(std::string_view value, std::string_view pattern) {
    // The pattern must contain a star, which MatchPattern checks before the call. For README.TXT
    // and R*ME*T, "R" is taken from the start, "ME" is found at 4 in EADME.TXT, and the remaining
    // .TXT ends in "T", so it matches.
    std::size_t star = pattern.find('*');
    std::string_view first = pattern.substr(0, star);
    if (value.size() < first.size() || !MatchMaskChars(value.substr(0, first.size()), first))
        return false;
    value.remove_prefix(first.size());
    pattern.remove_prefix(star + 1);
    for (std::size_t next; (next = pattern.find('*')) != std::string_view::npos;) {
        std::string_view piece = pattern.substr(0, next);
        int at = PosMask(value, piece);
        if (at == 0) return false;
        // at counts from 1, so at - 1 characters are skipped along with the piece. Taking the
        // earliest place leaves the most text for the pieces after it.
        value.remove_prefix(std::size_t(at - 1) + piece.size());
        pattern.remove_prefix(next + 1);
    }
    std::string_view last = pattern;
    // Only unused text is left, so the end cannot overlap an earlier piece: "AB" does not match
    // "AB*B".
    if (value.size() < last.size()) return false;
    return MatchMaskChars(value.substr(value.size() - last.size()), last);
}

}  // namespace

bool MatchMaskChars(std::string_view value, std::string_view mask) {
    if (value.size() != mask.size()) return false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char m = mask[i], v = value[i];
        if (m == '?' && !settings::IsBlank(v)) continue;
        if (m == '@' && IsLetter(v)) continue;
        if (m == '#' && IsDigit(v)) continue;
        // A wildcard that did not fit ends up here as an ordinary character, so "@" also accepts
        // an "@" and "#" accepts a "#".
        if (platform::AsciiUpper(m) != platform::AsciiUpper(v)) return false;
    }
    return true;
}

int PosMask(std::string_view text, std::string_view piece) {
    if (piece.empty()) return 1;
    if (piece.size() > text.size()) return 0;
    for (std::size_t i = 0; i + piece.size() <= text.size(); ++i)
        if (MatchMaskChars(text.substr(i, piece.size()), piece)) return int(i + 1);
    return 0;
}

bool MatchPattern(std::string_view value, std::string_view pattern) {
    // These words also stand in for groups that EvaluateStructure has already decided, so they
    // must not be read as masks.
    if (platform::EqualsIgnoreCase(pattern, "True")) return true;
    if (platform::EqualsIgnoreCase(pattern, "False")) return false;
    bool result = false;
    auto sub = [value](std::string_view part) { return MatchPattern(value, part); };
    if (EvaluateStructure(pattern, sub, result)) return result;
    // Must come before the table, where "<" would take the first character of "<>".
    if (StartsWith(pattern, "<>")) return !MatchPattern(value, settings::TrimLeft(pattern.substr(2)));
    struct Comparison {
        std::string_view op;
        bool (*holds)(int order);
    };
    static const Comparison kComparisons[] = {
        {"<=", [](int c) { return c <= 0; }}, {">=", [](int c) { return c >= 0; }},
        {"==", [](int c) { return c == 0; }}, {"<", [](int c) { return c < 0; }},
        {">", [](int c) { return c > 0; }},
    };
    for (const Comparison& c : kComparisons) {
        if (!StartsWith(pattern, c.op)) continue;
        std::string left = platform::AsciiUpper(value);
        std::string right = platform::AsciiUpper(pattern.substr(c.op.size()));
        // The order is that of text in capitals, not of numbers: the value 10 passes "<9".
        return c.holds(left.compare(right));
    }
    // Comes after "==", which is in the table above and takes the rest literally: "=A*" accepts
    // ABC, "==A*" only A* itself.
    if (StartsWith(pattern, "=")) return MatchPattern(value, settings::TrimLeft(pattern.substr(1)));
    if (pattern.find('*') == std::string_view::npos) return MatchMaskChars(value, pattern);
    return MatchStars(value, pattern);
}
