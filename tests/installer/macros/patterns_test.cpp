/*
 * Checks the three levels of pattern matching. MatchMaskChars compares a value with a mask of the
 * same length, character by character; PosMask finds where such a mask first fits inside a text;
 * MatchPattern adds *, comparisons, AND, OR, NOT and parentheses. Case is ignored for plain
 * letters on all levels.
 */
#include "installer/macros/patterns.h"

#include <gtest/gtest.h>

namespace {

struct MatchCase {
    const char* value;
    const char* pattern;
    bool matches;
};

// ? takes any character but a blank or tab, # a digit and @ a letter. A mask character also fits
// itself, so "#" matches "#". The bytes \xE9 and \xC9 differ, as case is folded for ASCII letters
// only.
TEST(Patterns, MatchMaskChars) {
    const MatchCase cases[] = {
        {"abc", "a?c", true},   {"a c", "a?c", false},  {"a\tc", "a?c", false},
        {"12", "##", true},     {"1A", "#@", true},     {"A1", "#@", false},
        {"abc", "ABC", true},   {"abcd", "abc", false}, {"", "", true},
        {"\xE9", "\xC9", false}, {"?", "?", true},      {"x", "#", false},
        {"#", "#", true},       {"z", "@", true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(MatchMaskChars(c.value, c.pattern), c.matches) << c.value << " / " << c.pattern;
}

// Positions count from 1, and 0 means not found. An empty mask is found at 1.
TEST(Patterns, PosMask) {
    EXPECT_EQ(PosMask("xxABxx", "AB"), 3);
    EXPECT_EQ(PosMask("xx12", "##"), 3);
    EXPECT_EQ(PosMask("abc", ""), 1);
    EXPECT_EQ(PosMask("ab", "abc"), 0);
    EXPECT_EQ(PosMask("abc", "x"), 0);
}

// Each side of AND and OR is a pattern of its own for the same value, so "A* AND *B" asks for both
// ends of "AB". Unlike in Evaluate, "==" ignores case here. "True" and "false" are fixed results
// and are not compared with the value.
TEST(Patterns, MatchPattern) {
    const MatchCase cases[] = {
        {"ABCD", "AB*CD", true},
        {"ABXXCD", "AB*CD", true},
        {"ABCDx", "AB*CD", false},
        {"ABD", "AB*CD", false},  // the pieces may not share characters
        {"xAB", "*AB*B", false},
        {"xABxB", "*AB*B", true},
        {"anything", "*", true},
        {"", "*", true},
        {"C:\\PROG", "C:\\*", true},
        {"c:\\prog", "C:\\*", true},
        {"D:\\PROG", "C:\\*", false},
        {"A1B2", "@#*", true},
        {"AB", "A**B", true},
        {"x", "True", true},
        {"x", "false", false},
        {"555-1234", "###-####", true},
        {"5551234", "###-####", false},
        {"55-1234", "###-####", false},
        {"B", "A OR B", true},
        {"B", "A AND B", false},
        {"AB", "A* AND *B", true},
        {"AB", "NOT A*", false},
        {"AB", "not X*", true},
        {"AB", "(X OR A*) AND *B", true},
        {"AB", "<>AB", false},
        {"AB", "<> XY", true},
        {"b", "<=C", true},
        {"d", "<=C", false},
        {"C", ">=c", true},
        {"abc", "==ABC", true},
        {"a", "<B", true},
        {"a", ">B", false},
        {"AB", "= A?", true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(MatchPattern(c.value, c.pattern), c.matches) << c.value << " / " << c.pattern;
}

}  // namespace
