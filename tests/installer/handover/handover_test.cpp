// The hand-over to a copy in the Windows directory, with the real TOSSOVER, and the
// clean-up at the end of a copy or of an uninstall.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/dos_paths.h"
#include "platform/process.h"
#include "tests/installer/core/installer_fixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the hand-over at two levels. With the fixture's system object, command lines and
// descriptors are only recorded in Started and PassedDescriptors, and the window's flags and the
// files on the drives are checked; with the real programs, processes are started and watched
// through the files they write or remove. Program name, arguments and files must be in place
// before FormCreate or Start, because start-up itself may hand over. The remaining tests call
// FixupSetupFile and look at which program, directory and batch file are left.
class HandOverTest : public InstallerTest {
protected:
    // The name must be one that ToHostPath can map, since its result is dereferenced directly.
    fs::path Host(const std::string& dos) { return *platform::ToHostPath(dos); }
    // The empty file makes the target exist before the copy, so copy_file needs
    // overwrite_existing; without that option it would fail on the file just written.
    void CopyProgram(const char* from, const std::string& dos) {
        WriteDosFile(dos, "");
        fs::copy_file(from, Host(dos), fs::copy_options::overwrite_existing);
    }
    // Polls every 10 ms and looks for the file before the clock, so a file already there gives
    // true even with a limit of zero. It sees existence only: the file may still be empty, which
    // is why CopyArguments goes on reading after it.
    static bool WaitFor(const fs::path& file, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!fs::exists(file)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(HandOverTest, CopiesItselfAndStartsTossoverWithTheCopyAndTheScript) {
    WriteDosFile("A:\\INSTAL16.EXE", "installer");
    WriteDosFile("A:\\TOSSOVER.EXE", "tossover");
    // Start-up hands over by itself while the hand-over timing is 0.
    TMainWindow1& w = Start("TITLE T\n");
    EXPECT_TRUE(w.HandedOver);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE"), "installer");
    // The number in the switch and the descriptor passed to the started program have to agree, or
    // TOSSOVER would wait on a descriptor it does not hold. The next check ties the second of them
    // to system.EndOfRun.
    EXPECT_EQ(system.Started,
              std::vector<std::string>{"A:\\TOSSOVER.EXE /WAITFD:9 C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE A:\\INSTAL16.SET"});
    EXPECT_EQ(system.PassedDescriptors, std::vector<int>{system.EndOfRun});
    // The Install button repeats it.
    w.CheckRemoteSetup();
    // HandedOver is already set by now and does not block the call: TOSSOVER is started a second
    // time.
    EXPECT_EQ(system.Started.size(), 2u);
}

TEST_F(HandOverTest, ABareScriptNameIsPassedAsAFullName) {
    system.ProgramFileName = "A:\\SETUP\\INSTAL16.EXE";
    system.Args = {"PROD.SET"};
    WriteDosFile("A:\\SETUP\\INSTAL16.EXE", "installer");
    WriteDosFile("A:\\SETUP\\TOSSOVER.EXE", "tossover");
    WriteDosFile("A:\\SETUP\\PROD.SET", "TITLE P\n");
    TMainWindow1& w = Window();
    w.FormCreate();
    ASSERT_EQ(system.Started.size(), 1u);
    // The script is named in the program's directory, A:\SETUP. The copy runs from
    // C:\WINDOWS\$SETUP$, where a bare PROD.SET would no longer lie beside the program.
    EXPECT_EQ(system.Started[0], "A:\\SETUP\\TOSSOVER.EXE /WAITFD:9 C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE A:\\SETUP\\PROD.SET");
}

TEST_F(HandOverTest, WithoutAnEndOfRunDescriptorTheLineKeepsItsOlderForm) {
    // A value of -1 stands for no descriptor. The switch is then left out altogether rather than
    // written as /WAITFD:-1, a form EndOfRunSwitchValue does not accept.
    system.EndOfRun = -1;
    WriteDosFile("A:\\INSTAL16.EXE", "installer");
    WriteDosFile("A:\\TOSSOVER.EXE", "tossover");
    Start("TITLE T\n");
    EXPECT_EQ(system.Started,
              std::vector<std::string>{"A:\\TOSSOVER.EXE C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE A:\\INSTAL16.SET"});
    EXPECT_EQ(system.PassedDescriptors, std::vector<int>{-1});
}

TEST_F(HandOverTest, APositiveTimingLeavesTheHandOverToTheButtons) {
    WriteDosFile("A:\\INSTAL16.EXE", "installer");
    WriteDosFile("A:\\TOSSOVER.EXE", "tossover");
    // The script line TOSSOVER 1 makes the timing positive, so start-up leaves Started empty and
    // the hand-over waits for the explicit CheckRemoteSetup below.
    TMainWindow1& w = Start("TITLE T\nTOSSOVER 1\n");
    EXPECT_FALSE(w.HandedOver);
    EXPECT_TRUE(system.Started.empty());
    w.CheckRemoteSetup();
    EXPECT_TRUE(w.HandedOver);
}

TEST_F(HandOverTest, NothingHappensWithoutTossoverOrInACopy) {
    WriteDosFile("A:\\INSTAL16.EXE", "installer");
    TMainWindow1& w = Start("TITLE T\n");
    w.CheckRemoteSetup();
    EXPECT_FALSE(w.HandedOver);
    // TOSSOVER.EXE is missing here, and not even the target directory may appear: a hand-over that
    // cannot take place leaves nothing behind in C:\WINDOWS.
    EXPECT_FALSE(platform::DirectoryExists("C:\\WINDOWS\\$SETUP$"));

    // With TOSSOVER.EXE now present, the first reason for doing nothing is gone. What stops the
    // hand-over from here on is that the program already runs from $SETUP$ with a script named on
    // its command line.
    WriteDosFile("A:\\TOSSOVER.EXE", "tossover");
    system.ProgramFileName = "C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE";
    system.Args = {"A:\\INSTAL16.SET"};
    TMainWindow1& copy = Window();
    copy.FormCreate();
    EXPECT_TRUE(copy.Relocated);
    // InstDir follows the script and not the program: A:\INSTAL16.SET gives A:\, although the
    // program lies on C:.
    EXPECT_EQ(copy.InstDir, "A:\\");
    copy.CheckRemoteSetup();
    EXPECT_FALSE(copy.HandedOver);
    EXPECT_TRUE(system.Started.empty());
}

TEST_F(HandOverTest, TheInstallerEndsOnceItHasHandedOverAtStartUpAndTheCopyAlwaysRuns) {
    // The real INSTAL16 from a diskette: it hands over at start-up and ends at once, so
    // that TOSSOVER starts the copy, which presses Exit by itself and removes itself.
    // The installer often ends before TOSSOVER gets to look at it: many runs in a row.
    CopyProgram(VP_INSTAL16, "A:\\INSTAL16.EXE");
    CopyProgram(VP_TOSSOVER, "A:\\TOSSOVER.EXE");
    WriteDosFile("A:\\INSTAL16.SET", "TITLE T\r\nFUNCTION X\r\n");
    const fs::path copy = Host("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE");
    for (int run = 1; run <= 30; ++run) {
        auto installer = platform::StartProgram("A:\\INSTAL16.EXE", {});
        ASSERT_TRUE(installer);
        // A timeout gives an empty optional, which differs from 0 just as a failing exit code
        // does, so one comparison covers both.
        ASSERT_EQ(installer->waitFor(120000), std::optional<int>(0)) << "run " << run;
        // The copy deletes its own file as its last work, so the file's disappearance is the sign
        // that it was started and ran to its end. It must also be gone before the next round,
        // which puts a new copy at the same place.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (fs::exists(copy) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_FALSE(fs::exists(copy)) << "run " << run << ": the copy did not run to its end";
    }
}

// The real TOSSOVER, started from the core's command line by a spawner that stands for the
// installer, with the recorder as the copy.
class TossoverTest : public HandOverTest {
protected:
    // The recorder takes the installer's place on A:, so it is what the hand-over copies into
    // $SETUP$ and what TOSSOVER later starts. It learns where to write from VP_FAKE_GAME_OUT,
    // which reaches it through the environment of the spawner and of TOSSOVER. The base set-up
    // comes first because the drives have to exist before files are copied to them.
    void SetUp() override {
        HandOverTest::SetUp();
        CopyProgram(VP_RECORDER, "A:\\INSTAL16.EXE");
        CopyProgram(VP_TOSSOVER, "A:\\TOSSOVER.EXE");
        out_ = Host("C:\\ARGS.TXT");
        release_ = Host("C:\\RELEASE");
        ::setenv("VP_FAKE_GAME_OUT", out_.c_str(), 1);
    }
    // The variable belongs to the whole test process and would otherwise be inherited by programs
    // that later tests start.
    void TearDown() override {
        ::unsetenv("VP_FAKE_GAME_OUT");
        HandOverTest::TearDown();
    }
    // The core's hand-over command line, started by the spawner in the mode given.
    std::optional<platform::Process> HandOver(const char* mode) {
        // Start only records the command line; no process runs until the spawner is started with
        // it. Any number of recorded lines other than one gives nullopt, which the callers'
        // ASSERT_TRUE reports.
        Start("TITLE T\n");
        if (system.Started.size() != 1u) return std::nullopt;
        std::vector<std::string> args{mode, release_.string()};
        // The recorded line is split back into words for the spawner, which puts the number of its
        // own descriptor into a /WAITFD: word, since the recorded number comes from the test's
        // system object.
        for (const std::string& word : platform::SplitCommandLine(system.Started[0])) args.push_back(word);
        return platform::StartProgram(VP_SPAWNER, args);
    }
    // The copy's arguments, once it has started and written them all.
    std::string CopyArguments() {
        if (!WaitFor(out_, std::chrono::seconds(15))) return "(the copy never started)";
        std::string text;
        // The file can exist before its line has been written. It is opened afresh up to 500 times
        // with 10 ms between, about 5 seconds, and an empty string comes back if no text arrives.
        for (int i = 0; i < 500 && text.empty(); ++i) {
            std::ifstream in(out_);
            std::getline(in, text);
            if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    fs::path out_, release_;
};

TEST_F(TossoverTest, StartsTheCopyWithTheScriptOnceTheInstallerHasEnded) {
    const fs::path copy = Host("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE");
    // With the descriptor on the command line, and in the older form without it.
    for (const int endOfRun : {9, -1}) {
        // What the first round left would spoil the second: an old RELEASE would let the spawner
        // end at once, and an old ARGS.TXT would pass for a copy that has started.
        fs::remove(out_);
        fs::remove(release_);
        // HandOver insists on exactly one recorded line, so the line of the round before has to
        // go.
        system.Started.clear();
        system.EndOfRun = endOfRun;
        auto installer = HandOver("release");
        ASSERT_TRUE(installer) << endOfRun;
        // The copy needs the owner's execute permission, or TOSSOVER could not start it.
        EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_exec, fs::perms::none);
        EXPECT_FALSE(WaitFor(out_, std::chrono::milliseconds(300))) << "the copy started before the installer ended";
        // Creating RELEASE lets the spawner return from main. Up to here the recorder must not
        // have written anything; from here on the copy is due.
        std::ofstream(release_) << "";
        EXPECT_EQ(installer->wait(), 0);
        EXPECT_EQ(CopyArguments(), "A:\\INSTAL16.SET") << endOfRun;
    }
}

TEST_F(TossoverTest, StartsTheCopyWhenTheInstallerEndedBeforeTossoverStarted) {
    // TOSSOVER's parent has ended before TOSSOVER runs: waiting on its parent, it would
    // wait on the process that inherited it for its longest wait.
    auto installer = HandOver("ended");
    ASSERT_TRUE(installer);
    // The spawner forks and returns 0 at once. Its child starts TOSSOVER only after getppid has
    // changed, so this wait can be over before TOSSOVER runs.
    EXPECT_EQ(installer->wait(), 0);
    EXPECT_EQ(CopyArguments(), "A:\\INSTAL16.SET");
}

TEST_F(HandOverTest, TheCopyRemovesItselfAndItsDirectoryAtTheEnd) {
    WriteDosFile("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE", "copy");
    system.ProgramFileName = "C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE";
    system.Args = {"A:\\INSTAL16.SET"};
    WriteDosFile("A:\\INSTAL16.SET", "TITLE T\n");
    TMainWindow1& w = Window();
    w.FormCreate();
    w.FixupSetupFile();
    EXPECT_FALSE(platform::FileExists("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE"));
    EXPECT_FALSE(platform::DirectoryExists("C:\\WINDOWS\\$SETUP$"));
    // The last line of the batch text erases the batch file itself, so none may remain either.
    EXPECT_FALSE(platform::FileExists("C:\\$UNINST$.BAT"));
    // Only $SETUP$ goes; the Windows directory above it stays.
    EXPECT_TRUE(platform::DirectoryExists("C:\\WINDOWS"));
}

TEST_F(HandOverTest, AnInstallerStartedWithAScriptElsewhereStays) {
    WriteDosFile("C:\\TOOLS\\INSTAL16.EXE", "installer");
    system.ProgramFileName = "C:\\TOOLS\\INSTAL16.EXE";
    system.Args = {"A:\\INSTAL16.SET"};
    WriteDosFile("A:\\INSTAL16.SET", "TITLE T\n");
    TMainWindow1& w = Window();
    w.FormCreate();
    // Relocated is set here just as it is in a real copy, so it cannot decide the removal by
    // itself. What differs is the place: C:\TOOLS is not the $SETUP$ directory of Windows.
    ASSERT_TRUE(w.Relocated);
    w.FixupSetupFile();
    EXPECT_TRUE(platform::FileExists("C:\\TOOLS\\INSTAL16.EXE"));
    EXPECT_FALSE(platform::FileExists("C:\\$UNINST$.BAT"));
}

TEST_F(HandOverTest, AnInstallerThatUninstalledWithTheProductsScriptFromElsewhereStays) {
    WriteDosFile("A:\\INSTAL16.EXE", "installer");
    WriteDosFile("C:\\PROD\\INSTAL16.SET", "TITLE T\n");
    system.ProgramFileName = "A:\\INSTAL16.EXE";
    system.Args = {"C:\\PROD\\INSTAL16.SET"};
    TMainWindow1& w = Window();
    w.FormCreate();
    ASSERT_TRUE(w.Relocated);
    w.UninstallMode = true;
    w.UninstallSucceeded = true;
    w.FixupSetupFile();
    EXPECT_TRUE(platform::FileExists("A:\\INSTAL16.EXE"));
    EXPECT_FALSE(platform::FileExists("C:\\$UNINST$.BAT"));
}

TEST_F(HandOverTest, OnlyACompletedUninstallRemovesTheProductDirectory) {
    // The last two fields are what must be left over. In {true, true, false, true} the uninstall
    // succeeded and the program goes, but SAVED.PGN keeps C:\PROD, since RD removes only an empty
    // directory. In {false, false, true, true} the uninstall failed and both stay.
    struct Case {
        bool succeeded;
        bool otherFile;
        bool programLeft, directoryLeft;
    } cases[] = {{true, false, false, false}, {true, true, false, true}, {false, false, true, true}};
    for (const Case& c : cases) {
        std::error_code ec;
        // Each case starts from an empty place; otherwise the SAVED.PGN of the second case would
        // still lie there in the third.
        fs::remove_all(Host("C:\\PROD"), ec);
        WriteDosFile("C:\\PROD\\INSTAL16.EXE", "installer");
        if (c.otherFile) WriteDosFile("C:\\PROD\\SAVED.PGN", "");
        system.ProgramFileName = "C:\\PROD\\INSTAL16.EXE";
        TMainWindow1& w = Window();
        w.SetSystemVars();
        w.UninstallMode = true;
        w.UninstallSucceeded = c.succeeded;
        w.FixupSetupFile();
        EXPECT_EQ(platform::FileExists("C:\\PROD\\INSTAL16.EXE"), c.programLeft) << c.succeeded << c.otherFile;
        EXPECT_EQ(platform::DirectoryExists("C:\\PROD"), c.directoryLeft) << c.succeeded << c.otherFile;
        EXPECT_FALSE(platform::FileExists("C:\\$UNINST$.BAT"));
    }
}

}  // namespace
