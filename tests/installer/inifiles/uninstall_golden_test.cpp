// Install then uninstall over a machine whose WIN.INI, SYSTEM.INI, AUTOEXEC.BAT and
// CONFIG.SYS already hold the sections, empty keys and lines the script edits: the
// drives folder ends as it was, byte for byte, in one run of the installer or in two.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/dos_paths.h"
#include "platform/profile.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

namespace fs = std::filesystem;

// Four cases to undo: load is present but empty, run has a value to bring back, [Extensions] is a
// section without keys that must outlive the key put into it, and [fonts] holds an entry that is
// not the script's.
const char kWinIni[] =
    "[windows]\r\nload=\r\nrun=clock.exe\r\n\r\n[Extensions]\r\n\r\n[fonts]\r\nArial (TrueType)=ARIAL.FOT\r\n";
// The key device may stand several times in [386Enh], so the script's driver has to be added
// beside *vpicd, not written over it. Gold is an empty key here, and [Gold] is no section yet, so
// the script's ISECT Gold has to make one.
const char kSystemIni[] =
    "[boot]\r\nshell=progman.exe\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SSSTARS.SCR\r\n\r\n[386Enh]\r\ndevice=*vpicd\r\n"
    "Gold=\r\n\r\n[NonWindowsApp]\r\n\r\n";
// The file ends in the DOS end-of-file byte 0x1A. The edited file no longer has it, so the
// uninstall must bring it back for the bytes to match.
const char kAutoExec[] = "@ECHO OFF\r\nPATH C:\\WINDOWS;C:\\DOS\r\n\x1A";
// The lines end in a bare LF. The install rewrites them with CR LF, so taking out the added line
// alone would not give the old bytes back.
const char kConfigSys[] = "DEVICE=C:\\DOS\\HIMEM.SYS\nFILES=30\nBUFFERS=20\n";

// Each edited file gets a change, and GOLD.INI is made in the program directory. The second FONT
// line has no font name, which gives a WIN.INI entry with an empty key. GOLD.CFG, named by REMOVE,
// is not installed; the Install helper writes it afterwards.
const char kScript[] =
    "DIR C:\\GOLD, 1\r\n"
    "FILES 20\r\n"
    "INSTALL GOLD.EXE, ~MAIN, 2, 1\r\n"
    "INSTALL NONAME.TTF, ~SYS, 2, 1\r\n"
    "PATH ~MAIN\r\n"
    "AUTO C:\\GOLD\\START.COM\r\n"
    "CONF DEVICE=C:\\GOLD\\GOLD.SYS\r\n"
    "IFILE WIN.INI\r\nISECT windows\r\n"
    "INI load = C:\\GOLD\\LOAD.EXE\r\nINI run = C:\\GOLD\\RUN.EXE\r\n"
    "ISECT Extensions\r\nINI gld = C:\\GOLD\\GOLD.EXE ^.GLD\r\n"
    "IFILE SYSTEM.INI\r\nISECT boot\r\nINI SCRNSAVE.EXE = C:\\GOLD\\GOLD.SCR\r\n"
    "ISECT 386Enh\r\nINI device = C:\\GOLD\\GOLD.386\r\nINI Gold = 1\r\n"
    "ISECT Gold\r\nINI Level = 3\r\n"
    "IFILE ~MAIN\\GOLD.INI\r\nISECT Board\r\nINI Size = 5\r\n"
    "FONT Gold Figurines, GOLD.FON\r\n"
    "FONT , NONAME.TTF\r\n"
    "REMOVE ~MAIN\\GOLD.CFG\r\n";

// Bytes and time together tell a file that was rewritten with equal contents from one that was not
// touched.
struct FileState {
    std::string bytes;
    fs::file_time_type stamp;
};
using Tree = std::map<std::string, FileState>;

class UninstallGolden : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        WriteDosFile("A:\\INSTAL16.SET", kScript);
        WriteDosFile("A:\\GOLD.EXE", "game");
        WriteDosFile("A:\\NONAME.TTF", "not a font anyone can name");
        WriteDosFile("C:\\WINDOWS\\WIN.INI", kWinIni);
        WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", kSystemIni);
        WriteDosFile("C:\\AUTOEXEC.BAT", kAutoExec);
        WriteDosFile("C:\\CONFIG.SYS", kConfigSys);
        WriteDosFile("C:\\WINDOWS\\SYSTEM\\ARIAL.FOT", "arial");
        // All files are dated 30 days back, so a file written during the test differs in its stamp
        // however coarse the clock of the file system is.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
        for (const auto& e : fs::recursive_directory_iterator(platform::DrivesFolder()))
            if (e.is_regular_file()) fs::last_write_time(e.path(), past);
        // The snapshot must follow the dating above; taken earlier, it would make each file count
        // as stamped.
        before_ = Take();
        system.ProgramFileName = "A:\\INSTAL16.EXE";
    }
    // Keys are paths below the drives folder, such as c/WINDOWS/WIN.INI. A directory gets a
    // trailing slash and an empty state, so one left behind empty still shows up and its changing
    // time does not.
    Tree Take() const {
        Tree t;
        const fs::path root = platform::DrivesFolder();
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string rel = fs::relative(e.path(), root).string();
            if (e.is_directory()) {
                t[rel + "/"] = {};
            } else {
                std::ifstream in(e.path(), std::ios::binary);
                t[rel] = {std::string(std::istreambuf_iterator<char>(in), {}), e.last_write_time()};
            }
        }
        return t;
    }
    // Gives at most one entry for a path. The bytes are compared before the stamp, so "stamped"
    // means the same contents under another time. The maps are sorted, which makes the order of
    // the list fixed.
    std::vector<std::string> Differences() const {
        const Tree after = Take();
        std::vector<std::string> d;
        for (const auto& [path, state] : before_) {
            auto it = after.find(path);
            if (it == after.end()) d.push_back("gone " + path);
            else if (it->second.bytes != state.bytes) d.push_back("changed " + path + ":\n" + it->second.bytes);
            else if (it->second.stamp != state.stamp) d.push_back("stamped " + path);
        }
        // The first loop sees only paths from before the install; files and directories left over
        // from it are found here.
        for (const auto& [path, state] : after)
            if (!before_.count(path)) d.push_back("new " + path);
        return d;
    }
    // Leaves a completed installation with GOLD.CFG added. That file comes after the log was
    // written, so only the script's REMOVE line can lead the uninstall to it. A failed ASSERT
    // leaves this helper only, and the calling test goes on.
    void Install(TMainWindow1& w) {
        w.InstallProgram(true);
        ASSERT_FALSE(user.Boxes.empty());
        ASSERT_EQ(user.Boxes.back().Text, "Installation completed.");
        // The game writes its settings meanwhile.
        WriteDosFile("C:\\GOLD\\GOLD.CFG", "[Game]\r\n");
    }
    void Uninstall(TMainWindow1& w) {
        w.UninstallProgram();
        ASSERT_EQ(user.Boxes.back().Text, "Uninstallation completed.");
    }
    void ExpectInstalled() {
        // The blanks around the equals sign in the script's INI lines are dropped, and the new
        // keys go to the end of their sections, before the blank line.
        EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"),
                  "[windows]\r\nload=C:\\GOLD\\LOAD.EXE\r\nrun=C:\\GOLD\\RUN.EXE\r\n\r\n"
                  "[Extensions]\r\ngld=C:\\GOLD\\GOLD.EXE ^.GLD\r\n\r\n"
                  "[fonts]\r\nArial (TrueType)=ARIAL.FOT\r\nGold Figurines=GOLD.FON\r\n=NONAME.FOT\r\n");
        // The second device line lands behind Gold at the end of [386Enh], while Gold itself is
        // filled in where it stood.
        EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\SYSTEM.INI"),
                  "[boot]\r\nshell=progman.exe\r\nSCRNSAVE.EXE=C:\\GOLD\\GOLD.SCR\r\n\r\n[386Enh]\r\n"
                  "device=*vpicd\r\nGold=1\r\ndevice=C:\\GOLD\\GOLD.386\r\n\r\n[NonWindowsApp]\r\n\r\n"
                  "[Gold]\r\nLevel=3\r\n");
        EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"),
                  "@ECHO OFF\r\nPATH C:\\WINDOWS;C:\\DOS;C:\\GOLD\r\nC:\\GOLD\\START.COM\r\n");
        // The script's FILES 20 leaves FILES=30 as it is.
        EXPECT_EQ(ReadDosFile("C:\\CONFIG.SYS"),
                  "DEVICE=C:\\DOS\\HIMEM.SYS\r\nFILES=30\r\nBUFFERS=20\r\nDEVICE=C:\\GOLD\\GOLD.SYS\r\n");
        EXPECT_EQ(ReadDosFile("C:\\GOLD\\GOLD.INI"), "[Board]\r\nSize=5\r\n");
        EXPECT_TRUE(platform::FileExists("C:\\WINDOWS\\SYSTEM\\NONAME.FOT"));
    }
    // Only WIN.INI, edited through the profile functions, gets a new time stamp.
    void ExpectAsBefore() {
        // The whole list is compared, so one more changed, missing or new path fails the test.
        EXPECT_EQ(Differences(), std::vector<std::string>{"stamped c/WINDOWS/WIN.INI"});
        // Fonts go last first.
        EXPECT_EQ(system.FontsRemoved,
                  std::vector<std::string>(system.FontsAdded.rbegin(), system.FontsAdded.rend()));
    }
    // The installer started from A:, reading its script there.
    TMainWindow1& Run() {
        TMainWindow1& w = Window();
        w.FormCreate();
        return w;
    }
    // The state of the drives folder at the end of SetUp, which Differences compares with.
    Tree before_;
};

TEST_F(UninstallGolden, InstallAndUninstallInOneRun) {
    TMainWindow1& w = Run();
    Install(w);
    ExpectInstalled();
    Uninstall(w);
    ExpectAsBefore();
}

TEST_F(UninstallGolden, InstallAndUninstallInTwoRuns) {
    Install(Run());
    // The installer started again: the uninstall knows only the log.
    Uninstall(Run());
    ExpectAsBefore();
}

// The second install finds the first one's values in the files. If it kept those as the old ones,
// the uninstall would bring back the C:\GOLD entries. ExpectInstalled also shows that the PATH
// entry and the device lines are not doubled.
TEST_F(UninstallGolden, TwoInstallsInOneRunUninstallToTheSameTree) {
    TMainWindow1& w = Run();
    Install(w);
    w.InstallList.clear();
    w.ReadSettings("A:\\INSTAL16.SET");  // the lists the first install consumed
    Install(w);
    ExpectInstalled();
    Uninstall(w);
    ExpectAsBefore();
}

}  // namespace
