/*
 * Checks the functions that cut tokens off a line of text and those that read tags, quoted text
 * and variations. The splitters return the token and leave the rest in the string passed by
 * reference, so repeated calls walk through a line. FindVariationEnd also carries state between
 * calls: the depth and the open comment belong to the caller, which hands them on from one line to
 * the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/strings/token_functions.h"

namespace {

using namespace settings;

// All the splitters share one signature, so a single loop can check both the returned token and
// the rest left in the argument.
struct SplitCase {
    const char* name;
    std::string (*fn)(std::string&);
    const char* in;
    const char* token;
    const char* rest;
};

// SplitFirst and SplitLast take a separator as well, so these wrappers fix it to fit the table's
// function pointer.
std::string splitFirstEq(std::string& s) { return SplitFirst(s, '='); }
std::string splitLastSlash(std::string& s) { return SplitLast(s, '/'); }

TEST(TokenFunctions, Splitters) {
    // A missing separator has opposite results: SplitFirst returns the whole text as the token,
    // while SplitLast returns an empty token and leaves the text as the rest. They also trim
    // differently, as SplitFirst keeps trailing blanks and SplitLast removes them at both ends.
    const SplitCase cases[] = {
        {"first: separator found", splitFirstEq, "  key = value  ", "key ", "value  "},
        {"first: separator absent", splitFirstEq, "  no separator ", "no separator ", ""},
        {"first: separator first", splitFirstEq, "  =x", "", "x"},
        {"last: separator found", splitLastSlash, " a/b /  c ", "c", "a/b"},
        {"last: separator absent", splitLastSlash, "  abc  ", "", "abc"},
        {"word", NextWord, " e4  e5 Nf3", "e4", "e5 Nf3"},
        {"word: last", NextWord, "e4", "e4", ""},
        {"word: tab", NextWord, "e4\te5 Nf3", "e4", "e5 Nf3"},
        {"word: tabs and blanks around", NextWord, "\t e4 \t\te5", "e4", "e5"},
        {"word: FEN fields apart by tabs", NextWord, "8/8/8/8/8/8/8/K1k5\tw\t-", "8/8/8/8/8/8/8/K1k5", "w\t-"},
        {"epd", NextEPDOperation, "bm e4; id \"x\";", "bm e4", "id \"x\";"},
        {"pgn: three dots", NextPGNToken, "12...e5 13.Nf3", "12...", "e5 13.Nf3"},
        {"pgn: one dot", NextPGNToken, "1.e4 e5", "1.", "e4 e5"},
        {"pgn: number alone", NextPGNToken, "1. e4", "1.", " e4"},
        {"pgn: plain move", NextPGNToken, "Nf3 d5", "Nf3", "d5"},
        {"pgn: tab after the number", NextPGNToken, "1.\te4\te5", "1.", " e4\te5"},
        {"pgn: tab after the move", NextPGNToken, "Nf3\td5", "Nf3", "d5"},
        {"pgn: empty", NextPGNToken, "", "", ""},
        {"number: nag", NextNumber, "$12 x", "$12", "x"},
        {"number: first character taken whatever it is", NextNumber, "e4 e5", "e4", "e5"},
        {"number: no digits", NextNumber, "x  y", "x", "y"},
        {"number: empty", NextNumber, "", "", ""},
        {"number: digits only", NextNumber, "123", "123", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy is needed because the function shortens its argument. The token is checked
        // first, since that call is what leaves the rest for the second check.
        std::string s = c.in;
        EXPECT_EQ(c.fn(s), c.token);
        EXPECT_EQ(s, c.rest);
    }
}

TEST(TokenFunctions, PgnTokensReadAMoveWrittenAgainstItsNumber) {
    // The loop ends when the string is empty, so each call has to consume something. It also shows
    // that a move number with its dots is a token of its own, even with the move written right
    // behind it.
    std::string s = "12...e5 13.Nf3";
    std::vector<std::string> tokens;
    while (!s.empty()) tokens.push_back(NextPGNToken(s));
    EXPECT_EQ(tokens, (std::vector<std::string>{"12...", "e5", "13.", "Nf3"}));
}

TEST(TokenFunctions, IsTagLine) {
    struct Case {
        const char* line;
        const char* tag;
        bool want;
    };
    // The line has to begin with "[" and end with "]". Case is ignored, and blanks or tabs may
    // stand before the tag and behind it.
    const Case cases[] = {
        {"[Event \"x\"]", "Event", true}, {"[event \"x\"]", "EVENT", true},
        {"[Event \"x\"] ", "Event", false},  // a trailing blank after "]"
        {"[Event]", "Event", false},        // the word keeps its "]"
        {"[Site \"x\"]", "Event", false}, {"Event \"x\"]", "Event", false}, {"", "Event", false},
        {"[ Event \"x\"]", "Event", true},
        {"[Event\t\"x\"]", "Event", true}, {"[\tEvent\t\"x\"]", "Event", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTagLine(c.line, c.tag), c.want) << c.line;
}

TEST(TokenFunctions, QuotedText) {
    EXPECT_EQ(QuotedText("[Event \"  Club  \"]"), "Club");
    EXPECT_EQ(QuotedText("a \"b\" \"c\""), "b");
    // A single quote mark has no partner, so the result is empty, just as for a text without
    // quotes.
    EXPECT_EQ(QuotedText("one \" only"), "");
    EXPECT_EQ(QuotedText("none"), "");
    EXPECT_EQ(QuotedText("\"\""), "");
}

TEST(TokenFunctions, FindVariationEnd) {
    struct Case {
        const char* line;
        std::int16_t depthIn;
        int want;
        std::int16_t depthOut;
    };
    // The result is the position, counted from 1, of the bracket that closes the variation, or 0
    // when the line does not close it. That last bracket does not lower the depth: in "x))" with
    // depth 2 the first one brings it to 1, and the second, at position 3, ends the search with 1.
    const Case cases[] = {
        {"e4 (d4 d5) e5) Nf3", 1, 14, 1},  // a nested pair, then the closing one
        {"e4 {(not) counted)} e5)", 1, 23, 1},
        {"e4 (d4 (c4", 1, 0, 3},           // unmatched openings raise the depth
        {"x))", 2, 3, 1},
        {"", 1, 0, 1},
        {"{ opened ( and not closed", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::int16_t depth = c.depthIn;
        TOpenComment comment = TOpenComment::None;
        EXPECT_EQ(FindVariationEnd(c.line, depth, comment), c.want);
        EXPECT_EQ(depth, c.depthOut);
    }
}

TEST(TokenFunctions, FindVariationEndFollowsCommentsOverLines) {
    std::int16_t depth = 1;
    TOpenComment comment = TOpenComment::None;
    EXPECT_EQ(FindVariationEnd("a { b", depth, comment), 0);
    EXPECT_EQ(comment, TOpenComment::Brace);
    // The bracket at position 2 still lies in the comment opened on the line before and is
    // skipped; "(e)" is a nested pair, so the search ends at position 13.
    EXPECT_EQ(FindVariationEnd("c) } d (e) f) g", depth, comment), 13);
    EXPECT_EQ(comment, TOpenComment::None);
    depth = 1;
    EXPECT_EQ(FindVariationEnd("a ; b ( c", depth, comment), 0);  // the rest of the line is a comment
    EXPECT_EQ(depth, 1);
    // A semicolon inside braces is plain text, so the closing brace still ends the comment and the
    // bracket at position 8 counts. The semicolon comment of the line before must not carry over
    // to this one.
    EXPECT_EQ(FindVariationEnd("{x;(} y)", depth, comment), 8);
}

}  // namespace
