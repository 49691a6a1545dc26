/*
 * Checks how bar-separated texts become list items, captions and shortcuts, and how form names are
 * looked up. Each table row pairs an input with its expected result, and the input is streamed on
 * failure to identify the row. A shortcut text that cannot be read gives an empty TShortCut, which
 * prints as an empty text.
 */
#include <gtest/gtest.h>

#include "settings/language/form_text.h"

using namespace settings;

namespace {

TEST(SetStringsText, ReplacesItemsWithoutAddingOrRemoving) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"A|B|C", {"A", "B", "C"}},
        {"A|B", {"A", "B", "three"}},
        {"A|B|C|D|E", {"A", "B", "C"}},
        {"A| B |C", {"A", "B ", "C"}},
        {"", {"one", "two", "three"}},
        {"A||C", {"A", "", "C"}},
    };
    for (const Case& c : cases) {
        // The list starts again with three items for every row, so the items a text does not reach
        // show their old value: "A|B" leaves "three" in place, while "A||C" does empty the middle
        // item.
        std::vector<std::string> items = {"one", "two", "three"};
        SetStringsText(items, c.text);
        EXPECT_EQ(items, c.expected) << c.text;
    }
}

TEST(SplitCaption, CaptionBeforeTheFirstBar) {
    CaptionAndRest r = SplitCaption("&Open|Ctrl+O|x");
    EXPECT_EQ(r.caption, "&Open");
    EXPECT_EQ(r.rest, "Ctrl+O|x");
    EXPECT_TRUE(r.hasBar);
    r = SplitCaption("  Plain");
    EXPECT_EQ(r.caption, "Plain");
    EXPECT_EQ(r.rest, "");
    EXPECT_FALSE(r.hasBar);
    r = SplitCaption("Caption| hint");
    EXPECT_EQ(r.rest, "hint");
}

TEST(TextToShortCut, TheMenusTexts) {
    struct Case {
        const char* text;
        TShortCut expected;
    };
    // Modifiers may come in a different order or case, but one unknown part, or a function key
    // past F12, voids the whole text. A leading zero is accepted, so "F01" gives 0x70, the same
    // key as F1.
    const Case cases[] = {
        {"Ctrl+N", {'N', false, true, false}},
        {"ctrl+n", {'N', false, true, false}},
        {"Alt+0", {'0', false, false, true}},
        {"Alt+9", {'9', false, false, true}},
        {"Enter", {0x0D, false, false, false}},
        {"Left", {0x25, false, false, false}},
        {"Shift+Ctrl+Del", {0x2E, true, true, false}},
        {"Alt+Shift+F4", {0x73, true, false, true}},
        {"F12", {0x7B, false, false, false}},
        {"F13", {}},
        {"Ctrl+", {}},
        {"Ctrl+Foo", {}},
        {"", {}},
        {"Strg+N", {}},
        {"Ctrl+Alt+PgDn", {0x22, false, true, true}},
        {"F01", {0x70, false, false, false}},
        {"F123", {}},
        {"F99999999999", {}},
        {"Ctrl+F4x", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToShortCut(c.text), c.expected) << c.text;
    EXPECT_EQ(ShortCutToText(TextToShortCut("alt+shift+left")), "Shift+Alt+Left");
    EXPECT_EQ(ShortCutToText({}), "");
}

TEST(LanguageForms, KnownNamesIgnoringCase) {
    EXPECT_TRUE(IsLanguageFormName("chessform"));
    EXPECT_TRUE(IsLanguageFormName("OPTIONSDLG"));
    EXPECT_FALSE(IsLanguageFormName("OptionsDlgDlg"));
    EXPECT_FALSE(IsLanguageFormName("MainWindow1"));
    EXPECT_EQ(LanguageFormNames().size(), 10u);
}

}  // namespace
