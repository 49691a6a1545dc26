// TOSSOVER's waiting: the switch that names the descriptor, and the wait for its end of file.
#include "installer/handover/parent_wait.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>

#include "platform/process.h"

namespace ho = installer::handover;

namespace {

// Covers the two halves of TOSSOVER's wait. First a command-line word is turned into a descriptor
// number: 9999 is the highest accepted, and a missing number, a sign, trailing letters or lower
// case give no value. Then the fixture makes a pipe, hands its write end to a started program and
// closes its own, so that end of file on the read end means the program has ended.
TEST(TossoverWait, ReadsTheDescriptorSwitch) {
    struct Case {
        const char* word;
        std::optional<int> fd;
    } cases[] = {{"/WAITFD:3", 3},  {"/WAITFD:0", 0},       {"/WAITFD:9999", 9999}, {"/WAITFD:10000", std::nullopt},
                 {"/WAITFD:", {}},  {"/WAITFD:-1", {}},     {"/WAITFD:3x", {}},     {"/waitfd:3", {}},
                 {"/WAITFD 3", {}}, {"C:\\INSTAL16.EXE", {}}, {"", {}}};
    for (const Case& c : cases) EXPECT_EQ(ho::EndOfRunSwitchValue(c.word), c.fd) << c.word;
}

// A pipe whose write end a started program holds, as the installer holds it.
class EndOfFileWaitTest : public ::testing::Test {
protected:
    // With O_CLOEXEC a started program gets neither end by accident, only the one named in
    // inheritedDescriptor.
    void SetUp() override { ASSERT_EQ(::pipe2(ends_, O_CLOEXEC), 0); }
    void TearDown() override {
        for (int fd : ends_)
            if (fd >= 0) ::close(fd);
    }
    std::optional<platform::Process> Holder(const char* seconds) {
        platform::StartOptions options;
        options.inheritedDescriptor = ends_[1];
        auto holder = platform::StartProgram("/bin/sleep", {seconds}, options);
        ::close(ends_[1]);
        // End of file comes only when every write end is closed, so the test gives up its own as
        // soon as the holder has one. The -1 keeps TearDown from closing the number again.
        ends_[1] = -1;
        return holder;
    }
    int ends_[2] = {-1, -1};
};

TEST_F(EndOfFileWaitTest, AnInstallerThatHasAlreadyEndedIsSeenAtOnce) {
    auto holder = Holder("0");
    ASSERT_TRUE(holder);
    holder->wait();
    ASSERT_TRUE(ho::IsPipe(ends_[0]));
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(ho::WaitForEndOfFile(ends_[0], 60000));
    // The limit given was 60 seconds; returning within 10 shows that the end was seen and not
    // waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
}

TEST_F(EndOfFileWaitTest, WaitsWhileTheInstallerRunsAndSeesItsEnd) {
    auto holder = Holder("30");
    ASSERT_TRUE(holder);
    EXPECT_FALSE(ho::WaitForEndOfFile(ends_[0], 100));
    ::kill(holder->pid(), SIGTERM);
    EXPECT_TRUE(ho::WaitForEndOfFile(ends_[0], 60000));
    holder->wait();
}

TEST_F(EndOfFileWaitTest, BytesWrittenToThePipeAreNoEnd) {
    ASSERT_EQ(::write(ends_[1], "x", 1), 1);
    EXPECT_FALSE(ho::WaitForEndOfFile(ends_[0], 100));
    ::close(ends_[1]);
    ends_[1] = -1;
    // The unread byte must not hide the end: once the last write end is closed, the wait succeeds
    // although "x" was written before.
    EXPECT_TRUE(ho::WaitForEndOfFile(ends_[0], 1000));
    EXPECT_FALSE(ho::IsPipe(-1));
    // /dev/null is an open descriptor but no pipe. It is stored in ends_[1] so that TearDown
    // closes it.
    EXPECT_FALSE(ho::IsPipe(ends_[1] = ::open("/dev/null", O_RDONLY | O_CLOEXEC)));
}

}  // namespace
