/*
 * Parses a whole text as a signed 32-bit integer in one pass, refusing it at the first unexpected
 * character.
 */
#include "settings/strings/number_text.h"

namespace settings {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const bool hex = i < text.size() && text[i] == '$';
    if (hex) ++i;
    if (i == text.size()) return std::nullopt;
    // A minus sign allows one more, so "-2147483648" converts while "2147483648" does not.
    const std::int64_t limit = hex ? 0xFFFFFFFFLL : 2147483647LL + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + d;
        // Checking after each digit keeps value far below the 64-bit limit, however long the text
        // is.
        if (value > limit) return std::nullopt;
    }
    // Hexadecimal is a bit pattern: "$FFFFFFFF" gives -1, and "-$FFFFFFFF" gives 1. Negating
    // unsigned bits avoids signed overflow.
    if (hex) {
        std::uint32_t bits = static_cast<std::uint32_t>(value);
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue) {
    return TextToInt(text).value_or(defaultValue);
}

}  // namespace settings
