/*
 * Checks how typed settings are read from and written to the text of the settings file. The
 * reading tests write a small [S] section through the fixture and call the typed reader with a
 * default, so the rows show which texts are parsed and which fall back. The last test goes the
 * other way and compares the whole file byte for byte.
 */
#include <optional>

#include <gtest/gtest.h>

#include "settings/store/settings_ini.h"
#include "settings/store/value_text.h"
#include "temp_settings_dir.h"

using namespace settings;

namespace {

class ValueForms : public TempSettingsDir {};

struct BoolCase {
    const char* line;  // nullptr: key missing
    bool def;
    bool expected;
};

// The first character decides and its case matters: "Yx" is true, "yes" is false. The default
// serves only a missing key; an empty value is false even when the default is true.
TEST_F(ValueForms, Booleans) {
    const BoolCase cases[] = {
        {"Y", false, true},  {"y", true, false},  {"1", false, true}, {"yes", true, false},
        {"Yx", false, true}, {"N", true, false},  {"", true, false},  {nullptr, true, true},
        {nullptr, false, false}, {"0", true, false}, {"Yes please", false, true},
    };
    for (const BoolCase& c : cases) {
        WriteIni(c.line ? std::string("[S]\r\nK=") + c.line + "\r\n" : "[S]\r\n");
        EXPECT_EQ(ReadIniBool("S", "K", c.def), c.expected) << (c.line ? c.line : "(missing)");
    }
}

struct IntCase {
    const char* line;
    int expected;  // default is -99
};

// A result of -99 means the text was refused and the default came back. "$" starts a hexadecimal
// number of up to 32 bits, so "$FFFFFFFF" wraps to -1, while nine digits or a decimal 2147483648
// are refused.
TEST_F(ValueForms, Integers) {
    const IntCase cases[] = {
        {"$10", 16},        {"12a", -99},  {" 7", 7},          {"", -99},
        {"-5", -5},         {"+3", 3},     {"$ff", 255},       {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},        {"2147483648", -99}, {"-2147483648", -2147483647 - 1},
        {"$", -99},         {"-", -99},    {"1 2", -99},       {"0x10", -99},
        {"$123456789", -99}, {"-$10", -16},
    };
    for (const IntCase& c : cases) {
        WriteIni(std::string("[S]\r\nK=") + c.line + "\r\n");
        EXPECT_EQ(ReadIniInteger("S", "K", -99), c.expected) << c.line;
    }
    WriteIni("[S]\r\n");
    EXPECT_EQ(ReadIniInteger("S", "K", 42), 42);
}

struct ColourCase {
    const char* line;
    std::optional<TColorRef> expected;  // nullopt: the default stays
};

// Fewer than two commas leave the default. Otherwise an unreadable part counts as 0 and a large
// one keeps its low byte: 300 - 256 = 44, and 256 gives 0.
TEST_F(ValueForms, Colours) {
    const TColorRef def = MakeColorRef(1, 2, 3);
    const ColourCase cases[] = {
        {"255,255,255", MakeColorRef(255, 255, 255)},
        {"10,20", std::nullopt},
        {"10", std::nullopt},
        {"", std::nullopt},
        {"10,x,30", MakeColorRef(10, 0, 30)},
        {"300,0,0", MakeColorRef(44, 0, 0)},
        {"0,300,256", MakeColorRef(0, 44, 0)},
        {",,", MakeColorRef(0, 0, 0)},
        {"1,2,3,4", MakeColorRef(1, 2, 0)},
        {"$FF,$80,7", MakeColorRef(255, 128, 7)},
    };
    for (const ColourCase& c : cases) {
        WriteIni(std::string("[S]\r\nK=") + c.line + "\r\n");
        EXPECT_EQ(ReadIniColor("S", "K", def), c.expected.value_or(def)) << c.line;
    }
}

// An empty value is a real answer, the zero character; 'W' comes back only for the missing key.
TEST_F(ValueForms, Chars) {
    WriteIni("[S]\r\nEmpty=\r\nTwo=ab\r\n");
    EXPECT_EQ(ReadIniChar("S", "Empty", 'W'), '\0');
    EXPECT_EQ(ReadIniChar("S", "Two", 'W'), 'a');
    EXPECT_EQ(ReadIniChar("S", "Missing", 'W'), 'W');
}

TEST_F(ValueForms, TextIsCutTo255) {
    WriteIni("[S]\r\nK=" + std::string(300, 'x') + "\r\n");
    EXPECT_EQ(ReadIniString("S", "K", "d"), std::string(255, 'x'));
    EXPECT_EQ(ReadIniString("S", "Missing", "d"), "d");
}

TEST_F(ValueForms, WritersUseTheFileForms) {
    WriteIniBool("S", "B", true);
    WriteIniInteger("S", "I", -12);
    WriteIniColor("S", "C", MakeColorRef(128, 0, 255));
    WriteIniChar("S", "Ch", 'Q');
    WriteIniChar("S", "Zero", '\0');
    WriteIniString("S", "T", "Times New Roman");
    EXPECT_EQ(ReadIni(), "[S]\r\nB=Y\r\nI=-12\r\nC=128,0,255\r\nCh=Q\r\nZero=\r\nT=Times New Roman\r\n");
    // The zero character was written as an empty value, so it must read back as zero and not as
    // the default 'X'.
    EXPECT_EQ(ReadIniChar("S", "Zero", 'X'), '\0');
}

}  // namespace
