/*
 * Checks how TMainWindow1 decides conditions: Evaluate expands the macros in a text and then tries
 * its rules in a fixed order until one fits. Answers come from Ask slots, written !n, and typed
 * values from Input slots, written ~n. NotEmptyList applies the same conditions to the items of a
 * list, and MaskMatch checks a value against a mask after expanding the macros in it. The order of
 * the rules is what gives the operators their precedence, so moving a rule changes results.
 */
#include <gtest/gtest.h>

#include "tests/installer/core/installer_fixture.h"

namespace {

class Conditions : public InstallerTest {
protected:
    TMainWindow1& W() {
        // The window is fetched once and kept, so the slots a test fills belong to the window that
        // Evaluate later reads.
        if (!w_) w_ = &Window();
        return *w_;
    }
    void SetInput(int slot, const std::string& value) {
        W().Input[slot] = TInputItem{"", 10, value, "", "", ""};
    }
    void SetAnswer(int slot, bool answer) { W().Ask[slot] = TAskItem{"", "Q?", answer}; }

private:
    TMainWindow1* w_ = nullptr;
};

struct ConditionCase {
    const char* condition;
    bool value;
};

// OR is split before AND, so "1 OR 0 AND 0" becomes 1 OR (0 AND 0), which is true. ELSE negates
// its operand and, unlike NOT, must be in capitals: "else 0" fits no rule and is false. Slots 3
// and 21 were never filled, so !3 and !21 are false. "=" takes a mask and ignores case, while "=="
// compares the exact text.
TEST_F(Conditions, TheRulesInOrder) {
    SetAnswer(1, true);
    SetAnswer(2, false);
    SetAnswer(12, true);
    const ConditionCase cases[] = {
        {"", true},
        {" ", false},  // not empty, and no rule's text
        {"True", true}, {"yes", true}, {"ON", true},
        {"False", false}, {"no", false}, {"Off", false},
        {"1", true}, {"-3", true}, {"$10", true}, {"0", false}, {"$0", false},
        {"ELSE 0", true}, {"ELSE 1", false}, {"else 0", false},
        {"!1", true}, {"!2", false}, {"!3", false}, {"!12", true}, {"!21", false},
        {"!1 OR !2", true}, {"!2 OR !2", false},
        {"!1 AND !2", false}, {"!1 AND !12", true},
        {"1 OR 0 AND 0", true},      // A OR (B AND C)
        {"(1 OR 0) AND 0", false},   // the group first
        {"0 AND 0 OR 1", true},
        // NOT is tried after OR and AND, so it takes one operand: (NOT 1) AND 0.
        {"NOT 0", true}, {"not 1", false}, {"NOT 1 AND 0", false}, {"NOT 0 AND 1", true},
        {"NOT (1 AND 0)", true},
        // Nested groups: the inner group's value is put back with blanks around it.
        {"((1))", true}, {"(0 OR (1 AND 1)) AND 1", true}, {"( 1 )", true},
        {"(1) AND (0)", false}, {"(!1 OR !2) AND (!12)", true},
        {"ABC = A*", true}, {"ABC = a*", true}, {"ABC == abc", false},
        {"ABC == ABC", true}, {"ABC <> A*", false}, {"ABC <> X*", true},
        {"A < B", true}, {"b < B", false}, {"B <= B", true}, {"C >= D", false},
        {"A > ", true},
        {"3.10 >= 3.10", true}, {"3.10 < 3.95", true},
        {") 1", false},  // a ")" with no "(" before it is no group
        {"whatever", false},
        {"ELSE !1 OR !2", false},
    };
    for (const ConditionCase& c : cases) EXPECT_EQ(W().Evaluate(c.condition), c.value) << "'" << c.condition << "'";
}

// Expansion is plain text replacement: "~4 AND ~2 OR 1" turns into "1 OR 0 AND 0 OR 1" before any
// rule sees it, and no parentheses are put around a value.
TEST_F(Conditions, MacrosExpandBeforeTheRules) {
    SetInput(1, "1");
    SetInput(2, "0");
    SetInput(3, "");
    SetInput(4, "1 OR 0");
    EXPECT_TRUE(W().Evaluate("~1"));
    EXPECT_FALSE(W().Evaluate("~2"));
    EXPECT_TRUE(W().Evaluate("~3"));         // expands to an empty text
    EXPECT_TRUE(W().Evaluate("~4 AND ~2 OR 1"));
    W().MainDir = "c:\\games\\vardel";
    EXPECT_TRUE(W().Evaluate("~MAIN = C:\\*"));
    W().MainDir = "D:\\GAMES";
    EXPECT_FALSE(W().Evaluate("~MAIN = C:\\*"));
}

// ~WINTYPE gives "1" for version 3.95 and "0" for 3.10, so the comparison with 1 tells the two
// apart.
TEST_F(Conditions, WindowsTypeComparedAsText) {
    system.Version = {3, 95};
    EXPECT_TRUE(W().Evaluate("~WINTYPE >= 1"));
    system.Version = {3, 10};
    EXPECT_FALSE(W().Evaluate("~WINTYPE >= 1"));
    EXPECT_TRUE(W().Evaluate("~WINVER == 3.10"));
}

TEST_F(Conditions, AnswerOfASlotGivenButNotAsked) {
    // The condition "0" means the question is never put, so !3 reads the stored answer, false.
    W().Ask[3] = TAskItem{"0", "Q?", false};
    EXPECT_FALSE(W().Evaluate("!3"));
}

// A list counts as filled when at least one item's condition holds. Items under "0" and "False" do
// not count; the empty condition of the third is true.
TEST_F(Conditions, NotEmptyList) {
    TRecordList<TScriptItem> list;
    EXPECT_FALSE(W().NotEmptyList(list));
    AddScriptItem(list, "a", "0");
    AddScriptItem(list, "b", "False");
    EXPECT_FALSE(W().NotEmptyList(list));
    AddScriptItem(list, "c", "");
    EXPECT_TRUE(W().NotEmptyList(list));
}

// An empty mask accepts any value. Comparisons ignore case here: "ABZ" is greater than "abc"
// because Z follows C. "*~5" becomes "*AB", which fits "xab".
TEST_F(Conditions, MaskMatch) {
    struct Case {
        const char* value;
        const char* mask;
        bool ok;
    };
    SetInput(5, "AB");
    const Case cases[] = {
        {"anything", "", true},
        {"555-1234", "###-####", true},
        {"5551234", "###-####", false},
        {"abc", "ABC", true},
        {"abb", "<=ABC", true},
        {"ABZ", "<=abc", false},
        {"xab", "*~5", true},   // macros in the mask
        {"12", "###", false},
    };
    for (const Case& c : cases) EXPECT_EQ(W().MaskMatch(c.value, c.mask), c.ok) << c.value << " / " << c.mask;
}

}  // namespace
