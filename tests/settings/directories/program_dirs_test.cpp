/*
 * Tests how a program path and the stored association for "vrd" become two search directories, and
 * how data files are then looked up in them. The fixture builds a drives tree with C:\VRD and
 * C:\WORK, and associate() stores a command line in the profile. FindProgramDirsFor() combines
 * that entry with the path it is given, so the association has to be written first.
 * FindProgramFile() then works on the resulting pair.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/dos_paths.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "settings/directories/program_dirs.h"

namespace {

using namespace settings;
namespace fs = std::filesystem;

class ProgramDirsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "vp-dirs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
        ::unsetenv("WINDIR");
        fs::create_directories(root_ / "drives" / "c" / "VRD");
        fs::create_directories(root_ / "drives" / "c" / "WORK");
        platform::ResetCurrentDirectories();
    }
    void TearDown() override {
        fs::remove_all(root_);
        platform::ResetCurrentDirectories();
    }
    void associate(const std::string& value) {
        ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", value));
    }
    void touch(const fs::path& p) { std::ofstream(p) << "x"; }
    fs::path root_;
};

TEST_F(ProgramDirsTest, AssociatedProgram) {
    struct Case {
        const char* value;
        const char* program;
        const char* assocDir;
    };
    // A trailing " ^.vrd" is cut off, while other arguments stay part of the program text. The
    // directory is whatever stands up to and including the last separator, even one inside an
    // argument: "-S a\b" gives "C:\VRD\VRD16.EXE -S a\".
    const Case cases[] = {
        {"C:\\VRD\\VRD16.EXE ^.vrd", "C:\\VRD\\VRD16.EXE", "C:\\VRD\\"},
        {"C:\\VRD\\VRD16.EXE", "C:\\VRD\\VRD16.EXE", "C:\\VRD\\"},      // used whole
        {"VRD16.EXE ^.vrd", "VRD16.EXE", ""},                           // no directory
        {"C:\\VRD\\VRD16.EXE -S x", "C:\\VRD\\VRD16.EXE -S x", "C:\\VRD\\"},  // arguments kept
        {"C:\\VRD\\VRD16.EXE -S a\\b", "C:\\VRD\\VRD16.EXE -S a\\b", "C:\\VRD\\VRD16.EXE -S a\\"},
        {"/opt/vrd/VRD16 ^.vrd", "/opt/vrd/VRD16", "/opt/vrd/"},
        {"/opt/a:b/VRD16", "/opt/a:b/VRD16", "/opt/a:b/"},              // ':' is a name character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        associate(c.value);
        EXPECT_EQ(GetAssociatedProgram("vrd"), c.program);
        // The path given here lies in none of the associated directories, so AssocDir is not
        // emptied for being the same as ProgramDir.
        EXPECT_EQ(FindProgramDirsFor("/usr/games/vrd/VRD16").AssocDir, c.assocDir);
    }
    EXPECT_EQ(GetAssociatedProgram("xyz"), "");
}

TEST_F(ProgramDirsTest, SameDirectoryInAnotherCaseLeavesAssocDirEmpty) {
    associate("c:\\vrd\\vrd16.exe ^.vrd");
    ProgramDirs d = FindProgramDirsFor("C:\\VRD\\VRD16.EXE");
    EXPECT_EQ(d.ProgramDir, "C:\\VRD\\");
    EXPECT_EQ(d.AssocDir, "");
}

TEST_F(ProgramDirsTest, MissingAssociation) {
    ProgramDirs d = FindProgramDirsFor("/usr/games/vrd/VRD16");
    EXPECT_EQ(d.ProgramDir, "/usr/games/vrd/");
    EXPECT_EQ(d.AssocDir, "");
}

TEST_F(ProgramDirsTest, RunningProgramsDirectory) {
    ProgramDirs d = FindProgramDirs();
    // parent_path() leaves off the final separator, but ProgramDir ends with one, so it is added
    // back.
    EXPECT_EQ(d.ProgramDir, fs::path(platform::ProgramFileName()).parent_path().string() + "/");
}

TEST_F(ProgramDirsTest, FindsDataFiles) {
    fs::path programDir = root_ / "bin";
    fs::create_directories(programDir);
    touch(programDir / "eco.dat");
    // eco.dat exists in both directories, which makes the search order visible in the result.
    touch(root_ / "drives" / "c" / "VRD" / "eco.dat");
    // Stored in lower case and asked for in upper case: the drive path is matched ignoring case,
    // and the result keeps the spelling of the request.
    touch(root_ / "drives" / "c" / "VRD" / "pieces1.bmp");
    associate("C:\\VRD\\VRD16.EXE ^.vrd");
    ProgramDirs d = FindProgramDirsFor((programDir / "VRD16").string());
    EXPECT_EQ(FindProgramFile(d, "eco.dat"), (programDir / "eco.dat").string());  // ProgramDir first
    EXPECT_EQ(FindProgramFile(d, "PIECES1.BMP"), "C:\\VRD\\PIECES1.BMP");           // then AssocDir
    EXPECT_EQ(FindProgramFile(d, "none.wav"), "");
}

TEST_F(ProgramDirsTest, BareNameFromTheCurrentDirectoryIsMadeAbsolute) {
    touch(root_ / "drives" / "c" / "WORK" / "Default.ini");
    ASSERT_TRUE(platform::SetCurrentDirectory("C:\\WORK"));
    ProgramDirs d = FindProgramDirsFor((root_ / "bin" / "VRD16").string());
    // No association was written in this test, so a hit cannot come from AssocDir.
    ASSERT_EQ(d.AssocDir, "");
    std::string found = FindProgramFile(d, "Default.ini");
    EXPECT_EQ(found, "C:\\WORK\\Default.ini");
    // The same file is still meant after the current directory has moved.
    ASSERT_TRUE(platform::SetCurrentDirectory("C:\\VRD"));
    EXPECT_TRUE(platform::FileExists(found));
    // C:\VRD holds no Default.ini, so a new search from there fails although the path found
    // earlier stays valid.
    EXPECT_EQ(FindProgramFile(d, "Default.ini"), "");
}

}  // namespace
