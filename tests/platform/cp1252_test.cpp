/*
 * Checks the conversions between Windows-1252, UTF-8 and single code points. Valid text must come
 * back unchanged, and what has no counterpart turns into a replacement character or -1.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1252.h"

namespace {

using namespace platform;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The counter is an int because a char could never reach 256.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x80", "\xE2\x82\xAC"},        // euro sign
        {"\x96", "\xE2\x80\x93"},        // en dash
        {"\x9F", "\xC5\xB8"},            // Y with diaeresis
        {"\xA0", "\xC2\xA0"},            // no-break space
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"\xFF", "\xC3\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

// A whole but unmappable character gives one replacement, while a broken sequence gives one per
// byte: two for the overlong form, three for the surrogate.
TEST(Cp1252, UnmappableAndBrokenInputBecomeTheReplacement) {
    EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");            // no Windows-1252 byte
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80", '_'), "_");   // outside the BMP
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");                  // cut sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");               // overlong form
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");          // surrogate
    EXPECT_EQ(UnicodeToCp1252(0x20AC), 0x80);
    EXPECT_EQ(UnicodeToCp1252(0x4E2D), -1);
    // Windows-1252 assigns no character to 0x81; it maps to the same number, which the round trip
    // above depends on.
    EXPECT_EQ(Cp1252ToUnicode(0x81), 0x81u);
}

}  // namespace
