#include "settings/store/value_text.h"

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
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i == text.size() || text.size() - i > 8) return std::nullopt;
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            int d = HexDigit(text[i]);
            if (d < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        if (negative) value = 0u - value;
        return static_cast<std::int32_t>(value);
    }
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IniBoolValue(std::string_view text) {
    return !text.empty() && (text[0] == 'Y' || text[0] == '1');
}

std::string BoolText(bool value) { return value ? "Y" : "N"; }

std::optional<TColorRef> IniColorValue(std::string_view text) {
    std::size_t first = text.find(',');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find(',', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    auto part = [](std::string_view p) {
        return static_cast<unsigned>(TextToInt(p).value_or(0)) & 0xFFu;
    };
    return MakeColorRef(part(text.substr(0, first)),
                        part(text.substr(first + 1, second - first - 1)),
                        part(text.substr(second + 1)));
}

std::string ColorText(TColorRef c) {
    return std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
           std::to_string(BlueOf(c));
}

std::string CharText(char c) { return c == '\0' ? std::string() : std::string(1, c); }

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace settings
