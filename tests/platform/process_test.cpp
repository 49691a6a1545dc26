#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/process_end_pipe.h"
#include "temp_drives.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class ProcessTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        // The helper, installed under a DOS path with a blank in it.
        fs::create_directories(drive() + "/My Tools");
        fs::copy_file(WRITE_ARGS_PATH, drive() + "/My Tools/WRITEARG");
        out_ = tempRoot() + "/out file.txt";
    }
    std::string out_;
};

TEST_F(ProcessTest, ArgumentsArriveExactly) {
    const std::vector<std::string> args = {out_, "0", "two words", "", "\"quoted\"", "$HOME;|&*",
                                           "tab\there", "\xE9t\xE9"};
    // The installed file is called WRITEARG: the lookup ignores case and finds it although the
    // name given ends in ".exe".
    std::optional<Process> p = StartProgram("c:\\my tools\\writearg.exe", args);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->wait(), 0);
    std::string expected;
    // Starts at 1 because the helper does not write the file name, its first argument.
    for (std::size_t i = 1; i < args.size(); ++i) expected += args[i] + "\n";
    EXPECT_EQ(readFile(out_), expected);
}

TEST_F(ProcessTest, WaitReturnsAfterTheEndWithTheExitCode) {
    std::optional<Process> p = StartProgram(drive() + "/My Tools/WRITEARG", {out_, "7"});
    ASSERT_TRUE(p.has_value());
    EXPECT_GE(p->endFd(), 0);
    std::optional<int> code = p->waitFor(10000);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 7);
    // The code stays available after waitFor has collected it, so waiting twice is allowed.
    EXPECT_EQ(p->wait(), 7);
    EXPECT_EQ(readFile(out_), "7\n");  // the program had finished its work
    EXPECT_TRUE(StartAndWait("C:\\MY TOOLS\\WRITEARG", {out_, "0", "again"}));
    EXPECT_EQ(readFile(out_), "0\nagain\n");
}

TEST_F(ProcessTest, WaitForTimesOutOnARunningProgram) {
    // What this process ignores, the started program does not.
    std::signal(SIGTERM, SIG_IGN);
    // Ignored signals stay ignored across exec, so the start has to restore the default. Otherwise
    // the kill below would do nothing and the sleep would end with 0.
    std::optional<Process> p = StartProgram("/bin/sleep", {"5"});
    std::signal(SIGTERM, SIG_DFL);
    ASSERT_TRUE(p.has_value());
    EXPECT_FALSE(p->waitFor(20).has_value());
    ::kill(p->pid(), SIGTERM);
    // A program ended by a signal reports 128 plus its number, here 128 + 15 = 143.
    EXPECT_EQ(p->wait(), 128 + SIGTERM);
}

TEST_F(ProcessTest, WorkingDirectoryIsTheCurrentDirectory) {
    fs::create_directories(drive() + "/Work");
    ASSERT_TRUE(SetCurrentDirectory("C:\\WORK"));
    // The program receives "relative.txt" untouched and resolves it itself, so the file lands in
    // Work only if the process was started there.
    EXPECT_TRUE(StartAndWait("C:\\My Tools\\WRITEARG", {"relative.txt", "0"}));
    EXPECT_EQ(readFile(drive() + "/Work/relative.txt"), "0\n");
}

TEST_F(ProcessTest, MissingProgramsDoNotStart) {
    EXPECT_FALSE(StartProgram("C:\\NONE\\X.EXE", {}).has_value());
    EXPECT_FALSE(StartProgram("", {}).has_value());
    EXPECT_FALSE(StartDetached("C:\\..\\X.EXE", {}));
    EXPECT_FALSE(FindProgramPath("no-such-program-anywhere").has_value());
    EXPECT_TRUE(FindProgramPath("sh").has_value());  // along PATH
}

TEST_F(ProcessTest, BareNamesAreFoundInTheWindowsDirectory) {
    fs::create_directories(drive() + "/WINDOWS/SYSTEM");
    fs::copy_file(WRITE_ARGS_PATH, drive() + "/WINDOWS/SYSTEM/HELPER");
    // The name has no directory, and the file is found in SYSTEM below the Windows directory,
    // without the extension.
    std::optional<std::string> found = FindProgramPath("helper.exe");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, drive() + "/WINDOWS/SYSTEM/HELPER");
}

TEST_F(ProcessTest, SplitsCommandLines) {
    using V = std::vector<std::string>;
    // Quotes only protect blanks and do not end a piece: e"f g"h becomes "ef gh".
    EXPECT_EQ(SplitCommandLine("  a  b\t\"c d\" e\"f g\"h "), (V{"a", "b", "c d", "ef gh"}));
    EXPECT_EQ(SplitCommandLine(""), V{});
    // The path is unquoted and has a blank, yet it stays in one piece instead of breaking at
    // "C:\\My". It names the helper the fixture installed.
    EXPECT_EQ(SplitCommandLine("C:\\My Tools\\WRITEARG.EXE /S x"),
              (V{"C:\\My Tools\\WRITEARG.EXE", "/S", "x"}));
    EXPECT_EQ(SplitCommandLine("\"C:\\My Tools\\WRITEARG\" 1"), (V{"C:\\My Tools\\WRITEARG", "1"}));
}

// Whether the read end of a pipe has reached its end of file, that is no writer is left.
bool AtEndOfFile(int readEnd) {
    pollfd p{readEnd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
}

// The descriptors of a running program that refer to the same file as fd of this process.
std::vector<int> SameFileIn(pid_t pid, int fd) {
    struct stat own;
    if (::fstat(fd, &own) != 0) return {};
    std::vector<int> found;
    for (const auto& entry : fs::directory_iterator(fs::path("/proc") / std::to_string(pid) / "fd")) {
        struct stat st;
        if (::stat(entry.path().c_str(), &st) == 0 && st.st_dev == own.st_dev && st.st_ino == own.st_ino)
            found.push_back(std::stoi(entry.path().filename().string()));
    }
    return found;
}

TEST_F(ProcessTest, AProgramInheritsOnlyTheDescriptorItIsHanded) {
    // Two pipes, both close-on-exec; each program gets the write end of one, only the
    // first is handed it.
    int handed[2], kept[2];
    ASSERT_EQ(::pipe2(handed, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(kept, O_CLOEXEC), 0);
    StartOptions options;
    options.inheritedDescriptor = handed[1];
    std::optional<Process> holder = StartProgram("/bin/sleep", {"10"}, options);
    options.inheritedDescriptor = -1;
    std::optional<Process> other = StartProgram("/bin/sleep", {"10"}, options);
    ASSERT_TRUE(holder && other);
    ::close(handed[1]);
    ::close(kept[1]);
    EXPECT_FALSE(AtEndOfFile(handed[0]));
    EXPECT_TRUE(AtEndOfFile(kept[0]));
    ::kill(holder->pid(), SIGTERM);
    holder->wait();
    EXPECT_TRUE(AtEndOfFile(handed[0]));
    ::kill(other->pid(), SIGTERM);
    other->wait();
    ::close(handed[0]);
    ::close(kept[0]);
}

TEST_F(ProcessTest, TheProcessEndPipeStaysOpenAndItsWriteEndIsNeverHandedOn) {
    const int readEnd = ProcessEndDescriptor();
    ASSERT_GE(readEnd, 0);
    EXPECT_EQ(ProcessEndDescriptor(), readEnd);
    EXPECT_FALSE(AtEndOfFile(readEnd));
    // A program handed the read end gets it alone: the write end, the same pipe under
    // another number, stays here, so the program's end of file is this process's end.
    StartOptions handed;
    handed.inheritedDescriptor = readEnd;
    for (const StartOptions& options : {handed, StartOptions{}}) {
        std::optional<Process> p = StartProgram("/bin/sleep", {"10"}, options);
        ASSERT_TRUE(p.has_value());
        const std::vector<int> expected = options.inheritedDescriptor < 0 ? std::vector<int>{} : std::vector<int>{readEnd};
        EXPECT_EQ(SameFileIn(p->pid(), readEnd), expected);
        ::kill(p->pid(), SIGTERM);
        p->wait();
    }
    EXPECT_FALSE(AtEndOfFile(readEnd));
}

TEST(ProgramFile, IsTheRunningExecutable) {
    std::string self = ProgramFileName();
    EXPECT_EQ(fs::path(self).filename(), "platform_process_test");
}

}  // namespace
