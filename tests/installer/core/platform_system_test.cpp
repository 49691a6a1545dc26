/*
 * Runs the platform's own system class against the fixture's drives: starting and polling a real
 * program, the Windows directories, free disk space and the exit request.
 */
#include "installer/core/platform_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/installer/core/installer_fixture.h"

namespace {

class PlatformSystem : public InstallerTest {};

TEST_F(PlatformSystem, StartsProgramsWithoutAShell) {
    PlatformInstallerSystem s({"B:\\X.SET"});
    EXPECT_EQ(s.Arguments(), (std::vector<std::string>{"B:\\X.SET"}));
    uint32_t handle = s.StartProgram("/bin/true ignored argument", kShowNormal);
    // Handles of 32 and up mean success and smaller values an error, as with WinExec.
    ASSERT_GE(handle, 32u);
    // Polls for at most about five seconds, so a hanging program fails the test instead of
    // blocking it.
    for (int i = 0; i < 500 && s.ProgramRunning(handle); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(s.ProgramRunning(handle));
    EXPECT_LT(s.StartProgram("C:\\NO\\SUCH.EXE", kShowNormal), 32u);
    EXPECT_LT(s.StartProgram("", kShowNormal), 32u);
    EXPECT_FALSE(s.ProgramRunning(12345));
}

TEST_F(PlatformSystem, DirectoriesAndDisks) {
    PlatformInstallerSystem s({});
    EXPECT_EQ(s.WindowsDir(), "C:\\WINDOWS");
    EXPECT_EQ(s.SystemDir(), "C:\\WINDOWS\\SYSTEM");
    EXPECT_GE(s.FreeDiskBytes(3), 0);
    // Drives count from 1 for A:, so 0 and 27 lie outside the alphabet and give -1.
    EXPECT_EQ(s.FreeDiskBytes(0), -1);
    EXPECT_EQ(s.FreeDiskBytes(27), -1);
    EXPECT_EQ(s.FreeDiskBytes(4), -1);  // no drive D: in this drives folder
    // The request only sets flags here, and the test goes on running.
    s.ExitWindows(true);
    EXPECT_TRUE(s.ExitRequested);
    EXPECT_TRUE(s.RebootRequested);
}

}  // namespace
