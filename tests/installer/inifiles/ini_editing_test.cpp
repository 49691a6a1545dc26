// INI editing through the installer: golden files for every kind of change, the exact
// log lines, and the uninstall run giving back the original bytes.
#include <gtest/gtest.h>

#include "installer/inifiles/ini_text.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

// Applies INI edits through the installer window, compares the file and the log with exact
// expected lines, and then has the log undone. Install queues the items, lets UpdateIniFiles use
// them up and returns the log; UninstallLog takes that log back to the file. INI lines carry an
// old value to restore, INIDEL lines an added key, INISECT lines an added section and FILE lines a
// created file. The log is undone from its last line to its first, so the order of its lines
// matters as much as their text.
std::string Crlf(const std::vector<std::string>& lines) { return platform::JoinLinesCrlf(lines); }

class IniEditingTest : public InstallerTest {
protected:
    // Applies the INI lines as the install run does and returns its log.
    std::vector<std::string> Install(const std::vector<TIniItem>& items) {
        TMainWindow1& w = Window();
        // An item holds a condition, file, section, key and value, in that order. An empty
        // condition applies the item, an empty value deletes the key and an empty key empties the
        // section.
        for (const TIniItem& item : items) w.IniList.push_back(item);
        EXPECT_TRUE(w.UpdateIniFiles());
        // UpdateIniFiles uses the list up, so a second call would not apply the same items again.
        EXPECT_TRUE(w.IniList.empty());
        return w.LogLines;
    }
};

// One edit with the whole file before and after it and the log it must leave. The lines are given
// without line ends; Crlf adds them when the file is written or compared.
struct GoldenCase {
    const char* name;
    const char* file;  // as the script names it
    std::vector<std::string> before;
    std::vector<TIniItem> items;
    std::vector<std::string> after;
    std::vector<std::string> log;
};

// A private INI file of the product, as against WIN.INI and SYSTEM.INI in the Windows directory.
const char kPrivate[] = "C:\\PROG\\PRODUCT.INI";

// Names match without regard to case, but each side keeps its own spelling. In ReplaceInPlace the
// file gets the script's LANGUAGE=English, while the log keeps the file's Language=German under
// the script's section name "text". A new key goes after the last non-empty line of its section,
// so the blank lines before the next header stay where they were.
std::vector<GoldenCase> GoldenCases() {
    // EmptyKeyEmptiesTheSectionAndLogsEveryEntry logs Paper=A4 before Font=Arial. The undo begins
    // with the last line and puts each key at the end of the section, so Font returns first and
    // Paper second, which is the original order. Device lines may repeat: a new one is added
    // beside the others, its INIDEL line carries the value to tell it apart, and one already there
    // in other case changes and logs nothing.
    return {
        {"ReplaceInPlace", kPrivate,
         {"[Text]", "Language=German", "Size=3", "", "[Print]", "Font=Arial"},
         {{"", kPrivate, "text", "LANGUAGE", "English"}},
         {"[Text]", "LANGUAGE=English", "Size=3", "", "[Print]", "Font=Arial"},
         {"INI C:\\PROG\\PRODUCT.INI,text,Language=German"}},
        {"NewKeyAfterLastNonEmptyLine", kPrivate,
         {"[Text]", "Language=German", "", "", "[Print]", "Font=Arial"},
         {{"", kPrivate, "Text", "Size", "4"}},
         {"[Text]", "Language=German", "Size=4", "", "", "[Print]", "Font=Arial"},
         {"INIDEL C:\\PROG\\PRODUCT.INI,Text,Size=4"}},
        {"NewKeyInEmptySection", kPrivate,
         {"[Text]", "[Print]", "Font=Arial"},
         {{"", kPrivate, "Text", "Size", "4"}},
         {"[Text]", "Size=4", "[Print]", "Font=Arial"},
         {"INIDEL C:\\PROG\\PRODUCT.INI,Text,Size=4"}},
        {"MissingSectionAppended", kPrivate,
         {"[Text]", "Language=German"},
         {{"", kPrivate, "Print", "Font", "Arial"}},
         {"[Text]", "Language=German", "", "[Print]", "Font=Arial"},
         {"INISECT C:\\PROG\\PRODUCT.INI,Print", "INIDEL C:\\PROG\\PRODUCT.INI,Print,Font=Arial"}},
        {"EmptyValueDeletesEveryLineOfTheKey", kPrivate,
         {"[Print]", "Font=Arial", "Paper=A4", "font = Times"},
         {{"", kPrivate, "Print", "Font", ""}},
         {"[Print]", "Paper=A4"},
         {"INI C:\\PROG\\PRODUCT.INI,Print,Font=Arial", "INI C:\\PROG\\PRODUCT.INI,Print,Font=Times"}},
        {"EmptyKeyEmptiesTheSectionAndLogsEveryEntry", kPrivate,
         {"[Print]", "Font=Arial", "Paper=A4", "[Text]", "Size=3"},
         {{"", kPrivate, "Print", "", ""}},
         {"[Print]", "[Text]", "Size=3"},
         {"INI C:\\PROG\\PRODUCT.INI,Print,Paper=A4", "INI C:\\PROG\\PRODUCT.INI,Print,Font=Arial"}},
        {"DeviceLineAddedBesideOthers", "SYSTEM.INI",
         {"[boot]", "shell=progman.exe", "[386Enh]", "device=*vpicd", "Device=C:\\X\\A.386", "",
          "[NonWindowsApp]"},
         {{"", "SYSTEM.INI", "386Enh", "Device", "C:\\PROG\\V.386"}},
         {"[boot]", "shell=progman.exe", "[386Enh]", "device=*vpicd", "Device=C:\\X\\A.386",
          "Device=C:\\PROG\\V.386", "", "[NonWindowsApp]"},
         {"INIDEL C:\\WINDOWS\\SYSTEM.INI,386Enh,Device=C:\\PROG\\V.386"}},
        {"AKeyThatWasEmptyGetsItsEmptyValueBack", kPrivate,
         {"[Text]", "Size=", "Tips=1"},
         {{"", kPrivate, "Text", "Size", "4"}},
         {"[Text]", "Size=4", "Tips=1"},
         {"INI C:\\PROG\\PRODUCT.INI,Text,Size="}},
        {"AnEmptySectionThatWasThereStays", "SYSTEM.INI",
         {"[boot]", "shell=progman.exe", "", "[386Enh]"},
         {{"", "SYSTEM.INI", "386Enh", "Vardel", "1"}},
         {"[boot]", "shell=progman.exe", "", "[386Enh]", "Vardel=1"},
         {"INIDEL C:\\WINDOWS\\SYSTEM.INI,386Enh,Vardel=1"}},
        {"DeviceLineAlreadyThereIsLeftAlone", "SYSTEM.INI",
         {"[386Enh]", "device=c:\\prog\\v.386", "device=*vpicd"},
         {{"", "SYSTEM.INI", "386Enh", "Device", "C:\\PROG\\V.386"}},
         {"[386Enh]", "device=c:\\prog\\v.386", "device=*vpicd"},
         {}},
    };
}

// Joins the installer fixture with the table, so that each GoldenCase runs as a test of its own
// with fresh drives.
class IniGolden : public IniEditingTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(IniGolden, EditsLogsAndUndoesByteForByte) {
    const GoldenCase& c = GetParam();
    // The script may give SYSTEM.INI as a bare name, which the installer looks up in the Windows
    // directory. The file helpers here need the full path.
    const std::string dosFile =
        std::string(c.file) == "SYSTEM.INI" ? "C:\\WINDOWS\\SYSTEM.INI" : c.file;
    WriteDosFile(dosFile, Crlf(c.before));
    const std::vector<std::string> log = Install(c.items);
    EXPECT_EQ(ReadDosFile(dosFile), Crlf(c.after));
    EXPECT_EQ(log, c.log);
    // Lines deleted inside a section come back at its end (DeletedKeyComesBackOnUninstall).
    if (c.name == std::string("EmptyValueDeletesEveryLineOfTheKey") || log.empty()) return;
    // The undo works from the log lines alone. A blank line or a spelling that the edit had lost
    // without logging it would show up in the comparison below.
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile(dosFile), Crlf(c.before));
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Cases, IniGolden, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Font is the last line of [Print], so returning at the end of the section restores the exact
// file. In the golden case the deleted lines stand on both sides of Paper=A4, and "font = Times"
// is logged as Font=Times, so the original bytes cannot come back there.
TEST_F(IniEditingTest, DeletedKeyComesBackOnUninstall) {
    // Deleted lines return at the end of their section, with the value they had.
    WriteDosFile(kPrivate, Crlf({"[Print]", "Paper=A4", "Font=Arial"}));
    const std::vector<std::string> log = Install({{"", kPrivate, "Print", "Font", ""}});
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf({"[Print]", "Paper=A4"}));
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf({"[Print]", "Paper=A4", "Font=Arial"}));
}

TEST_F(IniEditingTest, SeveralEditsOfOneFileUndoToTheOriginal) {
    const std::vector<std::string> before = {"; product settings", "[Text]", "Language=German",
                                             "", "[Print]", "Font=Arial", "Paper=A4"};
    WriteDosFile(kPrivate, Crlf(before));
    // Language is changed twice, so its log lines hold German first and English second. Undone
    // from the end, French becomes English and then German; taken from the front, the file would
    // be left with English.
    const std::vector<std::string> log = Install({{"", kPrivate, "Text", "Language", "English"},
                                                  {"", kPrivate, "Text", "Language", "French"},
                                                  {"", kPrivate, "Text", "Tips", "1"},
                                                  {"", kPrivate, "Print", "", ""},
                                                  {"", kPrivate, "Board", "Size", "5"}});
    // [Print] stays as an empty section, and the new [Board] gets a blank line before it.
    EXPECT_EQ(ReadDosFile(kPrivate),
              Crlf({"; product settings", "[Text]", "Language=French", "Tips=1", "", "[Print]", "",
                    "[Board]", "Size=5"}));
    // The blank line added before [Board] has to go with that section, or the result would be one
    // line too long.
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf(before));
}

TEST_F(IniEditingTest, NewPrivateFileIsLoggedAndLeavesNoStubOnUninstall) {
    // Only the directory is made, not the file, so the first edit has to start a new one.
    ASSERT_TRUE(platform::CreateDirectories("C:\\PROG"));
    const std::vector<std::string> log =
        Install({{"", kPrivate, "Text", "Language", "English"}, {"", kPrivate, "Print", "Font", "Chess"}});
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf({"[Text]", "Language=English", "", "[Print]", "Font=Chess"}));
    // The FILE line follows the INI lines. Undone from the end, it is therefore the first to be
    // handled: the file is deleted whole, and the lines before it must cope with a file that is
    // gone.
    EXPECT_EQ(log, (std::vector<std::string>{"INISECT C:\\PROG\\PRODUCT.INI,Text",
                                             "INIDEL C:\\PROG\\PRODUCT.INI,Text,Language=English",
                                             "INISECT C:\\PROG\\PRODUCT.INI,Print",
                                             "INIDEL C:\\PROG\\PRODUCT.INI,Print,Font=Chess",
                                             "FILE C:\\PROG\\PRODUCT.INI"}));
    UninstallLog(log);
    EXPECT_FALSE(platform::FileExists(kPrivate));
}

TEST_F(IniEditingTest, NewPrivateFileLeavesNoStubWhenTheLogIsReplayedInOrder) {
    // Line by line, the INI undo loads the file before its FILE line deletes it; the
    // flush at the end must not write the loaded rest back.
    ASSERT_TRUE(platform::CreateDirectories("C:\\PROG"));
    const std::vector<std::string> log =
        Install({{"", kPrivate, "Text", "Language", "English"}, {"", kPrivate, "Print", "Font", "Chess"}});
    TMainWindow1& u = Window();
    u.Uninstalling = true;
    // Here the lines go in from first to last, so keys and sections are taken out in memory before
    // FILE deletes the file. Each line has to report success.
    for (const std::string& line : log) EXPECT_TRUE(u.ProcessLogLine(line)) << line;
    u.FlushIniFile();
    EXPECT_FALSE(platform::FileExists(kPrivate));
}

TEST_F(IniEditingTest, SecondNewFileStartsFromEmptyText) {
    ASSERT_TRUE(platform::CreateDirectories("C:\\PROG"));
    // The lines of the private file being edited are held in memory. On the change from A.INI to
    // B.INI, which does not exist yet, they must be emptied, or B.INI would begin with [S] and
    // a=1.
    Install({{"", "C:\\PROG\\A.INI", "S", "a", "1"}, {"", "C:\\PROG\\B.INI", "T", "b", "2"}});
    EXPECT_EQ(ReadDosFile("C:\\PROG\\A.INI"), Crlf({"[S]", "a=1"}));
    EXPECT_EQ(ReadDosFile("C:\\PROG\\B.INI"), Crlf({"[T]", "b=2"}));
}

TEST_F(IniEditingTest, LongLinesAreNeverCut) {
    // The line is 407 characters long, 7 for "Recent=" and 400 more. An edit elsewhere in the
    // section rewrites the file and must carry the line over whole.
    const std::string longLine = "Recent=" + std::string(400, 'x');
    WriteDosFile(kPrivate, Crlf({"[Games]", longLine}));
    Install({{"", kPrivate, "Games", "Count", "1"}});
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf({"[Games]", longLine, "Count=1"}));
}

TEST_F(IniEditingTest, WinIniGoesThroughTheProfileFunctionsAndIsUndone) {
    const std::vector<std::string> before = {"[windows]", "load=a.exe", "", "[Extensions]",
                                             "txt=notepad.exe ^.txt"};
    WriteDosFile("C:\\WINDOWS\\WIN.INI", Crlf(before));
    // An empty file name and "win.ini" in lower case both lead to the WIN.INI of the Windows
    // directory, and the log names it by its full path in both cases. The new vrd is logged as
    // INIDEL, the replaced load as INI with its old value a.exe.
    const std::vector<std::string> log =
        Install({{"", "", "Extensions", "vrd", "C:\\PROG\\VRD16.EXE ^.vrd"},
                 {"", "win.ini", "windows", "load", "x.exe"}});
    EXPECT_EQ(log, (std::vector<std::string>{"INIDEL C:\\WINDOWS\\WIN.INI,Extensions,vrd=C:\\PROG\\VRD16.EXE ^.vrd",
                                             "INI C:\\WINDOWS\\WIN.INI,windows,load=a.exe"}));
    EXPECT_EQ(platform::GetProfileString("Extensions", "vrd", "-"), "C:\\PROG\\VRD16.EXE ^.vrd");
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), Crlf(before));
}

// Keys that were there with an empty value, and sections that were there empty, stay.
TEST_F(IniEditingTest, WinIniKeepsItsEmptyKeysAndEmptySections) {
    const std::vector<std::string> before = {"[windows]", "load=", "run=", "", "[Extensions]"};
    WriteDosFile("C:\\WINDOWS\\WIN.INI", Crlf(before));
    const std::vector<std::string> log =
        Install({{"", "", "Extensions", "vrd", "VRD16.EXE ^.vrd"}, {"", "WIN.INI", "windows", "load", "x.exe"}});
    // The old value of load was empty, and the log says so with "load=" and nothing after it; the
    // undo then writes the empty value back instead of dropping the key. There is no INISECT line,
    // because [Extensions] was already there, so the section stays when vrd goes.
    EXPECT_EQ(log, (std::vector<std::string>{"INIDEL C:\\WINDOWS\\WIN.INI,Extensions,vrd=VRD16.EXE ^.vrd",
                                             "INI C:\\WINDOWS\\WIN.INI,windows,load="}));
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), Crlf(before));
}

// A key the user has changed since the install is no longer the install's to take out.
TEST_F(IniEditingTest, AnAddedKeyTheUserChangedStays) {
    WriteDosFile("C:\\WINDOWS\\WIN.INI", Crlf({"[Extensions]"}));
    const std::vector<std::string> log = Install({{"", "", "Extensions", "vrd", "VRD16.EXE ^.vrd"}});
    // The change happens between install and uninstall. The INIDEL line carries the value
    // VRD16.EXE ^.vrd, which no longer matches the file, so the undo leaves the key alone.
    ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", "OTHER.EXE ^.vrd"));
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), Crlf({"[Extensions]", "vrd=OTHER.EXE ^.vrd"}));
}

// A WIN.INI the install created goes again, without the shared-file question.
TEST_F(IniEditingTest, AWinIniTheInstallCreatedGoesWithTheUninstall) {
    const std::vector<std::string> log = Install({{"", "", "Extensions", "vrd", "VRD16.EXE ^.vrd"}});
    // For WIN.INI the FILE line comes first, unlike for a private file. Undone from the end, the
    // key goes, then the section, and FILE is handled last, when nothing of the install's is left
    // in the file.
    EXPECT_EQ(log, (std::vector<std::string>{"FILE C:\\WINDOWS\\WIN.INI", "INISECT C:\\WINDOWS\\WIN.INI,Extensions",
                                             "INIDEL C:\\WINDOWS\\WIN.INI,Extensions,vrd=VRD16.EXE ^.vrd"}));
    UninstallLog(log);
    EXPECT_FALSE(platform::FileExists("C:\\WINDOWS\\WIN.INI"));
    // The list must match exactly, so a question before the deletion would add a box and fail
    // here.
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{143, 0}));
}

// The same for a SYSTEM.INI the install created: emptied, it goes without the question.
TEST_F(IniEditingTest, ASystemIniTheInstallCreatedGoesWithTheUninstall) {
    const std::vector<std::string> log = Install({{"", "SYSTEM.INI", "boot", "SCRNSAVE.EXE", "C:\\V\\V.EXE"}});
    // SYSTEM.INI is logged in the order of a private file, with FILE after its INI lines, although
    // it lies in the Windows directory.
    EXPECT_EQ(log, (std::vector<std::string>{"INISECT C:\\WINDOWS\\SYSTEM.INI,boot",
                                             "INIDEL C:\\WINDOWS\\SYSTEM.INI,boot,SCRNSAVE.EXE=C:\\V\\V.EXE",
                                             "FILE C:\\WINDOWS\\SYSTEM.INI"}));
    UninstallLog(log);
    EXPECT_FALSE(platform::FileExists("C:\\WINDOWS\\SYSTEM.INI"));
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{143, 0}));
}

TEST_F(IniEditingTest, WinIniSectionAddedByTheInstallGoesWithIt) {
    const std::vector<std::string> before = {"[windows]", "load="};
    WriteDosFile("C:\\WINDOWS\\WIN.INI", Crlf(before));
    const std::vector<std::string> log = Install({{"", "", "Extensions", "vrd", "VRD16.EXE ^.vrd"}});
    // A blank line is put between load= and the new section. It is not in the log, yet the undo
    // has to remove it with [Extensions] to get back to the two original lines.
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"),
              Crlf({"[windows]", "load=", "", "[Extensions]", "vrd=VRD16.EXE ^.vrd"}));
    UninstallLog(log);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), Crlf(before));
}

TEST_F(IniEditingTest, FailedWinIniWriteReportsError130) {
    ASSERT_TRUE(platform::CreateDirectories("C:\\WINDOWS\\WIN.INI"));  // a directory: unwritable
    TMainWindow1& w = Window();
    w.IniList.push_back({"", "WIN.INI", "Extensions", "vrd", "x"});
    // A failed write makes the whole update return false, besides the message to the user.
    EXPECT_FALSE(w.UpdateIniFiles());
    // Asserted and not just expected, because the next check reads Boxes[0].
    ASSERT_EQ(user.BoxNumbers(), std::vector<int32_t>{130});
    EXPECT_EQ(user.Boxes[0].Text,
              "Unable to update C:\\WINDOWS\\WIN.INI. Please check and adjust manually.");
    // The flag is set for this WIN.INI edit even though the write failed.
    EXPECT_TRUE(w.SystemIniChanged);
}

TEST_F(IniEditingTest, FalseConditionIsConsumedWithoutChange) {
    WriteDosFile(kPrivate, Crlf({"[Text]"}));
    TMainWindow1& w = Window();
    // The condition "False" skips the item. It still leaves the list and counts as no failure, and
    // with no log line there is nothing for an uninstall to undo.
    w.IniList.push_back({"False", kPrivate, "Text", "A", "1"});
    EXPECT_TRUE(w.UpdateIniFiles());
    EXPECT_TRUE(w.IniList.empty());
    EXPECT_TRUE(w.LogLines.empty());
    EXPECT_EQ(ReadDosFile(kPrivate), Crlf({"[Text]"}));
}

TEST_F(IniEditingTest, FileWithoutSectionsIsDeletedAtTheFlush) {
    WriteDosFile(kPrivate, Crlf({"Loose=1", "[Only]", "a=1"}));
    TMainWindow1& w = Window();
    w.LoadIniFile(kPrivate);
    // The test swaps the loaded lines for a rest without any section header. Loose=1 is still
    // there, but EmptyIniFile judges by sections, so the file counts as empty.
    w.PrivateIniLines = {"Loose=1"};
    EXPECT_TRUE(w.EmptyIniFile());
    w.FlushIniFile();
    EXPECT_FALSE(platform::FileExists(kPrivate));
    // The flush deletes the file but keeps a backup, named by adding .ORV to the full name. It
    // holds the bytes from the disk, with [Only] and a=1, and not the shortened lines in memory.
    EXPECT_EQ(ReadDosFile("C:\\PROG\\PRODUCT.INI.ORV"), Crlf({"Loose=1", "[Only]", "a=1"}));
}

TEST_F(IniEditingTest, SystemIniEditSetsTheRestartFlag) {
    WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", Crlf({"[boot]"}));
    TMainWindow1& w = Window();
    // The lower-case name is recognised as the SYSTEM.INI in the Windows directory.
    w.IniList.push_back({"", "system.ini", "boot", "x", "1"});
    EXPECT_TRUE(w.UpdateIniFiles());
    EXPECT_TRUE(w.SystemIniChanged);
}

TEST(IniText, EmptySectionNameOfAnEditNeverMatchesTheLinesBeforeTheFirstHeader) {
    std::vector<std::string> lines = {"a=1", "[S]", "b=2"};
    // The empty value asks for key a to be deleted from [S]. The only a=1 stands before the first
    // header and so belongs to no section: nothing is found, Deleted stays false and all three
    // lines remain.
    TIniEditResult r = EditIniLines(lines, {"S", "a", "", false, false});
    EXPECT_FALSE(r.Deleted);
    EXPECT_EQ(lines, (std::vector<std::string>{"a=1", "[S]", "b=2"}));
}

}  // namespace
