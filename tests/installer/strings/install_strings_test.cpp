/*
 * Pins down the installer's helpers for splitting, converting and replacing text and for DOS
 * paths, mostly through tables: a row holds an input and the expected result, and a loop runs the
 * helper on it and prints the row's name or input on a mismatch. The splitting helpers and
 * ReplaceText change the string they are given, so the loops hand them a copy and then look at
 * what is left in it. The last two tests need directories and files, so they run on a fixture
 * derived from InstallerTest and reach the disk through DOS paths.
 */
#include "installer/strings/install_strings.h"

#include <gtest/gtest.h>

#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

// `head` is the value returned and `rest` is what stays in the argument afterwards; `trimmed`
// picks SplitTrimmed instead of SplitHead.
struct SplitCase {
    const char* name;
    std::string text, sep, head, rest;
    bool trimmed;
};

TEST(InstallStrings, SplitHeadAndTrimmed) {
    // The split is at the first separator only: "a::b::c" gives "a" and leaves "b::c". If the
    // separator is missing or empty, the whole text is the head and the argument ends up empty, so
    // a loop that splits until nothing is left comes to an end.
    const SplitCase cases[] = {
        {"no separator", "abc", ",", "abc", "", false},
        {"empty field kept", "a,,b", ",", "a", ",b", false},
        {"empty separator is never found", "a,b", "", "a,b", "", false},
        {"longer separator", "a::b::c", "::", "a", "b::c", false},
        {"blanks stay untrimmed", " a , b ", ",", " a ", " b ", false},
        {"only next to the delimiter", " x , y ", ",", " x", "y ", true},
        {"tabs count as blanks", "x\t,\ty", ",", "x", "y", true},
        {"empty text", "", ",", "", "", true},
    };
    for (const SplitCase& c : cases) {
        std::string text = c.text;
        std::string head = c.trimmed ? SplitTrimmed(text, c.sep) : SplitHead(text, c.sep);
        EXPECT_EQ(head, c.head) << c.name;
        EXPECT_EQ(text, c.rest) << c.name;
    }
}

TEST(InstallStrings, FieldsAndWords) {
    std::string line = "12,abc";
    EXPECT_EQ(NextIntField(line, ","), 12);
    EXPECT_EQ(line, "abc");
    // "abc" is no number and reads as 0, yet the field is still taken off the line.
    EXPECT_EQ(NextIntField(line, ","), 0);
    EXPECT_EQ(line, "");

    line = "a;b,c";
    EXPECT_EQ(NextField(line, ";"), "a");
    EXPECT_EQ(line, "b,c");

    std::string program = "NOTEPAD.EXE  README.TXT";
    EXPECT_EQ(FirstWord(program), "NOTEPAD.EXE");
    EXPECT_EQ(program, "NOTEPAD.EXE  README.TXT");
    EXPECT_EQ(FirstWord(""), "");
    EXPECT_EQ(FirstWord("ALONE"), "ALONE");
    // FirstWord left the variable whole; SplitWord cuts the word off together with both blanks
    // behind it.
    EXPECT_EQ(SplitWord(program), "NOTEPAD.EXE");
    EXPECT_EQ(program, "README.TXT");
}

TEST(InstallStrings, TextToInt) {
    struct Case {
        const char* text;
        // An empty optional means the text is not a number, which keeps it apart from a valid 0.
        std::optional<int32_t> value;
    };
    // Blanks are accepted in front but not behind, and a sign goes before the "$" of a hexadecimal
    // number. Decimal numbers must fit a signed 32-bit value, while hexadecimal ones may fill all
    // 32 bits: $FFFFFFFF becomes -1, and $100000000 needs a 33rd bit and is refused.
    const Case cases[] = {
        {"0", 0},           {"12", 12},           {"  7", 7},
        {"-5", -5},         {"+5", 5},            {"$1F", 31},
        {"$ff", 255},       {"-$10", -16},        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},         {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},            {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},             {"", std::nullopt},
        {" ", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt},
        {"12abc", std::nullopt}, {"12 ", std::nullopt}, {"abc", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    EXPECT_EQ(TextToIntDef("x", 42), 42);
}

TEST(InstallStrings, Backslashes) {
    struct Case {
        const char* path;
        const char* stripped;
        const char* added;
    };
    // The root of a drive keeps its backslash, because "C:" alone means the current directory of
    // that drive. Length does not decide this: "AB\" is also three characters long and loses its
    // backslash. A path ending in "/" passes through both helpers unchanged, and an empty path
    // stays empty instead of turning into the root.
    const Case cases[] = {
        {"C:\\", "C:\\", "C:\\"},
        {"C:\\DIR\\", "C:\\DIR", "C:\\DIR\\"},
        {"C:\\DIR", "C:\\DIR", "C:\\DIR\\"},
        {"\\", "", "\\"},
        {"AB\\", "AB", "AB\\"},
        {"", "", ""},
        {"C:", "C:", "C:\\"},
        {"/home/u/", "/home/u/", "/home/u/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripBackslash(c.path), c.stripped) << c.path;
        EXPECT_EQ(AddBackslash(c.path), c.added) << c.path;
    }
}

TEST(InstallStrings, MakeAbsolute) {
    struct Case {
        const char* dir;
        const char* name;
        const char* result;
    };
    // A name that starts with a backslash takes only the drive from `dir`, so "APP", which has
    // none, adds nothing. A name with its own drive or a leading "/" is returned as it is.
    // Otherwise the two are joined with exactly one separator.
    const Case cases[] = {
        {"C:\\APP", "\\WIN\\X.INI", "C:\\WIN\\X.INI"},
        {"APP", "\\X.INI", "\\X.INI"},
        {"C:\\APP\\", "X.INI", "C:\\APP\\X.INI"},
        {"C:\\APP", "X.INI", "C:\\APP\\X.INI"},
        {"C:\\APP", "D:X.INI", "D:X.INI"},
        {"C:\\APP", "SUB\\X.INI", "C:\\APP\\SUB\\X.INI"},
        {"", "X.INI", "X.INI"},
        {"C:\\APP", "", "C:\\APP\\"},
        {"A:\\", "INSTAL16.SET", "A:\\INSTAL16.SET"},
        {"/home/u/prod/", "SETUP.SET", "/home/u/prod/SETUP.SET"},
        {"C:\\APP", "/tmp/x.set", "/tmp/x.set"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeAbsolute(c.dir, c.name), c.result) << c.dir << " + " << c.name;
}

TEST(InstallStrings, ReplaceText) {
    struct Case {
        const char* name;
        std::string text, search, replacement, result;
        // Longest result allowed: with 6, "a0123456789b" is cut to "a01234".
        std::size_t max;
    };
    // Text that a replacement newly forms is replaced too: "aab" becomes "ab" and then "b". If the
    // replacement contains the search text, each original occurrence is replaced just once, since
    // searching the result again would find it forever; "~3~3" thus grows to four "~3" and stops.
    const Case cases[] = {
        {"run of backslashes", "A\\\\\\\\B", "\\\\", "\\", "A\\B", 255},
        {"every occurrence", "~X and ~X", "~X", "y", "y and y", 255},
        {"formed by neighbours", "aab", "ab", "b", "b", 255},
        {"empty search does nothing", "abc", "", "x", "abc", 255},
        {"replacement holds the search", "~3!", "~3", "<~3>", "<~3>!", 255},
        {"replacement holds the search twice", "~3~3", "~3", "~3~3", "~3~3~3~3", 255},
        {"result cut", "aXb", "X", "0123456789", "a01234", 6},
        {"no occurrence", "abc", "d", "e", "abc", 255},
        {"replacement empty", "a--b--c", "-", "", "abc", 255},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        ReplaceText(text, c.search, c.replacement, c.max);
        EXPECT_EQ(text, c.result) << c.name;
    }
}

TEST(InstallStrings, ReplaceTextEndsOnGrowingText) {
    // A replacement that grows the text without holding the searched text itself
    // still ends, at the length limit.
    std::string text = "ab";
    ReplaceText(text, "ab", "aab", 40);
    EXPECT_LE(text.size(), 40u);
    text = "xy";
    ReplaceText(text, "xy", "yxy", 30);  // holds "xy": replaced once
    EXPECT_EQ(text, "yxy");
}

TEST(InstallStrings, PosNoCase) {
    // The text to look for comes first, and positions count from 1: "SET " fills 1 to 4, so PATH
    // is at 5. That leaves 0 free to mean not found.
    EXPECT_EQ(PosNoCase("path", "SET PATH=C:\\"), 5);
    EXPECT_EQ(PosNoCase("x", "abc"), 0);
    EXPECT_EQ(PosNoCase("\xE9", "\xC9"), 0);  // only a to z fold
}

// Only the installer's own temporary names, which the uninstall may remove.
TEST(InstallStrings, IsInstallTempName) {
    // After the exact, case-sensitive prefix there must be six letters or digits, no more and no
    // fewer.
    const struct {
        const char* name;
        bool temp;
    } cases[] = {
        {"I$N$S$T$.b4iBwu", true}, {"I$N$S$T$.123456", true}, {"I$N$S$T$.TMP", false},
        {"I$N$S$T$.b4iBwu7", false}, {"I$N$S$T$.b4i-wu", false}, {"i$n$s$t$.b4iBwu", false},
        {"VRD16.EXE.b4iBwu", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInstallTempName(c.name), c.temp) << c.name;
}

// Message boxes show what they are given: bytes from a file go through ShowableText.
TEST(InstallStrings, ShowableText) {
    EXPECT_EQ(ShowableText("GAMES\\OPEN.PGN"), "GAMES\\OPEN.PGN");
    // The literal is split before B because the compiler would otherwise read \x81B as a single
    // escape.
    EXPECT_EQ(ShowableText("A\x01\x1F\x7F\x81" "B"), "A\\x01\\x1F\\x7F\\x81B");
    EXPECT_EQ(ShowableText("Caf\xE9"), "Caf\xE9");  // Windows-1252 letters stay
    // The limit covers the text alone; the three dots come on top, 13 characters here.
    EXPECT_EQ(ShowableText(std::string(100, 'x'), 10), "xxxxxxxxxx...");
    // Eight letters plus the four characters of \x01 would make 12, so the escape is dropped
    // whole.
    EXPECT_EQ(ShowableText("abcdefgh\x01", 10), "abcdefgh...");  // an escape is not cut in two
}

// A suite of its own is needed because GoogleTest does not let TEST and TEST_F share one suite
// name.
class InstallStringsFiles : public InstallerTest {};

TEST_F(InstallStringsFiles, DirAccessibleChangesTheLayersDirectory) {
    WriteDosFile("C:\\APP\\SUB\\X.DAT", "12345");
    // The checks build on each other: a successful call stays in the directory it tested, so ".."
    // below starts from SUB. A failed call leaves the current directory alone.
    EXPECT_TRUE(DirAccessible("C:\\APP\\SUB\\"));
    EXPECT_EQ(platform::GetCurrentDirectory(), "C:\\APP\\SUB");
    EXPECT_TRUE(DirAccessible(".."));
    EXPECT_EQ(platform::GetCurrentDirectory(), "C:\\APP");
    EXPECT_FALSE(DirAccessible("C:\\MISSING"));
    EXPECT_EQ(platform::GetCurrentDirectory(), "C:\\APP");
    EXPECT_TRUE(DirAccessible("C:\\"));
}

TEST_F(InstallStringsFiles, FileSizeOfName) {
    WriteDosFile("C:\\APP\\X.DAT", "12345");
    WriteDosFile("C:\\APP\\EMPTY.DAT", "");
    // Names match in either case. The result 0 stands for an empty file, a missing one and a
    // directory alike, so it cannot tell a caller whether the file exists.
    EXPECT_EQ(FileSizeOfName("C:\\APP\\X.DAT"), 5);
    EXPECT_EQ(FileSizeOfName("c:\\app\\x.dat"), 5);
    EXPECT_EQ(FileSizeOfName("C:\\APP\\EMPTY.DAT"), 0);
    EXPECT_EQ(FileSizeOfName("C:\\APP\\MISSING.DAT"), 0);
    EXPECT_EQ(FileSizeOfName("C:\\APP"), 0);  // a directory is no file
}

}  // namespace
