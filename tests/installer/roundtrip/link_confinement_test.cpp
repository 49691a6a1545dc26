// A drives folder that holds symbolic links to a folder outside it: neither the install
// of the distribution nor an uninstall changes anything there, and a run that had to
// refuse something does not say it completed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "tests/installer/core/installer_fixture.h"

namespace fs = std::filesystem;

namespace {

using Listing = std::map<std::string, std::string>;  // path below the folder: its bytes

class LinkConfinement : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        drives_ = platform::DrivesFolder();
        outside_ = fs::path(drives_).parent_path() / "outside";
        for (const auto& entry : fs::directory_iterator(VP_ROUNDTRIP_DIST))
            fs::copy_file(entry.path(), fs::path(drives_) / "a" / entry.path().filename());
        WriteOutside("WIN.INI", "[windows]\r\nload=\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
        WriteOutside("SYSTEM.INI", "[boot]\r\nshell=progman.exe\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SSSTARS.SCR\r\n");
        WriteOutside("SYSTEM/KEEP.DLL", "a library");
        WriteOutside("A.TXT", "the outside A");
        WriteOutside("A.TXT.ORV", "the outside backup of A");
        WriteOutside("B.TXT", "the outside B");
        fs::create_directories(outside_ / "SUB");
        WriteDosFile("C:\\AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
    }

    void WriteOutside(const std::string& name, const std::string& bytes) {
        fs::create_directories((outside_ / name).parent_path());
        ASSERT_TRUE(platform::WriteFileAtomic((outside_ / name).string(), bytes));
    }

    // Replaces a folder of drive C: (or makes one) by a link to the outside folder.
    void LinkOut(const std::string& name) {
        const fs::path place = fs::path(drives_) / "c" / name;
        fs::remove_all(place);
        fs::create_directory_symlink(outside_, place);
    }

    Listing Outside() const {
        Listing l;
        for (const auto& entry : fs::recursive_directory_iterator(outside_)) {
            const std::string rel = fs::relative(entry.path(), outside_).string();
            if (entry.is_directory()) {
                l[rel + "/"] = "";
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                l[rel] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return l;
    }

    // Installs the distribution from A:\ into C:\VARDEL with Yes to every question; the
    // last box.
    std::string Install() {
        FakeInstallerUser who;
        who.EntryAnswers = {std::string("C:\\VARDEL")};
        system.ProgramFileName = "A:\\INSTAL16.EXE";
        TMainWindow1 w(who, system);
        w.FormCreate();
        w.InstallProgram(true);
        w.FixupSetupFile();
        return who.Boxes.empty() ? std::string() : who.Boxes.back().Text;
    }

    // Uninstalls with the log in C:\VARDEL; the last box.
    std::string Uninstall() {
        FakeInstallerUser who;
        system.ProgramFileName = "C:\\VARDEL\\INSTAL16.EXE";
        TMainWindow1 w(who, system);
        w.FormCreate();
        w.UninstallProgram();
        w.FixupSetupFile();
        return who.Boxes.empty() ? std::string() : who.Boxes.back().Text;
    }

    std::string drives_;
    fs::path outside_;
};

TEST_F(LinkConfinement, AWindowsFolderLinkedOutsideStaysUntouched) {
    LinkOut("WINDOWS");
    const Listing before = Outside();
    EXPECT_NE(Install(), "Installation completed.");
    EXPECT_EQ(Outside(), before);
    Uninstall();
    EXPECT_EQ(Outside(), before);
}

TEST_F(LinkConfinement, AProgramFolderLinkedOutsideStaysUntouched) {
    LinkOut("VARDEL");
    const Listing before = Outside();
    EXPECT_NE(Install(), "Installation completed.");
    EXPECT_EQ(Outside(), before);
    EXPECT_FALSE(fs::exists(outside_ / "VRD16.EXE"));
    Uninstall();
    EXPECT_EQ(Outside(), before);
}

TEST_F(LinkConfinement, ASubfolderLinkedOutsideStaysUntouched) {
    fs::create_directories(fs::path(drives_) / "c" / "VARDEL");
    LinkOut("VARDEL/HELP");
    const Listing before = Outside();
    EXPECT_NE(Install(), "Installation completed.");
    EXPECT_EQ(Outside(), before);
    Uninstall();
    EXPECT_EQ(Outside(), before);
}

// Each kind of log line that changes a file, naming one through the link.
TEST_F(LinkConfinement, AnUninstallLogThroughALinkChangesNothingOutside) {
    LinkOut("LINK");
    const Listing before = Outside();
    const struct {
        const char* line;
    } cases[] = {
        {"RESTORE C:\\LINK\\A.TXT"},
        {"FILE C:\\LINK\\B.TXT"},
        {"INIDEL C:\\LINK\\SYSTEM.INI,boot,shell=progman.exe"},
        {"INI C:\\LINK\\SYSTEM.INI,boot,SCRNSAVE.EXE=C:\\EVIL.SCR"},
        {"INISECT C:\\LINK\\WIN.INI,windows"},
        {"DIR C:\\LINK\\SUB"},
        {"DIR C:\\LINK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteDosFile("C:\\VARDEL\\UNINSTAL.LOG", std::string(c.line) + "\r\n");
        EXPECT_EQ(Uninstall(), "Uninstallation not completed.");
        EXPECT_EQ(Outside(), before);
        // The line that could not be undone stays in the log.
        EXPECT_NE(ReadDosFile("C:\\VARDEL\\UNINSTAL.LOG").find(c.line), std::string::npos);
    }
    EXPECT_TRUE(fs::is_symlink(fs::path(drives_) / "c" / "LINK"));
}

// A link to a single file is replaced by the file the install writes, as a rename does,
// and what it named stays as it was.
TEST_F(LinkConfinement, AFileLinkedOutsideIsReplacedNotWrittenThrough) {
    const fs::path autoexec = fs::path(drives_) / "c" / "AUTOEXEC.BAT";
    fs::remove(autoexec);
    WriteOutside("AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
    fs::create_symlink(outside_ / "AUTOEXEC.BAT", autoexec);
    const Listing before = Outside();
    EXPECT_EQ(Install(), "Installation completed.");
    EXPECT_EQ(Outside(), before);
    EXPECT_FALSE(fs::is_symlink(autoexec));
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "PATH C:\\DOS;C:\\VARDEL\r\n");
    EXPECT_EQ(Uninstall(), "Uninstallation completed.");
    EXPECT_EQ(Outside(), before);
}

// Appending to a target that is a link to an outside file would write through it.
TEST_F(LinkConfinement, AppendingNeverWritesThroughALink) {
    WriteDosFile("A:\\MORE.DAT", "more");
    fs::create_symlink(outside_ / "B.TXT", fs::path(drives_) / "c" / "B.TXT");
    const Listing before = Outside();
    EXPECT_FALSE(Window().CopyNormalFile("A:\\MORE.DAT", "C:\\B.TXT", 5));
    EXPECT_EQ(Outside(), before);
}

}  // namespace
