/*
 * Checks how a command line is built from the WIN.INI association for .vrd files and how the
 * program named there is started. The pure text functions are tested first, on plain strings. The
 * run tests then set up a temporary drives folder, store the association in the profile and start
 * the fake game, which writes its arguments to a file that the test reads back. The association
 * has to be written before the launch, and the game must have ended before its file can be relied
 * on.
 */
#include "launcher/launch_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/dos_paths.h"
#include "platform/profile.h"

namespace fs = std::filesystem;

namespace {

struct CommandCase {
    const char* association;
    std::vector<std::string> arguments;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase. It makes a case show up as its expected command instead of a dump of bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << '"' << c.expected << '"'; }

class BuildLaunchCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(BuildLaunchCommandTest, BuildsTheCommandLine) {
    const auto& c = GetParam();
    EXPECT_EQ(launcher::BuildLaunchCommand(c.association, c.arguments), c.expected);
}

// The ^.VRD part is dropped, and every argument is added with a blank before it. That holds for an
// empty association too, which is why the result there is " /s" with a leading blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildLaunchCommandTest,
    ::testing::Values(
        CommandCase{"C:\\VRD\\VRD16.EXE ^.VRD", {"/s"}, "C:\\VRD\\VRD16.EXE /s"},
        CommandCase{"C:\\VRD\\VRD16.EXE ^.VRD", {"/c", "x"}, "C:\\VRD\\VRD16.EXE /c x"},
        CommandCase{"C:\\VRD\\VRD16.EXE", {"/s"}, "C:\\VRD\\VRD16.EXE /s"},
        CommandCase{"", {"/s"}, " /s"},
        CommandCase{"", {}, ""}));

TEST(BuildLaunchCommandTest, StopsAt255Characters) {
    const std::string program = "C:\\VRD\\VRD16.EXE";
    // Forty arguments would need 16 + 40 * 10 = 416 characters, well over the limit, so the cut
    // falls inside an argument and not between two.
    std::vector<std::string> arguments(40, std::string(9, 'a'));
    const std::string command = launcher::BuildLaunchCommand(program + " ^.VRD", arguments);
    ASSERT_EQ(command.size(), 255u);
    // 16 + 23 whole arguments of 10 = 246; the 24th is cut to 9 characters.
    std::string expected = program;
    for (int i = 0; i < 23; ++i) expected += " " + std::string(9, 'a');
    expected += " " + std::string(8, 'a');
    EXPECT_EQ(command, expected);
}

// Runs of separators and empty arguments leave no empty entries: "a\tb  c" gives three words and
// "" gives none. The code \x01 separates just as a blank does.
TEST(SplitArgumentsTest, SplitsAtControlCodesAndBlanks) {
    EXPECT_EQ(launcher::SplitArguments({"/s", "a\tb  c", "", "\x01x"}),
              (std::vector<std::string>{"/s", "a", "b", "c", "x"}));
}

// A drives folder with a WIN.INI and the fake game installed as C:\VRD\VRD16.EXE.
class LauncherRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("vp-launcher-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same seed and test name give the same folder again, so leftovers of an earlier run
        // are removed first.
        fs::remove_all(root_);
        fs::create_directories(root_ / "drives" / "c" / "VRD");
        // DOS_DRIVES must point at the new folder before the platform calls below, which work on
        // the drives it names.
        setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
        platform::ResetCurrentDirectories();
        ASSERT_TRUE(platform::EnsureWindowsDirectories());
        // The copy keeps the file's permissions, so VRD16.EXE can be executed despite its new
        // name.
        fs::copy_file(fs::path(VP_TEST_BIN_DIR) / "launcher_fake_game",
                      root_ / "drives" / "c" / "VRD" / "VRD16.EXE");
        out_ = root_ / "args.txt";
        setenv("VP_FAKE_GAME_OUT", out_.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Gives an empty string while the file does not exist, so it can be called before the game has
    // written anything.
    std::string Received() {
        std::ifstream in(out_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path root_;
    fs::path out_;
};

TEST_F(LauncherRunTest, StartsTheAssociatedGameWithTheScreenSaverSwitch) {
    ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", "C:\\VRD\\VRD16.EXE ^.VRD"));
    std::ostringstream notes;
    auto game = launcher::LaunchAssociatedGame({"/s"}, notes);
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->wait(), 0);
    EXPECT_EQ(Received(), "/s\n");
    EXPECT_EQ(notes.str(), "");
}

// Without an association the arguments alone are no program, not even a full Linux path.
TEST_F(LauncherRunTest, NoAssociationStartsNothingAndSaysSo) {
    // This file exists and could run, so nothing but the lack of an association keeps it from
    // starting. A key that is absent and a key with an empty value must behave alike.
    const std::string game = (root_ / "drives" / "c" / "VRD" / "VRD16.EXE").string();
    for (const bool keyPresent : {false, true}) {
        if (keyPresent) {
            ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", ""));
        }
        std::ostringstream notes;
        EXPECT_FALSE(launcher::LaunchAssociatedGame({game, "/s"}, notes).has_value());
        EXPECT_FALSE(launcher::LaunchAssociatedGame({"/s"}, notes).has_value());
        EXPECT_NE(notes.str().find("nothing started"), std::string::npos);
    }
    // Given time, a started game would have written its file.
    for (int i = 0; i < 10; ++i) {
        auto pause = platform::StartProgram("/bin/sleep", {"0.02"});
        if (pause) pause->wait();
    }
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(LauncherRunTest, AnAssociatedProgramThatCannotStartIsNamed) {
    fs::create_directories(root_ / "drives" / "c" / "PLAIN");
    // This file exists but is created without execute permission, while the GONE folder is not
    // there at all; both must give the same note.
    std::ofstream(root_ / "drives" / "c" / "PLAIN" / "VRD16.EXE") << "no program";
    for (const char* association : {"C:\\GONE\\VRD16.EXE ^.VRD", "C:\\PLAIN\\VRD16.EXE ^.VRD"}) {
        ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", association));
        const std::string program = std::string(association).substr(0, std::string(association).find(' '));
        std::ostringstream notes;
        EXPECT_FALSE(launcher::LaunchAssociatedGame({"/s"}, notes).has_value()) << association;
        EXPECT_EQ(notes.str(), "VARDEL: the game program " + program +
                                   " associated with .vrd files in WIN.INI [Extensions] cannot be found or "
                                   "started; nothing started.\n");
    }
}

TEST_F(LauncherRunTest, TheProgramPassesItsArgumentsAndAlwaysExitsZero) {
    const std::string vardel = (fs::path(VP_BIN_DIR) / "VARDEL").string();
    {
        auto run = platform::StartProgram(vardel, {"/c"});
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->wait(), 0);  // no association yet: nothing starts, still 0
    }
    ASSERT_TRUE(platform::WriteProfileString("Extensions", "vrd", "C:\\VRD\\VRD16.EXE ^.VRD"));
    auto run = platform::StartProgram(vardel, {"/c", "1234"});
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->wait(), 0);
    // The launcher does not wait for the game; the game writes its file before it ends.
    for (int i = 0; i < 200 && Received() != "/c\n1234\n"; ++i) {
        auto pause = platform::StartProgram("/bin/sleep", {"0.05"});
        if (pause) pause->wait();
    }
    EXPECT_EQ(Received(), "/c\n1234\n");
}

TEST(LauncherModuleTest, CarriesTheScreenSaverDescription) {
    std::ifstream in(fs::path(VP_BIN_DIR) / "VARDEL", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The length 22 counts the closing NUL after 21 characters; without it the string would stop
    // before the NUL and the end of the text would go unchecked.
    EXPECT_NE(bytes.find(std::string("SCRNSAVE Vardel Prame\0", 22)), std::string::npos);
}

}  // namespace
