/*
 * Runs the main window's methods for starting programs, searching files and registering fonts
 * against the fixture's fakes. `system` answers searches from its Executables table and records
 * programs started and fonts added, while `user` records the message boxes. Files are real and are
 * reached through DOS paths. The font tests fill FontList, call UpdateFonts and compare the lines
 * it leaves in LogLines.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_paths.h"
#include "platform/profile.h"
#include "tests/installer/core/installer_fixture.h"
#include "tests/installer/log/editor_stubs.h"

namespace {

namespace fs = std::filesystem;

class SystemMethodsTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    // The editor records are shared by the tests, so those of an earlier test are dropped here.
    Editors() = {};
  }
  // A DOS path that has no host path counts as not existing.
  bool Exists(const std::string& dos) {
    const auto host = platform::ToHostPath(dos);
    return host && fs::exists(*host);
  }
};

TEST_F(SystemMethodsTest, ProgramLineResolution) {
  system.Executables["README.TXT"] = "NOTEPAD.EXE";
  system.Executables["A:\\SETUP.EXE"] = "A:\\SETUP.EXE";
  TMainWindow1& w = Window();
  // The table knows SETUP.EXE only with its path on A:, so the bare name is found through this
  // directory.
  w.InstDir = "A:\\";
  EXPECT_TRUE(w.ExecProgWin("README.TXT /P", kShowNormal));
  EXPECT_TRUE(w.ExecProgWin("SETUP.EXE /Q", kShowNormal));
  EXPECT_EQ(system.Started,
            (std::vector<std::string>{"NOTEPAD.EXE README.TXT /P", "A:\\SETUP.EXE /Q"}));
  EXPECT_TRUE(user.Boxes.empty());

  EXPECT_FALSE(w.ExecProgWin("X.EXE /S", kShowNormal));
  ASSERT_EQ(user.BoxNumbers(), std::vector<int32_t>{126});
  EXPECT_EQ(user.Boxes[0].Text, "X.EXE /S not found.");
  // FORMAT is neither in the table nor a built-in command, so it ends in the same message box.
  EXPECT_FALSE(w.ExecProgWin("FORMAT C:", kShowNormal));
  EXPECT_EQ(user.Boxes.back().Text, "FORMAT C: not found.");
  EXPECT_FALSE(w.ExecProgWin("", kShowNormal));
  // Still the two starts from above: none of the failed lines reached the system.
  EXPECT_EQ(system.Started.size(), 2u);

  // The program is found this time, so the false comes from the start itself.
  system.StartFails = true;
  EXPECT_FALSE(w.ExecProgWin("README.TXT", kShowNormal));
}

TEST_F(SystemMethodsTest, DosCommandsRunWithoutAShell) {
  WriteDosFile("C:\\PROG\\X.TMP", "x");
  // An interpreter can be found, and still Started must stay empty: the window carries out DEL
  // itself.
  system.Executables["COMMAND.PIF"] = "COMMAND.PIF";
  TMainWindow1& w = Window();
  EXPECT_TRUE(w.ExecProgWin("DEL C:\\PROG\\X.TMP", kShowNormal));
  EXPECT_FALSE(Exists("C:\\PROG\\X.TMP"));
  EXPECT_TRUE(system.Started.empty());
  EXPECT_TRUE(user.Boxes.empty());
}

TEST_F(SystemMethodsTest, FullSearchLooksInTheInstallerAndMainDirectories) {
  system.Executables["C:\\VRD\\VRD16.EXE"] = "C:\\VRD\\VRD16.EXE";
  TMainWindow1& w = Window();
  w.InstDir = "A:\\";
  w.MainDir = "C:\\VRD";
  // The directory of the main program is searched only when the second argument is true.
  EXPECT_EQ(w.FullSearch("VRD16.EXE", false), "");
  EXPECT_EQ(w.FullSearch("VRD16.EXE", true), "C:\\VRD\\VRD16.EXE");
  EXPECT_EQ(w.FullSearch("D:\\VRD16.EXE", true), "");  // a directory part ends the search
  EXPECT_TRUE(w.CanFind("VRD16.EXE", true));
  EXPECT_FALSE(w.CanFind("", true));
}

TEST_F(SystemMethodsTest, UpdateFontsLogsTheResourceFileThenTheFont) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(dejavu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  fs::copy_file(dejavu, *platform::ToHostPath("C:\\WINDOWS\\SYSTEM\\DEJAVU.TTF"));
  TMainWindow1& w = Window();
  // The first font has no name, so it is read from the file, and a resource file is made for it.
  // The second brings its own name and needs no resource file, which is why it gets no FILE line
  // below.
  w.FontList = {{"", "", "DEJAVU.TTF"}, {"", "Old Font", "OLD.FON"}};
  EXPECT_TRUE(w.UpdateFonts());
  EXPECT_TRUE(w.FontList.empty());
  EXPECT_TRUE(Exists("C:\\WINDOWS\\SYSTEM\\DEJAVU.FOT"));
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"FILE C:\\WINDOWS\\SYSTEM\\DEJAVU.FOT",
                                                  "FONT DEJAVU.FOT", "FONT OLD.FON"}));
  EXPECT_EQ(system.FontsAdded, (std::vector<std::string>{"DEJAVU.FOT", "OLD.FON"}));
  EXPECT_EQ(system.FontBroadcasts, 2);
  // The registration shows up in one of two places: in the stub's record of INI writes or, if that
  // is empty, in the profile itself.
  if (!Editors().iniWrites.empty()) {
    EXPECT_EQ(Editors().iniWrites,
              (std::vector<std::string>{"C:\\WINDOWS\\WIN.INI|fonts|DejaVu Sans|DEJAVU.FOT|0",
                                        "C:\\WINDOWS\\WIN.INI|fonts|Old Font|OLD.FON|0"}));
  } else {
    EXPECT_EQ(platform::GetProfileString("fonts", "DejaVu Sans", ""), "DEJAVU.FOT");
  }
  // A second run finds the resource file there and does not log it again.
  w.LogLines.clear();
  // The first run emptied the list, so the font has to be entered again.
  w.FontList = {{"", "", "DEJAVU.TTF"}};
  EXPECT_TRUE(w.UpdateFonts());
  EXPECT_EQ(w.LogLines, std::vector<std::string>{"FONT DEJAVU.FOT"});
}

TEST_F(SystemMethodsTest, FontLinesExpandTheirMacros) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(dejavu)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  TMainWindow1& w = Window();
  const std::string fonts = w.GetFontsDir();
  fs::copy_file(dejavu, *platform::ToHostPath(fonts + "\\DEJAVU.TTF"));
  w.FontList = {{"", "", "~FONTS\\DEJAVU.TTF"}};
  EXPECT_TRUE(w.UpdateFonts());
  // The resource file is made beside the font. Since the line gave a directory, the full path is
  // logged and added, unlike the bare DEJAVU.FOT in the test above.
  const std::string resource = fonts + "\\DEJAVU.FOT";
  EXPECT_TRUE(Exists(resource));
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"FILE " + resource, "FONT " + resource}));
  EXPECT_EQ(system.FontsAdded, (std::vector<std::string>{resource}));
}

}  // namespace
