/*
 * Converts flags, colours and single characters to and from their text in the settings file,
 * without touching the file or any shared state.
 */
#include "settings/store/value_text.h"

namespace settings {
bool IniBoolValue(std::string_view text) {
    return !text.empty() && (text[0] == 'Y' || text[0] == '1');
}

std::string BoolText(bool value) { return value ? "Y" : "N"; }

// Example: "300,,7" gives red 44 (300 & 255), green 0 and blue 7. In "1,2,3,4" the third part is
// "3,4", which does not convert, so blue is 0.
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
