/*
 * Pins the edge cases of the small text helpers with tables of inputs and expected results:
 * padding, trimming, upper case, searching, file names and length limits. Positions count from 1,
 * with 0 for not found, and the length limit is 255 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/strings/text_functions.h"

namespace {

using namespace settings;

TEST(TextFunctions, TwoDigitStr) {
    // The zero is added to a value below 10, not to a short text, so negative numbers get it in
    // front of their sign: -5 gives "0-5".
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "00"}, {9, "09"}, {10, "10"}, {123, "123"}, {-5, "0-5"},
        {INT32_MIN, "0-2147483648"}, {INT32_MAX, "2147483647"},
    };
    for (const auto& [n, want] : cases) EXPECT_EQ(TwoDigitStr(n), want) << n;
}

struct TrimCase {
    std::string in;
    std::string left, right, both;
};

TEST(TextFunctions, Trims) {
    // Codes below 32 are trimmed like the blank. Bytes of 128 and up are negative where char is
    // signed, so a plain signed comparison with ' ' would wrongly trim them.
    const TrimCase cases[] = {
        {"  ab c \t", "ab c \t", "  ab c", "ab c"},
        {" \t \t", "", "", ""},
        {"", "", "", ""},
        {"x\xA0", "x\xA0", "x\xA0", "x\xA0"},                // code 160 is no blank
        {std::string("\x01\x1F x \x0D\x0A", 7), "x \r\n", "\x01\x1F x", "x"},  // controls are
        {"\xFFx\x80", "\xFFx\x80", "\xFFx\x80", "\xFFx\x80"},  // codes of 128 and up are not
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(TrimLeft(c.in), c.left);
        EXPECT_EQ(TrimRight(c.in), c.right);
        EXPECT_EQ(TrimBoth(c.in), c.both);
    }
}

TEST(TextFunctions, UpperTextIsAsciiOnly) {
    // The two bytes above 127 must pass unchanged, and so must "{", the code right after "z".
    EXPECT_EQ(UpperText("abc xyz \xE9\xE0 1{}"), "ABC XYZ \xE9\xE0 1{}");
}

TEST(TextFunctions, LastPos) {
    struct Case {
        const char* sub;
        const char* s;
        int want;
    };
    // An empty text is found just past the end, so "abc" gives 4 and an empty string gives 1.
    const Case cases[] = {
        {"a", "banana", 6}, {"an", "banana", 4}, {"x", "banana", 0}, {"bananas", "banana", 0},
        {"", "abc", 4}, {"", "", 1}, {"A", "banana", 0}, {"banana", "banana", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LastPos(c.sub, c.s), c.want) << c.sub << " in " << c.s;
    EXPECT_EQ(FirstPos("an", "banana"), 2);
    EXPECT_EQ(FirstPos("x", "banana"), 0);
}

TEST(TextFunctions, FileBaseName) {
    // The name ends at its first dot, so "archive.tar.gz" gives "archive". A colon is cut off
    // after a drive letter but kept inside a Linux name such as "a:b.pgn".
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\VRD\\GAMES\\MATCH.PGN", "MATCH"}, {"C:MATCH.PGN", "MATCH"},
        {"archive.tar.gz", "archive"}, {"/home/u/x.pgn", "x"}, {"/home/u/a:b.pgn", "a:b"},
        {"noext", "noext"}, {"dir.d\\", ""}, {"", ""},
    };
    for (const auto& [path, want] : cases) EXPECT_EQ(FileBaseName(path), want) << path;
}

TEST(TextFunctions, PCharToStrClampsTo255) {
    std::string big(400, 'x');
    // The smaller of the given length and 255 applies; a zero or negative length and a null
    // pointer all give an empty text.
    EXPECT_EQ(PCharToStr(big.c_str(), 1000).size(), 255u);
    EXPECT_EQ(PCharToStr(big.c_str(), 300).size(), 255u);
    EXPECT_EQ(PCharToStr("abc", 10), "abc");
    EXPECT_EQ(PCharToStr("abcdef", 3), "abc");
    EXPECT_EQ(PCharToStr("abc", 0), "");
    EXPECT_EQ(PCharToStr("abc", -4), "");
    EXPECT_EQ(PCharToStr(nullptr, 5), "");
    EXPECT_EQ(CutText(big).size(), 255u);
    EXPECT_EQ(CutText("abcdef", 4), "abcd");
}

}  // namespace
