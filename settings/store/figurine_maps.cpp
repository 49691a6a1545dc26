/*
 * Chooses the character that draws a piece or an empty square in a chess font. A map comes from
 * the settings file or, failing that, from the built-in table for the font name; FigureChar then
 * picks a position in it and sets the letter case by square colour. The positions are shared by
 * all maps, so a new one must keep the same order and length.
 */
#include "settings/store/figurine_maps.h"

#include "platform/path_text.h"
#include "settings/store/settings_ini.h"
#include "settings/store/settings_record.h"

namespace settings {
namespace {

constexpr std::string_view kStandardFonts[] = {
    "Chess Adventurer", "Chess Bendimo-X", "Chess Berlin",      "Chess Condal",
    "Chess Harlequin",  "Chess Kingdom",   "Chess Leipzig",     "Chess Line",
    "Chess Pravona",    "Chess Magnetic",  "Chess Mark",        "Chess Tervalo",
    "Chess Maya",       "Chess Mediaeval", "Chess Merida",      "Chess Millennia-D",
    "Chess Millennia-L", "Chess Motif",
};

constexpr std::string_view kStandardMap = "kqrbnplwtvmo*+12345789";
constexpr std::string_view kUsualMap = "kqrbnplwtvmo +12345789";
constexpr std::string_view kMontrealMap = "kqrbnplwtvmo /12345789";
// The hexadecimal escape ends at "(" only because that is no hexadecimal digit; a digit or a
// letter from a to f there would be read as part of it.
constexpr std::string_view kAlphaMap = "kqrbnplwtvmo +!\"#$%&\x91(";
constexpr std::string_view kOtherMap = "kqrbhplwtnjo=+ - /\\ _ ";

static_assert(kStandardMap.size() == kFontCharsLength && kUsualMap.size() == kFontCharsLength &&
              kMontrealMap.size() == kFontCharsLength && kAlphaMap.size() == kFontCharsLength &&
              kOtherMap.size() == kFontCharsLength);

}  // namespace

std::string DefaultFontChars(std::string_view fontName) {
    for (std::string_view f : kStandardFonts)
        if (platform::EqualsIgnoreCase(f, fontName)) return std::string(kStandardMap);
    if (platform::EqualsIgnoreCase(fontName, "Chess Usual")) return std::string(kUsualMap);
    if (platform::EqualsIgnoreCase(fontName, "Chess Montreal")) return std::string(kMontrealMap);
    if (platform::EqualsIgnoreCase(fontName, "Chess Alpha")) return std::string(kAlphaMap);
    // Serves every name not matched above, the plain "Chess" and an empty name included.
    return std::string(kOtherMap);
}

std::string ReadFontChars(std::string_view fontName) {
    std::string map = ReadIniString("FontChars", fontName, DefaultFontChars(fontName));
    // Gives each map its full length, so that a short entry in the settings file still has all
    // positions.
    map.resize(kFontCharsLength, ' ');
    return map;
}

std::string FigureChar(int squareColour, int pieceColour, int pieceType) {
    return FigureChar(Settings.FontChars, squareColour, pieceColour, pieceType);
}

std::string FigureChar(std::string_view map, int squareColour, int pieceColour, int pieceType) {
    if (squareColour < 0 || squareColour > 1 || pieceColour < 0 || pieceColour > 1 ||
        pieceType < 0 || pieceType > 6)
        return " ";
    // Positions count from 1: a black queen is 2 + 6 * 1 = 8, "w" in the standard map, and an
    // empty dark square is 13 + 1 = 14, "+".
    std::size_t index = pieceType == 0 ? 13 + squareColour : pieceType + 6 * pieceColour;
    // A map passed in by the caller may be shorter than the position needed.
    if (index > map.size()) return " ";
    char c = map[index - 1];
    // The black queen's "w" stays as it is on a light square and becomes "W" on a dark one; signs
    // such as "+" are the same on both.
    if (squareColour == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (squareColour == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return std::string(1, c);
}

}  // namespace settings
