/*
 * Tests the line scrambler directly, without an installer window. Random lines with many special
 * bytes go through ScrambleLine and DescrambleLine, and the tests check that the text comes back
 * and that bytes with a meaning in a script file neither appear nor vanish. ScrambleLine may
 * refuse a line, so its result has to be looked at before the line is used.
 */
#include "installer/core/scramble.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// NUL, LF, CR and byte 26 must map to themselves, or a scrambled script would break into different
// lines.
bool Kept(char c) { return c == 0 || c == 10 || c == 13 || c == 26; }

std::string RandomLine(std::mt19937& rng) {
    // About one character in ten is drawn from this list, which includes the marker byte 21, so
    // the special cases turn up often.
    static const char kSpecial[] = {0, 10, 13, 26, 21, ' ', '~'};
    std::uniform_int_distribution<int> length(0, 255), byte(0, 255), pick(0, 9);
    std::string line(std::size_t(length(rng)), ' ');
    for (char& c : line) c = pick(rng) == 0 ? kSpecial[byte(rng) % sizeof kSpecial] : char(byte(rng));
    return line;
}

TEST(Scramble, RoundTripOfRandomLines) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 rng(20261221);
    // The last key is made partly of the special bytes themselves, to provoke clashes between key
    // and text.
    const TScrambleKey keys[] = {kDefaultScrambleKey, {0, 0, 0, 0, 0}, {0xFF, 0x0A, 0x0D, 0x1A, 0x15}};
    int refused = 0;
    for (const TScrambleKey& key : keys) {
        for (int i = 0; i < 4000; ++i) {
            const std::string plain = RandomLine(rng);
            std::string line = plain;
            if (!ScrambleLine(line, key)) {
                ++refused;
                // A refused line must be left exactly as it was.
                EXPECT_EQ(line, plain);
                continue;
            }
            ASSERT_EQ(line.size(), plain.size());
            for (std::size_t p = 0; p < line.size(); ++p)
                ASSERT_EQ(Kept(line[p]), Kept(plain[p])) << "a line break or NUL appeared";
            DescrambleLine(line, key);
            ASSERT_EQ(line, plain) << "line " << i;
        }
    }
    // Refusals are allowed but must stay rare: at most 3 of the 12000 lines.
    EXPECT_LE(refused, 3);
}

TEST(Scramble, SeveralLevels) {
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        const std::string plain = RandomLine(rng);
        std::string line = plain;
        // The chain stops at the first refusal, and such a line is skipped because its number of
        // levels is then unknown.
        bool ok = ScrambleLine(line) && ScrambleLine(line) && ScrambleLine(line);
        if (!ok) continue;
        for (int k = 0; k < 3; ++k) DescrambleLine(line);
        ASSERT_EQ(line, plain);
    }
}

TEST(Scramble, DescramblingNeverMakesALineBreakOrNul) {
    std::mt19937 rng(11);
    for (int i = 0; i < 4000; ++i) {
        // The input was never scrambled, as when a script is read with the wrong key; even then no
        // new line break may arise.
        const std::string input = RandomLine(rng);
        std::string line = input;
        DescrambleLine(line);
        for (std::size_t p = 0; p < line.size(); ++p)
            if (Kept(line[p])) {
                ASSERT_EQ(line[p], input[p]);
            }
    }
}

TEST(Scramble, EmptyAndMarkerLinesStay) {
    std::string line;
    DescrambleLine(line);
    EXPECT_EQ(line, "");
    // The marker maps to itself, so the reader can still recognise it at a deeper level.
    line = "\x15";
    DescrambleLine(line);
    EXPECT_EQ(line, "\x15");
    EXPECT_TRUE(ScrambleLine(line));
    EXPECT_EQ(line, "\x15");
}

TEST(Scramble, ScrambledTextIsNotPlain) {
    std::string line = "TITLE Vardel Prame 16";
    ASSERT_TRUE(ScrambleLine(line));
    EXPECT_EQ(line.find("Vardel"), std::string::npos);
}

TEST(Scramble, KeyText) {
    TScrambleKey key{};
    // A key is ten hex digits in either case, two for each of five bytes.
    EXPECT_TRUE(ParseScrambleKey("015ac3963C", key));
    EXPECT_EQ(key, kDefaultScrambleKey);
    EXPECT_FALSE(ParseScrambleKey("015AC3963", key));
    EXPECT_FALSE(ParseScrambleKey("015AC3963G", key));
    // Both failed parses, one digit short and one not hex, must leave the earlier key in place.
    EXPECT_EQ(key, kDefaultScrambleKey);
}

}  // namespace
