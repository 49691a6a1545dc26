/*
 * Covers the formatter for message templates and the check that a template suits its arguments.
 * TryFormatTemplate gives no value on a misfit, where FormatTemplate falls back to the pattern
 * itself. TemplateFits needs just the kinds of the arguments, so templates can be tested without
 * values.
 */
#include <gtest/gtest.h>

#include "settings/language/template_format.h"

using namespace settings;

namespace {

struct FormatCase {
    const char* pattern;
    std::vector<FormatArg> args;
    // nullptr in the table of misfits, where the pattern itself is the expected result.
    const char* expected;
};

// An index counts from 0 and also moves the position for what follows: after "%0:s" a plain "%s"
// takes argument 1, giving "b a b". Precision shortens text but pads integers with zeros. Inserted
// text is not scanned again, so an argument may contain percent signs.
TEST(FormatTemplate, DirectivesThatFit) {
    const FormatCase cases[] = {
        {"File %s not found.", {TextArg("a.pgn")}, "File a.pgn not found."},
        {"No directive", {TextArg("x")}, "No directive"},
        {"100%% sure", {}, "100% sure"},
        {"Move %d", {IntArg(13)}, "Move 13"},
        {"%s is %d ahead of %s: %s", {TextArg("White"), IntArg(3), TextArg("Black"), TextArg("slightly")},
         "White is 3 ahead of Black: slightly"},
        {"[%5d][%-5d][%.3d]", {IntArg(42), IntArg(42), IntArg(7)}, "[   42][42   ][007]"},
        {"[%6s][%-6s][%.2s]", {TextArg("ab"), TextArg("ab"), TextArg("abcdef")}, "[    ab][ab    ][ab]"},
        {"%1:s %0:s %s", {TextArg("a"), TextArg("b")}, "b a b"},
        {"%x %X %u", {IntArg(255), IntArg(-1), IntArg(-1)}, "FF FFFFFFFF 4294967295"},
        {"%D and %S", {IntArg(1), TextArg("t")}, "1 and t"},
        {"%.1f|%n|%e", {FormatArg(2.75), FormatArg(1234567.5), FormatArg(1500.0)},
         "2.8|1,234,567.50|1.50000000000000E+003"},
        {"%s", {TextArg("%s%n%d")}, "%s%n%d"},
        {"extra args are fine", {TextArg("x"), IntArg(2)}, "extra args are fine"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(FormatTemplate(c.pattern, c.args), c.expected) << c.pattern;
}

// One misfit rejects the whole pattern: "%s %s" with a single argument does not get its first half
// filled in. Huge widths are refused too, as is a width taken from an argument with "*".
TEST(FormatTemplate, MisfitsAreShownAsTheyStand) {
    const FormatCase cases[] = {
        {"%s%s%s%n", {TextArg("x")}, nullptr},
        {"%d", {TextArg("text")}, nullptr},
        {"%s", {IntArg(5)}, nullptr},
        {"%f", {IntArg(5)}, nullptr},
        {"%d", {FormatArg(1.5)}, nullptr},
        {"%p", {TextArg("x")}, nullptr},
        {"%m", {FormatArg(1.0)}, nullptr},
        {"trailing %", {TextArg("x")}, nullptr},
        {"%999999999s", {TextArg("x")}, nullptr},
        {"%.999999s", {TextArg("x")}, nullptr},
        {"%*d", {IntArg(5), IntArg(1)}, nullptr},
        {"%5:s", {TextArg("x")}, nullptr},
        {"%s %s", {TextArg("x")}, nullptr},
        {"%q", {TextArg("x")}, nullptr},
        {"100%", {}, nullptr},
    };
    for (const FormatCase& c : cases) {
        EXPECT_FALSE(TryFormatTemplate(c.pattern, c.args).has_value()) << c.pattern;
        EXPECT_EQ(FormatTemplate(c.pattern, c.args), c.pattern);
    }
}

// The second text has one letter for each argument: s for text, d for an integer, f for a
// floating-point number. Surplus arguments fit, missing ones do not.
TEST(TemplateFits, ByArgumentKinds) {
    EXPECT_TRUE(TemplateFits("%s vs %d", "sd"));
    EXPECT_FALSE(TemplateFits("%s vs %d", "ss"));
    EXPECT_TRUE(TemplateFits("plain", ""));
    EXPECT_TRUE(TemplateFits("plain", "s"));
    EXPECT_FALSE(TemplateFits("%s", ""));
    EXPECT_TRUE(TemplateFits("%.2f", "f"));
}

}  // namespace
