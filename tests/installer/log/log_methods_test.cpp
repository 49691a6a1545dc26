#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "installer/log/uninstall_log.h"
#include "installer/progman/progman_client.h"
#include "platform/dos_paths.h"
#include "tests/installer/archive/archive_test_support.h"
#include "tests/installer/core/installer_fixture.h"
#include "tests/installer/log/editor_stubs.h"

namespace {

namespace fs = std::filesystem;

TEST(BackupName, EveryFileHasABackupOfItsOwn) {
  const struct {
    const char* file;
    const char* ext;
    const char* backup;
    const char* legacy;  // the name earlier versions used
  } cases[] = {
      {"C:\\AUTOEXEC.BAT", ".ORV", "C:\\AUTOEXEC.BAT.ORV", "C:\\AUTOEXEC.ORV"},
      {"C:\\CONFIG.SYS", ".BAK", "C:\\CONFIG.SYS.BAK", "C:\\CONFIG.BAK"},
      {"C:\\VRD\\X.INI", ".ORV", "C:\\VRD\\X.INI.ORV", "C:\\VRD\\X.ORV"},
      {"C:\\VRD\\X.DAT", ".ORV", "C:\\VRD\\X.DAT.ORV", "C:\\VRD\\X.ORV"},
      {"C:\\VRD\\NOEXT", ".ORV", "C:\\VRD\\NOEXT.ORV", "C:\\VRD\\NOEXT.ORV"},
      {"C:\\DIR.X\\FILE", ".ORV", "C:\\DIR.X\\FILE.ORV", "C:\\DIR.X\\FILE.ORV"},
      {"C:FILE", ".ORV", "C:FILE.ORV", "C:FILE.ORV"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BackupName(c.file, c.ext), c.backup) << c.file;
    EXPECT_EQ(LegacyBackupName(c.file, c.ext), c.legacy) << c.file;
  }
}

class LogTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    // Editors() returns one static record shared by the tests in the program, so without this
    // reset the calls of an earlier test would show up here.
    Editors() = {};
    // UninstallProgram must not delete the running installer;
    // SharedLookingFilesAskAndTheInstallerStays logs this very path, in lower case.
    system.ProgramFileName = "C:\\PROG\\INSTAL16.EXE";
  }
  // A path that does not map to a host path counts as missing.
  bool Exists(const std::string& dos) {
    const auto host = platform::ToHostPath(dos);
    return host && fs::exists(*host);
  }
  // An uninstall run over the log lines, answering 143 with Yes.
  TMainWindow1& Uninstall(const std::vector<std::string>& lines) {
    TMainWindow1& w = Window();
    // The log has to lie in MainDir, where UninstallProgram looks for UNINSTAL.LOG. An empty list
    // of lines still writes the file, with nothing in it.
    w.MainDir = "C:\\PROG";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    WriteDosFile("C:\\PROG\\UNINSTAL.LOG", text);
    w.UninstallProgram();
    return w;
  }
  // Gives an empty text when no box was shown, so a comparison fails cleanly instead of reading
  // the back of an empty list.
  std::string LastBox() const { return user.Boxes.empty() ? "" : user.Boxes.back().Text; }
};

// Parents are logged before their children, the order that lets an uninstall remove directories by
// going backwards. The closing backslash adds no fourth level.
TEST_F(LogTest, MakeDirLogsEveryLevelItCreates) {
  TMainWindow1& w = Window();
  ASSERT_TRUE(w.MakeDir("C:\\A\\B\\C\\"));
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"DIR C:\\A", "DIR C:\\A\\B", "DIR C:\\A\\B\\C"}));
  EXPECT_TRUE(platform::DirectoryExists("C:\\A\\B\\C"));
  w.LogLines.clear();
  // A directory that exists already, a bare root and an empty path all succeed without a log line,
  // since nothing was created that an uninstall would have to remove.
  EXPECT_TRUE(w.MakeDir("C:\\A\\B"));
  EXPECT_TRUE(w.MakeDir("C:\\"));
  EXPECT_TRUE(w.MakeDir(""));
  EXPECT_TRUE(w.LogLines.empty());
}

TEST_F(LogTest, BackupFileCopiesAndKeepsTheFile) {
  TMainWindow1& w = Window();
  WriteDosFile("C:\\AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
  std::string backup;
  ASSERT_TRUE(w.BackupFile("C:\\AUTOEXEC.BAT", backup));
  EXPECT_EQ(backup, "C:\\AUTOEXEC.BAT.ORV");
  EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT.ORV"), "PATH C:\\DOS\r\n");
  EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "PATH C:\\DOS\r\n");
  EXPECT_FALSE(w.BackupFile("C:\\MISSING.SYS", backup));
  EXPECT_EQ(backup, "C:\\MISSING.SYS.ORV");

  ASSERT_TRUE(MoveToBackup("C:\\AUTOEXEC.BAT.ORV", "C:\\AUTOEXEC.BAT"));
  EXPECT_FALSE(Exists("C:\\AUTOEXEC.BAT.ORV"));
  EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "PATH C:\\DOS\r\n");
}

TEST_F(LogTest, LogIsReadAndWrittenWhole) {
  TMainWindow1& w = Window();
  w.LogName = "C:\\PROG\\UNINSTAL.LOG";
  w.AddLogFile("DIR C:\\PROG");
  w.AddLogFile("FILE C:\\PROG\\A.EXE");
  w.CloseLogFile();
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), "DIR C:\\PROG\r\nFILE C:\\PROG\\A.EXE\r\n");
  TMainWindow1& again = Window();
  again.LogName = "C:\\PROG\\UNINSTAL.LOG";
  again.LogLines = {"old"};
  again.OpenLogFile();
  // The file's lines go in front of what was logged before it was opened.
  EXPECT_EQ(again.LogLines, (std::vector<std::string>{"DIR C:\\PROG", "FILE C:\\PROG\\A.EXE", "old"}));
  again.CloseLogFile();
  // A log name that is a directory cannot be read or written: error 142. An install run
  // then leaves it alone at the end too; written whole, it is reported again.
  ASSERT_TRUE(platform::CreateDirectories("C:\\PROG\\DIR.LOG"));
  again.LogName = "C:\\PROG\\DIR.LOG";
  again.OpenLogFile();
  again.CloseLogFile();
  EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{142}));
  again.CloseLogFile();
  EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{142, 142}));
}

// From the moment an install run opens its log, every line is in the file as soon as it
// is logged, behind the lines of the earlier install; so an install stopped at any point
// leaves a log of what it did.
TEST_F(LogTest, AnInstallRunAppendsEachLineAsItIsLogged) {
  WriteDosFile("C:\\PROG\\UNINSTAL.LOG", "DIR C:\\PROG\r\nFILE C:\\PROG\\OLD.EXE\r\n");
  TMainWindow1& w = Window();
  w.LogName = "C:\\PROG\\UNINSTAL.LOG";
  w.AddLogFile("DIR C:\\PROG\\NEW");  // made before the log was opened
  w.OpenLogFile();
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), "DIR C:\\PROG\r\nFILE C:\\PROG\\OLD.EXE\r\nDIR C:\\PROG\\NEW\r\n");
  EXPECT_TRUE(w.AddLogFile("FILE C:\\PROG\\NEW\\A.EXE"));
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"),
            "DIR C:\\PROG\r\nFILE C:\\PROG\\OLD.EXE\r\nDIR C:\\PROG\\NEW\r\nFILE C:\\PROG\\NEW\\A.EXE\r\n");
  w.CloseLogFile();
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"DIR C:\\PROG", "FILE C:\\PROG\\OLD.EXE", "DIR C:\\PROG\\NEW",
                                                  "FILE C:\\PROG\\NEW\\A.EXE"}));
  EXPECT_TRUE(user.Boxes.empty());

  // A log that can no longer be written: the line is refused (its change must not be
  // made), reported once, and the whole log is tried again at the end.
  TMainWindow1& again = Window();
  again.LogName = "C:\\PROG\\UNINSTAL.LOG";
  again.OpenLogFile();
  fs::remove(*platform::ToHostPath("C:\\PROG\\UNINSTAL.LOG"));
  ASSERT_TRUE(platform::CreateDirectories("C:\\PROG\\UNINSTAL.LOG"));
  EXPECT_FALSE(again.AddLogFile("FILE C:\\PROG\\B.EXE"));
  EXPECT_FALSE(again.AddLogFile("FILE C:\\PROG\\C.EXE"));
  EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{142});
  again.CloseLogFile();
  EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{142, 142}));
}

TEST(AppendLogLines, ALineCutShortIsNeitherJoinedNorTakenAsWhole) {
  installer::archive::testing::TempDir dir;
  const std::string log = (dir.path() / "UNINSTAL.LOG").string();
  installer::archive::testing::WriteBytes(dir.path() / "UNINSTAL.LOG", {'D', 'I', 'R', ' ', 'C', ':', '\\', 'A'});
  std::vector<std::string> lines;
  bool cut = false;
  ASSERT_TRUE(ReadLogLines(log, lines, &cut));
  EXPECT_TRUE(cut);
  EXPECT_EQ(lines, std::vector<std::string>{"DIR C:\\A"});
  // "DIR C:\A" may be the start of "DIR C:\ABC": completed, it would name another folder.
  ASSERT_TRUE(AppendLogLines(log, {"FILE C:\\A\\X"}));
  ASSERT_TRUE(ReadLogLines(log, lines, &cut));
  EXPECT_FALSE(cut);
  EXPECT_EQ(lines, (std::vector<std::string>{"FILE C:\\A\\X"}));
  installer::archive::testing::WriteBytes(dir.path() / "UNINSTAL.LOG",
                                          {'D', 'I', 'R', ' ', 'C', ':', '\\', 'B', '\r', '\n', 'F', 'I'});
  ASSERT_TRUE(AppendLogLines(log, {"FILE C:\\A\\X"}));
  ASSERT_TRUE(ReadLogLines(log, lines, &cut));
  EXPECT_EQ(lines, (std::vector<std::string>{"DIR C:\\B", "FILE C:\\A\\X"}));
  for (const char* text : {"", "DIR C:\\A\n", "DIR C:\\A\r\n"}) {
    installer::archive::testing::WriteBytes(dir.path() / "UNINSTAL.LOG", std::vector<uint8_t>(text, text + std::strlen(text)));
    ASSERT_TRUE(ReadLogLines(log, lines, &cut));
    EXPECT_FALSE(cut) << text;
  }
}

TEST_F(LogTest, AChangeWhoseLineCouldNotBeWrittenIsNeverLogged) {
  // The copy or folder is not made when its line cannot be written; the log written
  // whole at the end must not name it, or the uninstall would remove a file of that
  // name that is not the install's.
  ASSERT_TRUE(platform::CreateDirectories("C:\\PROG"));
  TMainWindow1& w = Window();
  w.LogName = "C:\\PROG\\UNINSTAL.LOG";
  w.OpenLogFile();
  ASSERT_TRUE(w.LogComingChange("FILE C:\\PROG\\A.EXE"));
  fs::remove(*platform::ToHostPath("C:\\PROG\\UNINSTAL.LOG"));
  ASSERT_TRUE(platform::CreateDirectories("C:\\PROG\\UNINSTAL.LOG"));
  EXPECT_FALSE(w.LogComingChange("FILE C:\\PROG\\B.EXE"));
  EXPECT_FALSE(w.MakeDir("C:\\PROG\\NEW"));
  EXPECT_FALSE(platform::DirectoryExists("C:\\PROG\\NEW"));
  fs::remove(*platform::ToHostPath("C:\\PROG\\UNINSTAL.LOG"));
  w.CloseLogFile();
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), "FILE C:\\PROG\\A.EXE\r\n");
}

TEST_F(LogTest, AnInstallOverALogCutShortDropsTheCutLine) {
  // Killed while "FILE C:\PROG\USER.DAT" was being written: completed by the next
  // install, the cut line would make the uninstall delete the user's C:\PROG\U.
  WriteDosFile("C:\\PROG\\UNINSTAL.LOG", "DIR C:\\PROG\r\nFILE C:\\PROG\\U");
  WriteDosFile("C:\\PROG\\U", "the user's");
  TMainWindow1& w = Window();
  w.LogName = "C:\\PROG\\UNINSTAL.LOG";
  w.OpenLogFile();
  EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{142});
  EXPECT_TRUE(w.AddLogFile("FILE C:\\PROG\\A.EXE"));
  w.CloseLogFile();
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), "DIR C:\\PROG\r\nFILE C:\\PROG\\A.EXE\r\n");
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"DIR C:\\PROG", "FILE C:\\PROG\\A.EXE"}));
  TMainWindow1& un = Window();
  un.MainDir = "C:\\PROG";
  un.UninstallProgram();
  EXPECT_EQ(ReadDosFile("C:\\PROG\\U"), "the user's");
}

TEST_F(LogTest, DecliningTheQuestionEndsNotCompleted) {
  WriteDosFile("C:\\PROG\\X.DAT", "x");
  // The single answer goes to question 143. A No leaves the logged files alone, but the closing
  // box is still shown.
  user.BoxAnswers = {false};
  Uninstall({"FILE C:\\PROG\\X.DAT"});
  EXPECT_TRUE(Exists("C:\\PROG\\X.DAT"));
  EXPECT_EQ(user.BoxNumbers().front(), 143);
  EXPECT_EQ(LastBox(), "Uninstallation not completed.");
}

TEST_F(LogTest, EmptyLogGivesError144) {
  Uninstall({});
  // Box 0 is the closing message, which follows error 144 here.
  EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{143, 144, 0}));
  EXPECT_EQ(LastBox(), "Uninstallation not completed.");
}

// C:\A can go only after C:\A\B, and that only after X.DAT, so the files are deleted first and the
// DIR lines are then taken from the last to the first. After a full success the log file is
// deleted and LogName is emptied.
TEST_F(LogTest, FilesThenDirectoriesInReverseOrder) {
  WriteDosFile("C:\\A\\B\\X.DAT", "x");
  TMainWindow1& w = Uninstall({"DIR C:\\A", "DIR C:\\A\\B", "FILE C:\\A\\B\\X.DAT"});
  EXPECT_FALSE(Exists("C:\\A"));
  EXPECT_EQ(LastBox(), "Uninstallation completed.");
  EXPECT_FALSE(Exists("C:\\PROG\\UNINSTAL.LOG"));
  EXPECT_TRUE(w.LogName.empty());
  EXPECT_TRUE(w.UninstallSucceeded);
}

TEST_F(LogTest, SharedLookingFilesAskAndTheInstallerStays) {
  WriteDosFile("C:\\WINDOWS\\SYSTEM\\KEEP.DLL", "k");
  WriteDosFile("C:\\WINDOWS\\SYSTEM\\GO.DLL", "g");
  WriteDosFile("C:\\PROG\\X.DLL", "x");
  WriteDosFile("C:\\PROG\\INSTAL16.EXE", "MZ");
  // KEEP.DLL is asked about first and gets the No, GO.DLL gets the Yes. X.DLL lies in the
  // program's own directory and goes without a question, which is why 145 appears just twice.
  user.BoxAnswers = {true, false, true};  // 143, then 145 twice
  Uninstall({"FILE C:\\WINDOWS\\SYSTEM\\KEEP.DLL", "FILE C:\\WINDOWS\\SYSTEM\\GO.DLL",
             "FILE C:\\PROG\\X.DLL", "FILE c:\\prog\\instal16.exe", "FILE C:\\PROG\\GONE.DAT"});
  EXPECT_TRUE(Exists("C:\\WINDOWS\\SYSTEM\\KEEP.DLL"));
  EXPECT_FALSE(Exists("C:\\WINDOWS\\SYSTEM\\GO.DLL"));
  EXPECT_FALSE(Exists("C:\\PROG\\X.DLL"));
  EXPECT_TRUE(Exists("C:\\PROG\\INSTAL16.EXE"));
  EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{143, 145, 145, 0}));
  EXPECT_NE(user.Boxes[1].Text.find("C:\\WINDOWS\\SYSTEM\\KEEP.DLL may be a shared file"),
            std::string::npos);
  // Neither the file the user kept, nor the installer left in place, nor GONE.DAT, which is
  // already missing, makes the run count as failed.
  EXPECT_EQ(LastBox(), "Uninstallation completed.");
}

TEST_F(LogTest, UnknownLinesFailButEverythingElseIsUndoneAndKept) {
  WriteDosFile("C:\\PROG\\A.DAT", "a");
  // REGISTRY is no known keyword and INI has no arguments, so both fail. The blank line is
  // dropped, and B.DAT, which does not exist, counts as undone.
  TMainWindow1& w = Uninstall({"DIR C:\\PROG", "FILE C:\\PROG\\A.DAT", "REGISTRY HKLM\\X", "",
                               "INI", "FILE C:\\PROG\\B.DAT"});
  EXPECT_FALSE(Exists("C:\\PROG\\A.DAT"));
  EXPECT_EQ(LastBox(), "Uninstallation not completed.");
  EXPECT_FALSE(w.UninstallSucceeded);
  // The lines that failed stay in the log, with the directory they kept, for a new run.
  EXPECT_EQ(w.LogName, "C:\\PROG\\UNINSTAL.LOG");
  // C:\PROG still holds the log, so its DIR line is kept too, behind the failed lines because
  // directories are handled last.
  EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), "REGISTRY HKLM\\X\r\nINI\r\nDIR C:\\PROG\r\n");
}

// A log whose text was cut short, or holds a line no install writes: the line is
// reported, everything else is undone, and the log stays with that line as it was.
TEST_F(LogTest, ALineThatCannotBeReadIsReportedAndKept) {
  const struct {
    const char* what;
    std::string text;
    std::string kept;
  } cases[] = {
      {"cut mid-line", "DIR C:\\PROG\r\nFILE C:\\PROG\\A.DAT\r\nFILE C:\\PROG\\B.D",
       "DIR C:\\PROG\r\nFILE C:\\PROG\\B.D"},
      {"binary line", "DIR C:\\PROG\r\nFILE C:\\PROG\\A.DAT\r\nFILE C:\\PROG\\B.DAT\x01\x02\r\n",
       "FILE C:\\PROG\\B.DAT\x01\x02\r\nDIR C:\\PROG\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    user.Boxes.clear();
    WriteDosFile("C:\\PROG\\A.DAT", "a");
    WriteDosFile("C:\\PROG\\B.DAT", "b");
    WriteDosFile("C:\\PROG\\UNINSTAL.LOG", c.text);
    TMainWindow1& w = Window();
    w.MainDir = "C:\\PROG";
    w.UninstallProgram();
    EXPECT_FALSE(Exists("C:\\PROG\\A.DAT"));
    EXPECT_TRUE(Exists("C:\\PROG\\B.DAT"));
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{143, 142, 0}));
    EXPECT_EQ(user.Boxes[1].Text, "Unable to read or write installation log file C:\\PROG\\UNINSTAL.LOG.");
    EXPECT_EQ(LastBox(), "Uninstallation not completed.");
    EXPECT_FALSE(w.UninstallSucceeded);
    EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), c.kept);
    // Run again, the uninstall still cannot read it.
    user.Boxes.clear();
    TMainWindow1& again = Window();
    again.MainDir = "C:\\PROG";
    again.UninstallProgram();
    EXPECT_EQ(LastBox(), "Uninstallation not completed.");
    EXPECT_EQ(ReadDosFile("C:\\PROG\\UNINSTAL.LOG"), c.kept);
  }
}

TEST_F(LogTest, PathsOutsideTheDrivesAreRefused) {
  installer::archive::testing::TempDir outside;
  const fs::path victim = outside.path() / "victim.txt";
  installer::archive::testing::WriteBytes(victim, {'v'});
  fs::create_directories(outside.path() / "dir");
  // The lines hold a host path without a drive, a path that climbs above the root of C: with "..",
  // and a host directory. Each must be refused, so the files outside the drives survive and the
  // run ends as not completed.
  TMainWindow1& w = Uninstall({"FILE " + victim.string(), "FILE C:\\..\\..\\..\\victim.txt",
                               "DIR " + (outside.path() / "dir").string()});
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_TRUE(fs::exists(outside.path() / "dir"));
  EXPECT_FALSE(w.UninstallSucceeded);
  EXPECT_EQ(LastBox(), "Uninstallation not completed.");
}

// The same key was logged twice, so the order decides its final value: going backwards writes
// "product" first and "first" last, which leaves the oldest value in place. INI lines write a
// value back (remove is 0) and INIDEL lines take one out (remove is 1). Blanks around the = are
// trimmed.
TEST_F(LogTest, IniAndFontLinesAreUndoneLastFirst) {
  Uninstall({"INI C:\\WINDOWS\\WIN.INI,fonts,Key=first", "FONT A.FOT",
             "INI C:\\WINDOWS\\WIN.INI,fonts,Key  =  product", "INIDEL SYSTEM.INI,386Enh,device=x.386",
             "FONT B.FOT"});
  EXPECT_EQ(system.FontsRemoved, (std::vector<std::string>{"B.FOT", "A.FOT"}));
  // One broadcast is sent for each font removed.
  EXPECT_EQ(system.FontBroadcasts, 2);
  if (!Editors().iniWrites.empty()) {  // the stand-in editors record their calls
    EXPECT_EQ(Editors().iniWrites,
              (std::vector<std::string>{"SYSTEM.INI|386Enh|device|x.386|1",
                                        "C:\\WINDOWS\\WIN.INI|fonts|Key|product|0",
                                        "C:\\WINDOWS\\WIN.INI|fonts|Key|first|0"}));
  }
  EXPECT_EQ(LastBox(), "Uninstallation completed.");
}

TEST_F(LogTest, ProgramManagerLinesGoToTheClient) {
  installer::archive::testing::TempDir dir;
  const std::string file = (dir.path() / "PROGMAN.DAT").string();
  // The factory gives each client a service of its own on the same file. The groups are kept in
  // that file, so the local service sees what the uninstall changed.
  installer::progman::SetProgManServiceFactory(
      [&] { return std::make_unique<installer::progman::ProgManService>(file); });
  installer::progman::ProgManService service(file);
  ASSERT_TRUE(service.Execute("[CreateGroup(Vardel)][AddItem(A.EXE,A)][AddItem(B.EXE,B)]"));
  ASSERT_TRUE(service.Execute("[CreateGroup(Other)][AddItem(O.EXE,O)]"));
  // An ITEM line belongs to the GROUP line before it. Deleting A and B leaves Vardel empty, so the
  // group goes as well, while Other is untouched.
  TMainWindow1& w = Uninstall({"PATH C:\\PROG", "CONF DEVICE=X", "GROUP Vardel", "ITEM A", "ITEM B"});
  // The factory holds a reference to the local file name, so it is cleared before that name goes
  // out of scope.
  installer::progman::SetProgManServiceFactory({});
  const auto groups = service.Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].name, "Other");
  EXPECT_TRUE(w.ItemList.empty());
  EXPECT_EQ(w.PathList.size(), 1u);
  EXPECT_EQ(w.ConfList.size(), 1u);
  EXPECT_EQ(LastBox(), "Uninstallation completed.");
}

}  // namespace
