/*
 * Checks the strings that say which character of a chess font draws which piece. DefaultFontChars
 * gives the built-in string for a font name, ReadFontChars lets the [FontChars] section override
 * it, and FigureChar picks one character out of the string in the global Settings. The last test
 * sends such a string through save and load.
 */
#include <gtest/gtest.h>

#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_file.h"
#include "temp_settings_dir.h"

using namespace settings;

namespace {

struct MapCase {
    const char* font;
    // Cells by piece type 0..6: light square white, light black, dark white, dark black.
    const char* lightWhite;
    const char* lightBlack;
    const char* darkWhite;
    const char* darkBlack;
};

TEST(FigureChar, EveryCellOfTheMaps) {
    const MapCase cases[] = {
        {"Chess Merida", "*kqrbnp", "*lwtvmo", "+KQRBNP", "+LWTVMO"},
        {"Chess", "=kqrbhp", "=lwtnjo", "+KQRBHP", "+LWTNJO"},
        {"Chess Usual", " kqrbnp", " lwtvmo", "+KQRBNP", "+LWTVMO"},
    };
    for (const MapCase& c : cases) {
        // FigureChar takes no map argument but reads this global, so it must be set before the
        // cells are checked.
        Settings.FontChars = DefaultFontChars(c.font);
        // Square 0 is light and colour 0 is white. For Chess Merida, expected[1][0][5] is
        // darkWhite[5], which is 'N'. In the 22-character map, places 0 to 5 are the white pieces,
        // 6 to 11 the black ones, and 12 and 13 the empty light and dark squares; pieces on dark
        // squares are the same letters in upper case.
        const char* expected[2][2] = {{c.lightWhite, c.lightBlack}, {c.darkWhite, c.darkBlack}};
        for (int square = 0; square < 2; ++square)
            for (int colour = 0; colour < 2; ++colour)
                for (int type = 0; type <= 6; ++type)
                    EXPECT_EQ(FigureChar(square, colour, type), std::string(1, expected[square][colour][type]))
                        << c.font << " square " << square << " colour " << colour << " type " << type;
    }
    // A square or piece type out of range gives a blank.
    EXPECT_EQ(FigureChar(2, 0, 1), " ");
    EXPECT_EQ(FigureChar(0, 0, 7), " ");
}

TEST(DefaultFontChars, NamesIgnoringCase) {
    EXPECT_EQ(DefaultFontChars("chess usual"), "kqrbnplwtvmo +12345789");
    EXPECT_EQ(DefaultFontChars("CHESS MERIDA"), "kqrbnplwtvmo*+12345789");
    EXPECT_EQ(DefaultFontChars("Chess MONTREAL"), "kqrbnplwtvmo /12345789");
    EXPECT_EQ(DefaultFontChars("chess alpha"), std::string("kqrbnplwtvmo +!\"#$%&\x91("));
    // An unknown font and an empty name share one fallback map.
    EXPECT_EQ(DefaultFontChars("Arial"), "kqrbhplwtnjo=+ - /\\ _ ");
    EXPECT_EQ(DefaultFontChars(""), "kqrbhplwtnjo=+ - /\\ _ ");
}

class FontCharsFile : public TempSettingsDir {};

TEST_F(FontCharsFile, OverridesArePaddedAndCut) {
    // Maps have exactly 22 characters: the ten given here are padded with twelve blanks, and the
    // thirty are cut. A font without a key keeps its built-in map.
    WriteIni("[FontChars]\r\nchess merida=abcdefghij\r\nChess Line=" + std::string(30, 'z') + "\r\n");
    EXPECT_EQ(ReadFontChars("Chess Merida"), "abcdefghij" + std::string(12, ' '));
    EXPECT_EQ(ReadFontChars("Chess Line"), std::string(22, 'z'));
    EXPECT_EQ(ReadFontChars("Chess Usual"), "kqrbnplwtvmo +12345789");
}

TEST_F(FontCharsFile, TheByte91SurvivesSaveAndLoad) {
    LoadSettings(IniPath());
    Settings.FigureFont = "Chess Alpha";
    Settings.FontChars = DefaultFontChars("Chess Alpha");
    SaveSettings();
    // Looks at the raw file, where the map stands under its font's name and 0x91 must still be one
    // unchanged byte.
    EXPECT_NE(ReadIni().find("Chess Alpha=kqrbnplwtvmo +!\"#$%&\x91(\r\n"), std::string::npos);
    LoadSettings();
    EXPECT_EQ(Settings.FontChars, DefaultFontChars("Chess Alpha"));
}

}  // namespace
