/*
 * Checks the expansion of ~ macros in texts, messages and file names. SetUp gives the window known
 * values; StringReplaceAll puts system values and Input slots into a text, DataReplaceAll also
 * fills in a message's argument and number, and FileReplaceAll goes on to make a full DOS path.
 * All three change the text they are given, so the tests pass copies or reset the text between
 * calls. A value's own macros are expanded as well, so expansion must stop at a value that names
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

class Macros : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        w = &Window();
        w->Caption = "Vardel Prame";
        w->Name = "INSTAL16";
        w->ProgLine = "~MAIN\\VRD16.EXE";
        w->MainDir = "C:\\VARDEL";
        w->InstDir = "A:\\";
        w->CurrDir = "C:\\";
        w->MinWinVer = "3.10";
        w->MinWinType = 1;
    }
    // Taken by value because StringReplaceAll works in place, which lets a test pass a literal.
    std::string Expand(std::string text) {
        w->StringReplaceAll(text);
        return text;
    }
    TMainWindow1* w = nullptr;
};

// Longer names must win over shorter ones they begin with: if ~MAIN were tried before ~MAINDSK,
// the result would be C:\VARDELDSK. A doubled backslash is reduced to one, and an unknown name
// stays as it is.
TEST_F(Macros, SystemMacros) {
    struct Case {
        const char* text;
        const char* expanded;
    };
    const Case cases[] = {
        {"~TITLE setup", "Vardel Prame setup"},
        {"~NAME", "INSTAL16"},
        {"~PROG /S", "C:\\VARDEL\\VRD16.EXE /S"},  // a value's later macros expand too
        {"~WINVER", "3.10"},
        {"~MINVER", "3.10"},
        {"~WINTYPE ~MINTYPE", "0 1"},
        {"~WINNAME / ~MINNAME", "Windows 3.1 / Windows 95"},
        {"~MAINDSK|~MAINDIR|~MAIN", "C:|\\VARDEL|C:\\VARDEL"},
        {"~INST~CURR", "A:\\C:\\"},
        {"~WIN ~SYS ~FONTS", "C:\\WINDOWS C:\\WINDOWS\\SYSTEM C:\\WINDOWS\\SYSTEM"},
        {"~MAIN\\\\X", "C:\\VARDEL\\X"},
        {"~title", "~title"},  // names are case-sensitive
        {"~", "~"},
    };
    for (const Case& c : cases) EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
}

// Version 3.95 has a FONTS directory of its own; under 3.10 ~FONTS is the same as ~SYS.
TEST_F(Macros, FontsDirectoryOnWindows95) {
    system.Version = {3, 95};
    EXPECT_EQ(Expand("~FONTS ~WINTYPE ~WINNAME"), "C:\\WINDOWS\\FONTS 1 Windows 95");
}

// The value ends in a backslash and the text goes on with another, so the pair has to be merged.
TEST_F(Macros, MainWithTrailingBackslash) {
    w->MainDir = "C:\\PROG\\";
    EXPECT_EQ(Expand("~MAIN\\APP"), "C:\\PROG\\APP");
}

TEST_F(Macros, InputSlots) {
    w->Input[1] = TInputItem{"", 10, "one", "", "", ""};
    w->Input[12] = TInputItem{"", 10, "twelve", "", "", ""};
    // The longest filled slot number wins: ~12 is slot 12, but slot 10 is empty, so ~10 is read as
    // ~1 followed by a 0. ~5 has no value and stays.
    EXPECT_EQ(Expand("~1 ~12 ~10 ~5"), "one twelve one0 ~5");
}

// A macro is not expanded again inside its own value, or this would never end. Separate
// occurrences in the text are still each replaced once.
TEST_F(Macros, ValueHoldingItsOwnNameEnds) {
    w->Input[3] = TInputItem{"", 10, "a~3b", "", "", ""};
    EXPECT_EQ(Expand("[~3]"), "[a~3b]");
    w->Caption = "My ~TITLE";
    EXPECT_EQ(Expand("~TITLE ~TITLE"), "My ~TITLE My ~TITLE");
    w->MainDir = "~MAIN\\~MAIN";
    EXPECT_EQ(Expand("~MAIN"), "~MAIN\\~MAIN");
}

TEST_F(Macros, ExpansionIsCut) {
    w->Caption = std::string(200, 'x');
    std::string text = "~TITLE ~TITLE";
    w->StringReplaceAll(text);
    // The full text would have 200 + 1 + 200 = 401 characters; without a given limit it is cut to
    // 255.
    EXPECT_EQ(text.size(), 255u);
    text = "~TITLE";
    w->StringReplaceAll(text, 20);
    EXPECT_EQ(text, std::string(20, 'x'));
}

TEST_F(Macros, MessageArgumentAndNumber) {
    std::string text = "~@ failed (~#)";
    w->DataReplaceAll(text, 255, "X.DAT", 7);
    EXPECT_EQ(text, "X.DAT failed (7)");
    text = "~@ failed (~#)";
    w->DataReplaceAll(text, 255, "", 0);
    // An empty argument leaves ~@ standing, while the number 0 is still written out.
    EXPECT_EQ(text, "~@ failed (0)");
    text = "~@";
    w->DataReplaceAll(text, 255, "~TITLE", 0);  // an argument's macros expand too
    EXPECT_EQ(text, "Vardel Prame");
}

// Relative names are joined to the current directory, "." and ".." are resolved, and the result is
// in capitals. Each part is cut to 8.3, so LONGFILENAME.TEXT becomes LONGFILE.TEX. Wildcards pass
// through unchanged.
TEST_F(Macros, FullPathNames) {
    platform::SetCurrentDirectory("C:\\WINDOWS");
    struct Case {
        const char* text;
        const char* full;
    };
    const Case cases[] = {
        {"~MAIN\\readme.txt", "C:\\VARDEL\\README.TXT"},
        {"x.dat", "C:\\WINDOWS\\X.DAT"},
        {"\\a\\b.c", "C:\\A\\B.C"},
        {"..\\x", "C:\\X"},
        {".\\SYSTEM\\.\\y", "C:\\WINDOWS\\SYSTEM\\Y"},
        {"C:\\LONGDIRECTORY\\LONGFILENAME.TEXT", "C:\\LONGDIRE\\LONGFILE.TEX"},
        {"d:file.txt", "D:\\FILE.TXT"},
        {"~MAIN\\*.*", "C:\\VARDEL\\*.*"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        w->FileReplaceAll(text);
        EXPECT_EQ(text, c.full) << c.text;
    }
}

}  // namespace
