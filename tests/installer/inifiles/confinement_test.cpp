// The uninstall log and the script come from files: whatever they name, the installer
// writes, deletes and backs up only inside the drives folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

namespace fs = std::filesystem;

// Puts a folder of ordinary files beside the drives folder and feeds the installer logs, scripts
// and direct calls that name those files. Tree takes the folder's whole content, once in SetUp as
// before_ and again after each attempt, and the two must be equal. Uninstall plays a complete run:
// it writes the script, creates the window, writes the log and answers the question. The last test
// turns to files inside the drives that the install did not create.
class Confinement : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    system.ProgramFileName = "C:\\PROG\\INSTAL16.EXE";
    // The folder is a sibling of the drives folder, so C:\..\..\host would lead to it if the dots
    // were followed beyond the drive.
    host_ = fs::path(platform::DrivesFolder()).parent_path() / "host";
    fs::create_directories(host_ / "sub");
    Put("app.cfg", "[Main]\nKey=Old\n");
    Put("plain.txt", "A,B=C\n");
    // .ORV is the ending the installer gives its backups. With such a file present, a RESTORE that
    // used it or a backup that overwrote it would show up in Tree.
    Put("plain.ORV", "backup of someone else\n");
    // The snapshot comes last, after all files are in place; anything put there later would count
    // as a change.
    before_ = Tree();
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(host_ / name, std::ios::binary) << bytes;
  }
  std::string Host(const std::string& name) const { return (host_ / name).string(); }
  // Maps each full path to its bytes, and directories to a marker, so one comparison finds added,
  // removed and changed entries, even an emptied directory that was deleted.
  std::map<std::string, std::string> Tree() const {
    std::map<std::string, std::string> t;
    for (const auto& e : fs::recursive_directory_iterator(host_)) {
      std::ifstream in(e.path(), std::ios::binary);
      t[e.path().string()] = e.is_directory() ? "<dir>" : std::string(std::istreambuf_iterator<char>(in), {});
    }
    return t;
  }
  // The uninstall run of a log, its question answered Yes.
  void Uninstall(const std::vector<std::string>& lines, const std::string& script = "") {
    // The installer in the product directory reads its script there.
    WriteDosFile("C:\\PROG\\INSTAL16.SET", script);
    TMainWindow1& w = Window();
    w.FormCreate();
    w.MainDir = "C:\\PROG";
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    WriteDosFile("C:\\PROG\\UNINSTAL.LOG", text);
    user.BoxAnswers = {true};
    w.UninstallProgram();
  }
  fs::path host_;
  std::map<std::string, std::string> before_;
};

TEST_F(Confinement, NoLogLineReachesAFileOutsideTheDrives) {
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"INIDEL deletes", "INIDEL " + Host("plain.txt") + ",A,B=C"},
      {"INIDEL rewrites", "INIDEL " + Host("app.cfg") + ",Main,Key=Old"},
      {"INI rewrites", "INI " + Host("app.cfg") + ",Evil,Key=Value"},
      {"INI removes a key", "INI " + Host("app.cfg") + ",Main,Key="},
      {"INI through a drive path", "INI C:\\..\\..\\host\\app.cfg,Evil,Key=Value"},
      {"FILE", "FILE " + Host("plain.txt")},
      {"RESTORE", "RESTORE " + Host("plain.txt")},
      {"DIR", "DIR " + Host("sub")},
  };
  for (const auto& c : cases) {
    // Clearing the boxes makes sure that the last one, checked below, belongs to this case.
    user.Boxes.clear();
    Uninstall({c.line});
    EXPECT_EQ(Tree(), before_) << c.what;
    // A refused line is not passed over in silence: the run ends with the message that it was not
    // completed.
    EXPECT_EQ(user.Boxes.back().Text, "Uninstallation not completed.") << c.what;
  }
}

TEST_F(Confinement, ARelativeNameInTheLogDoesNotResolveAgainstALinuxDirectory) {
  // The current directory is the folder with the real app.cfg and plain.txt, so a relative name
  // resolved against it would hit them.
  ASSERT_TRUE(platform::SetCurrentDirectory(host_.string()));
  Uninstall({"INI .\\app.cfg,Evil,Key=Value", "INIDEL .\\plain.txt,A,B=C", "FILE plain.txt"});
  EXPECT_EQ(Tree(), before_);
}

TEST_F(Confinement, TheScriptsRemoveListDeletesNothingOutsideTheDrives) {
  Uninstall({"DIR C:\\PROG\\GAMES"}, "REMOVE " + Host("plain.txt") + "\r\nREMOVE C:\\..\\..\\host\\app.cfg\r\n");
  EXPECT_EQ(Tree(), before_);
}

TEST_F(Confinement, TheScriptsIniLinesWriteNothingOutsideTheDrives) {
  TMainWindow1& w = Window();
  EXPECT_FALSE(w.WriteToIni(Host("app.cfg"), "Evil", "Key", "Value", false));
  EXPECT_FALSE(w.WriteToIni(Host("plain.txt"), "A", "B", "C", true));
  // Edits of private INI files can be held in memory until the flush; without this call a late
  // write would go unnoticed.
  w.FlushIniFile();
  std::string backup;
  EXPECT_FALSE(w.BackupFile(Host("app.cfg"), backup));
  EXPECT_FALSE(w.MakeDir(Host("new")));
  EXPECT_EQ(Tree(), before_);
  // Nothing that was refused may be logged, or a later uninstall would try to undo work that was
  // never done.
  EXPECT_TRUE(w.LogLines.empty());
}

TEST_F(Confinement, TheLogItselfIsNotWrittenOutsideTheDrives) {
  TMainWindow1& w = Window();
  w.LogName = Host("app.cfg");
  w.AddLogFile("FILE C:\\PROG\\X.DAT");
  // The line is added first and the log closed after it, so a write put off until the closing is
  // caught too.
  w.CloseLogFile();
  EXPECT_EQ(Tree(), before_);
}

// A file the install did not create stays, even when the undo leaves it without a section.
TEST_F(Confinement, AnIniUndoNeverDeletesAFileItDidNotCreate) {
  WriteDosFile("C:\\PROG\\NOTES.TXT", "A,B=C\r\nsome text\r\n");
  WriteDosFile("C:\\PROG\\ONE.INI", "[Only]\r\nKey=Value\r\n");
  Uninstall({"INIDEL C:\\PROG\\NOTES.TXT,A,B=C", "INI C:\\PROG\\ONE.INI,Only,Key"});
  EXPECT_EQ(ReadDosFile("C:\\PROG\\NOTES.TXT"), "A,B=C\r\nsome text\r\n");
  // Only existence is checked, because the undo may change the content. The log holds no FILE line
  // for ONE.INI, the line that marks a file as created by the install.
  EXPECT_TRUE(platform::FileExists("C:\\PROG\\ONE.INI"));
}

}  // namespace
