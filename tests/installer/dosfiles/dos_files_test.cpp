// AUTOEXEC.BAT, CONFIG.SYS and stamps: the text rules, the edits with their questions
// and log lines, and the uninstall giving back the original files.
#include <gtest/gtest.h>

#include "installer/dosfiles/dos_config_text.h"
#include "installer/dosfiles/text_lines.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

std::string Crlf(const std::vector<std::string>& lines) { return platform::JoinLinesCrlf(lines); }

const char kAuto[] = "C:\\AUTOEXEC.BAT";
const char kConf[] = "C:\\CONFIG.SYS";

using DosFilesTest = InstallerTest;

// The word must be PATH itself, followed by a blank, or by "=" with optional blanks when SET
// stands before it. Case and leading blanks do not matter. Longer names such as PATHS or PATHX,
// and lines behind REM, do not count.
TEST(DosConfigText, PathLineRecognition) {
    const struct {
        const char* line;
        bool isPath;
    } cases[] = {
        {"PATH C:\\DOS", true},        {"path c:\\dos;c:\\win", true},
        {"SET PATH=C:\\DOS", true},    {"set path = c:\\dos", true},
        {"  PATH C:\\DOS", true},      {"PATH=C:\\DOS", false},
        {"SET PATHX=1", false},        {"SET TEMP=C:\\TEMP", false},
        {"REM PATH C:\\DOS", false},   {"PATHS C:\\DOS", false},
        {"", false},                   {"SET", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPathLine(c.line), c.isPath) << c.line;
}

// Elements are compared whole and without regard to case, so C:\VARDELX and C:\VARDEL\BIN survive
// the removal of C:\VARDEL. The text before the first element, "PATH " or "SET PATH=", stays as it
// was. Empty elements are dropped even if nothing matches, as the last case shows: ";;" becomes
// ";" although C:\X is not in the line.
TEST(DosConfigText, RemovePathElementTakesOnlyTheWholeElement) {
    const struct {
        const char* line;
        const char* dir;
        const char* result;
    } cases[] = {
        {"PATH C:\\DOS;C:\\VARDEL", "C:\\VARDEL", "PATH C:\\DOS"},
        {"PATH C:\\VARDEL;C:\\DOS", "c:\\vardel", "PATH C:\\DOS"},
        {"PATH C:\\DOS;C:\\VARDEL;C:\\WIN", "C:\\VARDEL", "PATH C:\\DOS;C:\\WIN"},
        {"PATH C:\\VARDELX;C:\\VARDEL\\BIN;C:\\VARDEL", "C:\\VARDEL", "PATH C:\\VARDELX;C:\\VARDEL\\BIN"},
        {"SET PATH=C:\\VARDEL;C:\\DOS", "C:\\VARDEL", "SET PATH=C:\\DOS"},
        {"PATH C:\\DOS;;C:\\VARDEL;", "C:\\VARDEL", "PATH C:\\DOS"},
        {"PATH C:\\DOS;;C:\\WIN", "C:\\X", "PATH C:\\DOS;C:\\WIN"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemovePathElement(c.line, c.dir), c.result) << c.line;
}

// Valid offsets run from 0 to the size of the file, the end included. "abc" at 2 in "0123"
// overwrites two bytes and adds one, and "!" at 5 is a plain append. Anything beyond the end is
// refused without padding the gap, and a refused stamp leaves the content untouched.
TEST(DosConfigText, StampOffsetMustLieInTheFile) {
    std::string file = "0123";
    EXPECT_TRUE(PlaceStamp(file, 2, "abc"));
    EXPECT_EQ(file, "01abc");
    EXPECT_TRUE(PlaceStamp(file, 5, "!"));
    EXPECT_EQ(file, "01abc!");
    EXPECT_FALSE(PlaceStamp(file, 7, "x"));
    EXPECT_FALSE(PlaceStamp(file, -1, "x"));
    EXPECT_FALSE(PlaceStamp(file, 2000000000, "x"));
    EXPECT_EQ(file, "01abc!");
}

// The count is the size of the whole field, including the length byte of 'P' and the closing NUL
// of 'C'. A field of 3 therefore holds only "Bo" in both modes, while 'B' has no extra byte and
// fits two characters into 2. A count of 0 sets no bound, and a field larger than the text is not
// padded. The mode letter may be lower case.
TEST(DosConfigText, StampBytesAreBoundByTheFieldSize) {
    const struct {
        char mode;
        const char* text;
        int32_t count;
        std::string bytes;
    } cases[] = {
        {'P', "Bob", 0, std::string("\x03" "Bob")},
        {'P', "Bob", 3, std::string("\x02" "Bo")},
        {'B', "Bob", 0, "Bob"},
        {'B', "Bob", 2, "Bo"},
        {'C', "Bob", 0, std::string("Bob\0", 4)},
        {'C', "Bob", 3, std::string("Bo\0", 3)},
        {'c', "Bob", 10, std::string("Bob\0", 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StampBytes(c.mode, c.text, c.count), c.bytes) << c.mode << c.count;
}

// One AUTOEXEC.BAT scenario: the file before, the directories to add, the file after and the log
// lines expected in that order. An empty log means the install changes nothing, and there is then
// no uninstall to check.
struct PathCase {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> dirs;
    std::vector<std::string> after;
    std::vector<std::string> log;
    // What the uninstall gives back when the install's rewrite lost a detail (a ";" or
    // blanks at the line's end); empty: the file as it was before.
    std::vector<std::string> uninstalled = {};
};

class AutoExecPath : public DosFilesTest, public ::testing::WithParamInterface<PathCase> {};

// Each case runs a full round trip. The directories are added, the file and log are compared, and
// the same log lines are then handed to the uninstall.
TEST_P(AutoExecPath, AddsDirectoriesAndUninstallRemovesThem) {
    const PathCase& c = GetParam();
    WriteDosFile(kAuto, Crlf(c.before));
    TMainWindow1& w = Window();
    // The last argument is the item's condition. An empty one means the item applies.
    for (const std::string& d : c.dirs) AddScriptItem(w.PathList, d, "");
    EXPECT_TRUE(w.UpdateAutoExec());
    EXPECT_EQ(ReadDosFile(kAuto), Crlf(c.after));
    EXPECT_EQ(w.LogLines, c.log);
    // A file left as it was is neither rewritten nor backed up.
    if (c.after != c.before)
        EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT.ORV"), Crlf(c.before));
    else
        EXPECT_FALSE(platform::FileExists("C:\\AUTOEXEC.BAT.ORV"));
    // The flag has to agree with the log: it is set exactly when at least one directory was added.
    EXPECT_EQ(w.AutoPathChanged, !c.log.empty());
    if (c.log.empty()) return;
    UninstallLog(c.log);
    // The backup goes back only if the undone text matches it. With "SET PATH=C:\DOS;" the undo
    // yields "SET PATH=C:\DOS" without the semicolon, so the edited file stays and the backup is
    // kept beside it.
    EXPECT_EQ(ReadDosFile(kAuto), Crlf(c.uninstalled.empty() ? c.before : c.uninstalled));
    // A backup that went back over the file is gone; one that did not stays.
    EXPECT_EQ(platform::FileExists("C:\\AUTOEXEC.BAT.ORV"), !c.uninstalled.empty());
}

// Some cases fix less obvious rules. A semicolon already at the end serves as the separator, so
// none is doubled. A directory that occurs inside a longer element counts as present. Without a
// PATH line, one new line takes all the directories, yet each gets its own log line; undoing them
// must also take away the emptied PATH line.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoExecPath,
    ::testing::Values(
        PathCase{"AppendedWithSemicolon", {"@ECHO OFF", "PATH C:\\DOS", "WIN"}, {"C:\\VARDEL"},
                 {"@ECHO OFF", "PATH C:\\DOS;C:\\VARDEL", "WIN"}, {"PATH C:\\VARDEL"}},
        PathCase{"NoSecondSemicolon", {"SET PATH=C:\\DOS;"}, {"C:\\VARDEL", "C:\\V2"},
                 {"SET PATH=C:\\DOS;C:\\VARDEL;C:\\V2"}, {"PATH C:\\VARDEL", "PATH C:\\V2"},
                 {"SET PATH=C:\\DOS"}},
        PathCase{"AlreadyThereAsPartOfLongerName", {"PATH C:\\VARDEL\\BIN"}, {"C:\\VARDEL"},
                 {"PATH C:\\VARDEL\\BIN"}, {}},
        PathCase{"OnlyTheFirstPathLine", {"PATH C:\\DOS", "PATH C:\\WIN"}, {"C:\\VARDEL"},
                 {"PATH C:\\DOS;C:\\VARDEL", "PATH C:\\WIN"}, {"PATH C:\\VARDEL"}},
        PathCase{"NewLineWhenNoneExists", {"@ECHO OFF", "WIN"}, {"C:\\VARDEL", "C:\\V2"},
                 {"@ECHO OFF", "WIN", "PATH C:\\VARDEL;C:\\V2"}, {"PATH C:\\VARDEL", "PATH C:\\V2"}},
        PathCase{"TrailingBlanksOfThePathLineGo", {"PATH C:\\DOS   "}, {"C:\\VARDEL"},
                 {"PATH C:\\DOS;C:\\VARDEL"}, {"PATH C:\\VARDEL"}, {"PATH C:\\DOS"}}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no backup here, so the uninstall has to edit the line itself. C:\VARDELX stays, and the
// empty element goes along with C:\VARDEL.
TEST_F(DosFilesTest, PathUninstallRemovesOnlyTheExactElement) {
    WriteDosFile(kAuto, Crlf({"PATH C:\\VARDELX;;C:\\VARDEL;C:\\DOS"}));
    UninstallLog({"PATH C:\\VARDEL"});
    EXPECT_EQ(ReadDosFile(kAuto), Crlf({"PATH C:\\VARDELX;C:\\DOS"}));
}

TEST_F(DosFilesTest, AutoLinesAddedOnceAndRemovedOnUninstall) {
    // A long line stays whole: edited files are never cut.
    const std::string longLine = "REM " + std::string(300, '=');
    const std::vector<std::string> before = {"@ECHO OFF", "  lh c:\\mouse\\mouse.com  ", longLine, "WIN"};
    // The file ends with the DOS end-of-file mark. The rewrite drops it, so the added line does
    // not land behind it where DOS would no longer read it.
    WriteDosFile(kAuto, Crlf(before) + "\x1A");
    TMainWindow1& w = Window();
    // The mouse line is already there apart from case and surrounding blanks, so it is not added
    // again. The item with the condition "False" is skipped, which leaves VDRV.COM as the only new
    // line and the only one logged.
    AddScriptItem(w.AutoList, "LH C:\\MOUSE\\MOUSE.COM", "");
    AddScriptItem(w.AutoList, "C:\\VARDEL\\VDRV.COM", "");
    AddScriptItem(w.AutoList, "C:\\VARDEL\\NEVER.COM", "False");
    EXPECT_TRUE(w.UpdateAutoExec());
    EXPECT_EQ(ReadDosFile(kAuto),
              Crlf({"@ECHO OFF", "  lh c:\\mouse\\mouse.com  ", longLine, "WIN", "C:\\VARDEL\\VDRV.COM"}));
    EXPECT_EQ(w.LogLines, std::vector<std::string>{"AUTO C:\\VARDEL\\VDRV.COM"});
    EXPECT_TRUE(w.AutoLinesDone);
    EXPECT_TRUE(w.AutoList.empty());
    UninstallLog(w.LogLines);
    // The install's backup goes back: the very bytes, end-of-file mark and all.
    EXPECT_EQ(ReadDosFile(kAuto), Crlf(before) + "\x1A");
    EXPECT_FALSE(platform::FileExists("C:\\AUTOEXEC.BAT.ORV"));
}

TEST_F(DosFilesTest, QuestionListsTheChangesAndNoLeavesTheFileAlone) {
    WriteDosFile(kAuto, "PATH C:\\DOS\r\n");
    TMainWindow1& w = Window();
    w.Caption = "Vardel";
    AddScriptItem(w.PathList, "C:\\VARDEL", "");
    AddScriptItem(w.AutoList, "VDRV", "");
    // No to the question is a valid outcome, not a failure. UpdateAutoExec still returns true, and
    // with nothing written there is no backup and no log line.
    user.BoxAnswers = {false};
    EXPECT_TRUE(w.UpdateAutoExec());
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Text,
              "Vardel runs best if you ensure C:\\AUTOEXEC.BAT includes:\r\nPATH C:\\VARDEL\r\n"
              "VDRV\r\nWould you like this to be done for you?");
    EXPECT_EQ(ReadDosFile(kAuto), "PATH C:\\DOS\r\n");
    EXPECT_FALSE(platform::FileExists("C:\\AUTOEXEC.BAT.ORV"));
    EXPECT_TRUE(w.LogLines.empty());
}

// What cannot be done is not offered: no question, no error, no file made.
TEST_F(DosFilesTest, MissingAutoExecAndConfigSysAreNotOffered) {
    TMainWindow1& w = Window();
    AddScriptItem(w.PathList, "C:\\VARDEL", "");
    AddScriptItem(w.ConfList, "DEVICE=C:\\VARDEL\\V.SYS", "");
    // A minimum alone does not create CONFIG.SYS either. Both updates return true, because a
    // missing file is not an error.
    w.MinFiles = 30;
    EXPECT_TRUE(w.UpdateAutoExec());
    EXPECT_TRUE(w.UpdateConfigSys());
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_FALSE(platform::FileExists(kAuto));
    EXPECT_FALSE(platform::FileExists("C:\\CONFIG.SYS"));
    EXPECT_TRUE(w.LogLines.empty());
}

// One CONFIG.SYS scenario. A minimum of 0 asks for nothing, and the flags tell whether the install
// itself raised or added the setting.
struct ConfigCase {
    const char* name;
    std::vector<std::string> before;
    int32_t files, buffers;
    std::vector<std::string> after;
    bool filesFlag, buffersFlag;
};

class ConfigRaise : public DosFilesTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigRaise, FilesAndBuffers) {
    const ConfigCase& c = GetParam();
    WriteDosFile(kConf, Crlf(c.before));
    TMainWindow1& w = Window();
    w.MinFiles = c.files;
    w.MinBuffers = c.buffers;
    EXPECT_TRUE(w.UpdateConfigSys());
    EXPECT_EQ(ReadDosFile(kConf), Crlf(c.after));
    EXPECT_EQ(w.FilesHandled, c.filesFlag);
    EXPECT_EQ(w.BuffersHandled, c.buffersFlag);
    EXPECT_TRUE(w.LogLines.empty());  // raised values are not undone
}

// A raised line keeps the spelling of its key but loses the blanks around "=", so "files = 20"
// becomes "files=30". A missing setting is appended at the end. A value that is no number counts
// as 0 and is therefore below any minimum. A value that is already high enough stays, and its flag
// remains false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigRaise,
    ::testing::Values(
        ConfigCase{"RaisedKeepingTheKeysCase", {"files = 20", "DEVICE=HIMEM.SYS"}, 30, 0,
                   {"files=30", "DEVICE=HIMEM.SYS"}, true, false},
        ConfigCase{"HigherValueStays", {"FILES=40"}, 30, 0, {"FILES=40"}, false, false},
        ConfigCase{"LowBuffersRaisedMissingFilesAdded", {"BUFFERS=10"}, 30, 20,
                   {"BUFFERS=20", "FILES=30"}, true, true},
        ConfigCase{"NotANumberCountsAsZero", {"FILES=many"}, 30, 0, {"FILES=30"}, true, false},
        ConfigCase{"NoMinimumsNoChange", {"FILES=8"}, 0, 0, {"FILES=8"}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DosFilesTest, ConfLinesAddedOnceAndRemovedOnUninstall) {
    const std::vector<std::string> before = {"FILES=40", " DEVICE=C:\\DOS\\HIMEM.SYS "};
    WriteDosFile(kConf, Crlf(before));
    TMainWindow1& w = Window();
    // This matches the existing HIMEM.SYS line apart from case and outer blanks, so it is neither
    // added nor logged. Logging it would make the uninstall remove a line the user had before.
    AddScriptItem(w.ConfList, "device=c:\\dos\\himem.sys", "");
    AddScriptItem(w.ConfList, "DEVICE=C:\\VARDEL\\V.SYS", "");
    EXPECT_TRUE(w.UpdateConfigSys());
    EXPECT_EQ(ReadDosFile(kConf), Crlf({"FILES=40", " DEVICE=C:\\DOS\\HIMEM.SYS ", "DEVICE=C:\\VARDEL\\V.SYS"}));
    EXPECT_EQ(w.LogLines, std::vector<std::string>{"CONF DEVICE=C:\\VARDEL\\V.SYS"});
    EXPECT_TRUE(w.ConfLinesDone);
    UninstallLog(w.LogLines);
    EXPECT_EQ(ReadDosFile(kConf), Crlf(before));
}

TEST_F(DosFilesTest, DeclinedConfigQuestionLeavesTheFile) {
    WriteDosFile(kConf, "FILES=8\r\n");
    TMainWindow1& w = Window();
    w.MinFiles = 30;
    user.BoxAnswers = {false};
    EXPECT_TRUE(w.UpdateConfigSys());
    // Caption is not set in this test, and the text then opens with "Setup" in its place.
    EXPECT_EQ(user.Boxes.at(0).Text,
              "Setup runs best if you ensure C:\\CONFIG.SYS includes:\r\nFILES=30\r\n"
              "Would you like this to be done for you?");
    EXPECT_EQ(ReadDosFile(kConf), "FILES=8\r\n");
}

// PATH, AUTO and CONF lines share one log here. The uninstall has to send each to its own file and
// give both files back byte for byte, although AUTOEXEC.BAT was changed in two places.
TEST_F(DosFilesTest, BothFilesUndoneTogether) {
    const std::string autoexec = Crlf({"@ECHO OFF", "PATH C:\\DOS", "WIN"});
    const std::string config = Crlf({"FILES=40", "BUFFERS=30"});
    WriteDosFile(kAuto, autoexec);
    WriteDosFile(kConf, config);
    TMainWindow1& w = Window();
    AddScriptItem(w.PathList, "C:\\VARDEL", "");
    AddScriptItem(w.AutoList, "C:\\VARDEL\\START.COM", "");
    AddScriptItem(w.ConfList, "DEVICE=C:\\VARDEL\\V.SYS", "");
    ASSERT_TRUE(w.UpdateAutoExec());
    ASSERT_TRUE(w.UpdateConfigSys());
    w.SetRunLevel();
    EXPECT_EQ(w.RunLevel, 3);
    UninstallLog(w.LogLines);
    EXPECT_EQ(ReadDosFile(kAuto), autoexec);
    EXPECT_EQ(ReadDosFile(kConf), config);
}

TEST_F(DosFilesTest, PStampAtOffset100) {
    WriteDosFile("C:\\PROG\\VRD16.EXE", std::string(200, '\xEE'));
    TMainWindow1& w = Window();
    // The entry holds the condition, file, mode, offset, field size and text. A field of 31 leaves
    // room for 30 characters after the length byte.
    w.RegList.push_back({"", "C:\\PROG\\VRD16.EXE", 'P', 100, 31, "Bob"});
    EXPECT_TRUE(w.WriteRegInfo());
    const std::string bytes = ReadDosFile("C:\\PROG\\VRD16.EXE");
    ASSERT_EQ(bytes.size(), 200u);
    // The offset counts from 0, so the length byte is at 100 and "Bob" at 101 to 103. The bytes at
    // 99 and 104 must still be the filler, which shows that the rest of the field is not padded.
    EXPECT_EQ(bytes.substr(99, 6), std::string("\xEE\x03" "Bob\xEE"));
    EXPECT_EQ(ReadDosFile("C:\\PROG\\VRD16.EXE.ORV"), std::string(200, '\xEE'));
    // Patching a file that already exists leaves a backup but no log line.
    EXPECT_TRUE(w.LogLines.empty());
}

// Entries are worked through in order, and one that fails does not stop those after it. The
// overall result is then false, and the list is emptied all the same.
TEST_F(DosFilesTest, StampModes) {
    TMainWindow1& w = Window();
    WriteDosFile("C:\\PROG\\A.DAT", "0123456789");
    WriteDosFile("C:\\PROG\\OLD.TXT", "old\r\n");
    ASSERT_TRUE(platform::CreateDirectories("C:\\PROG"));
    // A field of 4 holds "Bob" and the NUL, which replace "2345". The next entry puts "xy" over
    // the last two digits.
    w.RegList.push_back({"", "C:\\PROG\\A.DAT", 'C', 2, 4, "Bobby"});      // bounded
    w.RegList.push_back({"", "C:\\PROG\\A.DAT", 'B', 8, 0, "xy"});
    w.RegList.push_back({"", "C:\\PROG\\OLD.TXT", 'A', 0, 0, "Name=Bob"});
    w.RegList.push_back({"", "C:\\PROG\\NEW.TXT", 'I', 0, 0, "Name=Bob"});
    w.RegList.push_back({"", "C:\\PROG\\MISSING.DAT", 'B', 0, 0, "x"});
    // The false condition skips this entry; otherwise "zz" would replace the "01" at the start.
    w.RegList.push_back({"False", "C:\\PROG\\A.DAT", 'B', 0, 0, "zz"});
    EXPECT_FALSE(w.WriteRegInfo());  // MISSING.DAT cannot be opened
    // The literal is split after \0 because the digits "67" would otherwise be read as part of an
    // octal escape.
    EXPECT_EQ(ReadDosFile("C:\\PROG\\A.DAT"), std::string("01Bob\0" "67xy", 10));
    EXPECT_EQ(ReadDosFile("C:\\PROG\\OLD.TXT"), "old\r\nName=Bob\r\n");
    EXPECT_EQ(ReadDosFile("C:\\PROG\\NEW.TXT"), "Name=Bob\r\n");
    EXPECT_FALSE(platform::FileExists("C:\\PROG\\MISSING.DAT"));
    // Modes 'A' and 'I' add a line at the end, but only a file that was not there before gets a
    // FILE entry. MISSING.DAT is logged too, even though mode 'B' does not create it.
    EXPECT_EQ(w.LogLines, (std::vector<std::string>{"FILE C:\\PROG\\NEW.TXT", "FILE C:\\PROG\\MISSING.DAT"}));
    EXPECT_TRUE(w.RegList.empty());
}

TEST_F(DosFilesTest, OtherModeKeepsAnExistingFileInItsBackupAndOffTheDeleteList) {
    WriteDosFile("C:\\PROG\\USER.TXT", "the user's own\r\n");
    TMainWindow1& w = Window();
    // A mode other than 'P', 'B', 'C', 'A' and 'I' replaces the whole content with the text. An
    // existing file is backed up and logged as RESTORE, a new one as FILE.
    w.RegList.push_back({"", "C:\\PROG\\USER.TXT", 'R', 0, 0, "Bob"});
    w.RegList.push_back({"", "C:\\PROG\\FRESH.TXT", 'R', 0, 0, "Bob"});
    EXPECT_TRUE(w.WriteRegInfo());
    EXPECT_EQ(ReadDosFile("C:\\PROG\\USER.TXT"), "Bob\r\n");
    EXPECT_EQ(ReadDosFile("C:\\PROG\\USER.TXT.ORV"), "the user's own\r\n");
    EXPECT_EQ(w.LogLines, (std::vector<std::string>{"RESTORE C:\\PROG\\USER.TXT",
                                                    "FILE C:\\PROG\\FRESH.TXT"}));
}

TEST_F(DosFilesTest, UninstallPutsBackAFileTheOtherModeReplaced) {
    // The explicit length of 18 is 14 characters of text, CR LF and two raw bytes. The end-of-file
    // mark and the byte above 127 show that the backup is copied as bytes and not line by line.
    const std::string original("the user's own\r\n\x1A\xE9", 18);
    WriteDosFile("C:\\PROG\\USER.TXT", original);
    TMainWindow1& w = Window();
    // The backup has to be taken before this first patch and then left alone. Taken again before a
    // later entry, it would hold the patched "xhe user's own" or "Bob". The two replacements still
    // log only one RESTORE line.
    w.RegList.push_back({"", "C:\\PROG\\USER.TXT", 'B', 0, 0, "x"});
    w.RegList.push_back({"", "C:\\PROG\\USER.TXT", 'R', 0, 0, "Bob"});
    w.RegList.push_back({"", "C:\\PROG\\USER.TXT", 'X', 0, 0, "Bob 2"});
    EXPECT_TRUE(w.WriteRegInfo());
    EXPECT_EQ(ReadDosFile("C:\\PROG\\USER.TXT"), "Bob 2\r\n");
    EXPECT_EQ(w.LogLines, std::vector<std::string>{"RESTORE C:\\PROG\\USER.TXT"});
    UninstallLog(w.LogLines);
    EXPECT_EQ(ReadDosFile("C:\\PROG\\USER.TXT"), original);
    EXPECT_FALSE(platform::FileExists("C:\\PROG\\USER.TXT.ORV"));
}

// X.INI and X.DAT each keep their own backup, and each gets its own back.
TEST_F(DosFilesTest, FilesOfOneBaseNameGetTheirOwnContentBack) {
    WriteDosFile("C:\\PROG\\X.INI", "[ini]\r\n");
    WriteDosFile("C:\\PROG\\X.DAT", "data\r\n");
    TMainWindow1& w = Window();
    // The backup name is the full file name plus .ORV. If .ORV took the place of the extension,
    // both files would share X.ORV and one content would be lost.
    w.RegList.push_back({"", "C:\\PROG\\X.INI", 'R', 0, 0, "Bob"});
    w.RegList.push_back({"", "C:\\PROG\\X.DAT", 'R', 0, 0, "Bob"});
    EXPECT_TRUE(w.WriteRegInfo());
    UninstallLog(w.LogLines);
    EXPECT_EQ(ReadDosFile("C:\\PROG\\X.INI"), "[ini]\r\n");
    EXPECT_EQ(ReadDosFile("C:\\PROG\\X.DAT"), "data\r\n");
}

// A log of an earlier version names a backup under the name it used then.
TEST_F(DosFilesTest, AnOldLogsBackupIsStillFound) {
    WriteDosFile("C:\\PROG\\OLD.TXT", "stamped\r\n");
    // In the older form .ORV takes the place of the extension. The uninstall has to try this name
    // when OLD.TXT.ORV does not exist, and the backup is gone once it has been used.
    WriteDosFile("C:\\PROG\\OLD.ORV", "the user's own\r\n");
    UninstallLog({"RESTORE C:\\PROG\\OLD.TXT"});
    EXPECT_EQ(ReadDosFile("C:\\PROG\\OLD.TXT"), "the user's own\r\n");
    EXPECT_FALSE(platform::FileExists("C:\\PROG\\OLD.ORV"));
}

// ProcessLogLine reports whether the line was undone. Without a backup the stamped file stays as
// it is, and a path outside the DOS drives is refused. The keyword is recognised in lower case as
// well.
TEST_F(DosFilesTest, RestoreWithoutItsBackupIsNotUndone) {
    const struct {
        const char* line;
        bool undone;
    } cases[] = {
        {"RESTORE C:\\PROG\\GONE.TXT", false},
        {"restore C:\\PROG\\KEPT.TXT", true},
        {"RESTORE /etc/passwd", false},
    };
    for (const auto& c : cases) {
        // The files are written afresh for each case, because a successful restore uses up
        // KEPT.ORV and changes KEPT.TXT.
        WriteDosFile("C:\\PROG\\GONE.TXT", "stamped");
        WriteDosFile("C:\\PROG\\KEPT.TXT", "stamped");
        WriteDosFile("C:\\PROG\\KEPT.ORV", "before");
        EXPECT_EQ(Window().ProcessLogLine(c.line), c.undone) << c.line;
        EXPECT_EQ(ReadDosFile("C:\\PROG\\GONE.TXT"), "stamped");
        EXPECT_EQ(ReadDosFile("C:\\PROG\\KEPT.TXT"), c.undone ? "before" : "stamped") << c.line;
    }
}

// The mark does not come back as a line of its own, so a caller can append to the list directly. A
// missing file gives an empty result, which differs from an existing file without lines.
TEST_F(DosFilesTest, EndOfFileMarkIsDroppedBeforeAppending) {
    WriteDosFile("C:\\PROG\\X.BAT", "ECHO 1\r\n\x1A");
    const auto lines = LoadTextLines("C:\\PROG\\X.BAT");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, std::vector<std::string>{"ECHO 1"});
    EXPECT_FALSE(LoadTextLines("C:\\PROG\\NONE.BAT"));
}

}  // namespace
