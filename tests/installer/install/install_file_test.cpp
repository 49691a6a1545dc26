// Installing single files: replace modes, plain and compressed copies, failures.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"
#include "tools/orvpack/szdd_writer.h"

namespace fs = std::filesystem;

namespace {

// Calls the copying methods directly, with no script read, so each test sets up only the source,
// the target and the mode it needs.
class InstallFileTest : public InstallerTest {
protected:
    TMainWindow1& Ready() {
        TMainWindow1& w = Window();
        w.InstDir = "A:\\";
        return w;
    }
    // The result is dereferenced unchecked, so the name must be one that maps to a host path.
    fs::path Host(const std::string& dos) { return *platform::ToHostPath(dos); }
    void SetTime(const std::string& dos, fs::file_time_type when) { fs::last_write_time(Host(dos), when); }
    // Directory iteration has no fixed order, hence the sort. Entries of any kind are listed, so
    // leftover temporary files and backups show up too.
    std::vector<std::string> Names(const std::string& dosDir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(Host(dosDir))) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The last argument is the character stored in the header to stand for the final underscore:
    // ECO.DA_ with 'T' expands to ECO.DAT.
    std::string Szdd(const std::string& text, char last) {
        const auto bytes = tools::orvpack::MakeSzdd(std::vector<uint8_t>(text.begin(), text.end()), last);
        return std::string(bytes.begin(), bytes.end());
    }
};

// CaseName uses the value as an index into its names, so both must keep the same order.
enum class Target { Missing, Older, Newer };

// One row of the table: the mode, the state of the target and the user's answer go in, the
// contents and whether a question was asked come out.
struct ReplaceCase {
    int32_t mode;
    Target target;
    bool answer;
    const char* content;  // of the target afterwards
    bool asked;
};

class ReplaceModes : public InstallFileTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceModes, WriteKeepOrAppendAsTheModeSays) {
    const ReplaceCase& c = GetParam();
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\GAME.TXT", "new");
    const auto sourceTime = fs::last_write_time(Host("A:\\GAME.TXT"));
    // The target is set 48 hours to either side of the source, far enough that rounding of file
    // times cannot turn the comparison round.
    if (c.target != Target::Missing) {
        WriteDosFile("C:\\D\\GAME.TXT", "old");
        SetTime("C:\\D\\GAME.TXT", sourceTime + (c.target == Target::Older ? -std::chrono::hours(48)
                                                                           : std::chrono::hours(48)));
    }
    // The answer is queued even where the mode asks nothing; the check of Boxes below then proves
    // that it was not called for.
    user.BoxAnswers = {c.answer};
    EXPECT_TRUE(w.InstallFile("GAME.TXT", "C:\\D\\", c.mode));
    EXPECT_EQ(ReadDosFile("C:\\D\\GAME.TXT"), c.content);
    EXPECT_EQ(!user.Boxes.empty(), c.asked);
    if (c.asked) {
        EXPECT_EQ(user.Boxes[0].Text, "C:\\D\\GAME.TXT already exists. Replace it?");
    }
    // A file that was not there before is logged for deletion; one that was there and
    // is written over is kept in its backup, which the uninstall puts back.
    const bool replaced = c.target != Target::Missing && std::string(c.content) != "old";
    // Only the missing target brings a DIR line, as C:\D does not exist then. With a target
    // present the directory is there already, and a target that is kept leaves the log empty.
    const std::vector<std::string> logged =
        c.target == Target::Missing ? std::vector<std::string>{"DIR C:\\D", "FILE C:\\D\\GAME.TXT"}
        : replaced                  ? std::vector<std::string>{"RESTORE C:\\D\\GAME.TXT"}
                                    : std::vector<std::string>{};
    EXPECT_EQ(w.LogLines, logged);
    EXPECT_EQ(platform::FileExists("C:\\D\\GAME.TXT.ORV"), replaced);
    if (replaced) {
        EXPECT_EQ(ReadDosFile("C:\\D\\GAME.TXT.ORV"), "old");
    }
}

// Six modes, two answers and three targets give 36 rows. A missing target is written without a
// question in each mode. Otherwise 0 keeps the target, 1 asks before replacing an older one, 2
// replaces an older one, 3 asks in both cases, 4 replaces and 5 appends.
std::vector<ReplaceCase> AllReplaceCases() {
    std::vector<ReplaceCase> cases;
    for (int32_t mode : {0, 1, 2, 3, 4, 5}) {
        for (bool answer : {true, false}) {
            cases.push_back({mode, Target::Missing, answer, "new", false});
            const bool asksOlder = mode == 1 || mode == 3;
            // Mode 1 with the answer no gives "old"; with yes it falls through to "new", as modes
            // 2 and 4 do without asking.
            const char* older = mode == 0 ? "old" : mode == 5 ? "oldnew" : (asksOlder && !answer) ? "old" : "new";
            cases.push_back({mode, Target::Older, answer, older, asksOlder});
            // Modes 0 to 2 keep a newer target without a question, so mode 3 is the only one where
            // the answer counts.
            const char* newer = mode <= 2 ? "old" : mode == 3 ? (answer ? "new" : "old") : mode == 5 ? "oldnew" : "new";
            cases.push_back({mode, Target::Newer, answer, newer, mode == 3});
        }
    }
    return cases;
}

// Mode 3 with a newer target and the answer no becomes Mode3NewerNo. The names have to differ from
// each other, and gtest does not take blanks or punctuation in them.
std::string CaseName(const ::testing::TestParamInfo<ReplaceCase>& info) {
    const char* targets[] = {"Missing", "Older", "Newer"};
    return "Mode" + std::to_string(info.param.mode) + targets[int(info.param.target)] +
           (info.param.answer ? "Yes" : "No");
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceModes, ::testing::ValuesIn(AllReplaceCases()), CaseName);

TEST_F(InstallFileTest, AReadOnlySourceGivesAWritableTargetWithTheSourceStamp) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\RULES.TXT", "rules");
    // A stamp 400 days old cannot be mistaken for the time of the copy.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    SetTime("A:\\RULES.TXT", when);
    fs::permissions(Host("A:\\RULES.TXT"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(w.InstallFile("RULES.TXT", "C:\\D\\", 2));
    const fs::path target = Host("C:\\D\\RULES.TXT");
    EXPECT_EQ(ReadDosFile("C:\\D\\RULES.TXT"), "rules");
    // The source has read bits only, so a plain copy of its permissions would fail here.
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_EQ(fs::last_write_time(target), when);
}

TEST_F(InstallFileTest, AProgramStaysExecutable) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\VRD16.EXE", "#!/bin/sh\n");
    fs::permissions(Host("A:\\VRD16.EXE"), fs::perms::owner_all);
    ASSERT_TRUE(w.InstallFile("VRD16.EXE", "C:\\D\\", 2));
    EXPECT_NE(fs::status(Host("C:\\D\\VRD16.EXE")).permissions() & fs::perms::owner_exec, fs::perms::none);
}

// The file size limit makes the writes fail part way, as a full disk does.
class FileSizeLimit {
public:
    // Lowers the soft limit for the whole process until the object is destroyed. The hard limit
    // stays as it was, which is what lets the destructor raise the soft one again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write past
        // the limit returns an error that the copy can handle.
        old_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so that at no moment the low limit and the fatal signal action
    // hold together.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

TEST_F(InstallFileTest, AFailedWriteLeavesNoPartialTargetAndTheOldFileIntact) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\BIG.DAT", std::string(100000, 'x'));
    WriteDosFile("C:\\D\\KEEP.DAT", "old contents");
    {
        // Of the 100000 bytes only 40000 fit. The block ends the limit before the checks, since it
        // would hold for any other file this process writes.
        FileSizeLimit limit(40000);
        EXPECT_FALSE(w.CopyNormalFile("A:\\BIG.DAT", "C:\\D\\NEW.DAT", 2));
        EXPECT_FALSE(w.CopyNormalFile("A:\\BIG.DAT", "C:\\D\\KEEP.DAT", 2));
    }
    // The list has neither NEW.DAT nor a temporary file in it.
    EXPECT_EQ(Names("C:\\D"), std::vector<std::string>{"KEEP.DAT"});
    EXPECT_EQ(ReadDosFile("C:\\D\\KEEP.DAT"), "old contents");
}

// Unlike a replacement, an append is not taken back on failure: the old four bytes stay in front
// and the part that fitted stays behind them.
TEST_F(InstallFileTest, AFailedAppendKeepsWhatWasWritten) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\BIG.DAT", std::string(100000, 'x'));
    WriteDosFile("C:\\D\\LOG.DAT", "head");
    {
        FileSizeLimit limit(40000);
        EXPECT_FALSE(w.CopyNormalFile("A:\\BIG.DAT", "C:\\D\\LOG.DAT", 5));
    }
    const std::string after = ReadDosFile("C:\\D\\LOG.DAT");
    EXPECT_EQ(after.substr(0, 4), "head");
    EXPECT_GT(after.size(), 4u);
}

TEST_F(InstallFileTest, AMissingSourceFails) {
    TMainWindow1& w = Ready();
    EXPECT_FALSE(w.InstallFile("NONE.TXT", "C:\\D\\", 4));
    EXPECT_FALSE(platform::FileExists("C:\\D\\NONE.TXT"));
}

// With DeleteFromSfx set, a copy taken for a normal one would end with the deletion of the only
// file. The target is spelled in lower case with slashes, so comparing the two names as text would
// not find them equal.
TEST_F(InstallFileTest, ASourceThatIsItsOwnTargetIsLeftAlone) {
    TMainWindow1& w = Ready();
    w.DeleteFromSfx = true;
    WriteDosFile("C:\\D\\SAME.TXT", "same");
    w.InstDir = "C:\\D\\";
    EXPECT_TRUE(w.InstallFile("SAME.TXT", "c:/d/", 4));
    EXPECT_EQ(ReadDosFile("C:\\D\\SAME.TXT"), "same");
}

TEST_F(InstallFileTest, DeleteFromSfxRemovesOnlyInstalledSources) {
    TMainWindow1& w = Ready();
    w.DeleteFromSfx = true;
    WriteDosFile("A:\\OK.TXT", "ok");
    WriteDosFile("A:\\BAD.TXT", "bad");
    EXPECT_TRUE(w.InstallFile("OK.TXT", "C:\\D\\", 2));
    EXPECT_FALSE(platform::FileExists("A:\\OK.TXT"));
    // Writing X below it makes C:\D\BAD.TXT a directory. Mode 4 replaces any file, so the failure
    // comes from the directory, and the source must then survive.
    WriteDosFile("C:\\D\\BAD.TXT\\X", "");  // a directory in the target's place
    EXPECT_FALSE(w.InstallFile("BAD.TXT", "C:\\D\\", 4));
    EXPECT_TRUE(platform::FileExists("A:\\BAD.TXT"));
}

// The log has to name the expanded file, ECO.DAT, because that is what the uninstall will find.
// The stored character '1' leaves the name ODD.DA_ unchanged.
TEST_F(InstallFileTest, ACompressedFileIsExpandedUnderItsStoredName) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\ECO.DA_", Szdd("openings", 'T'));
    WriteDosFile("A:\\ODD.DA_", Szdd("odd", '1'));
    EXPECT_TRUE(w.InstallFile("ECO.DA_", "C:\\D\\", 2));
    EXPECT_TRUE(w.InstallFile("ODD.DA_", "C:\\D\\", 2));
    EXPECT_EQ(ReadDosFile("C:\\D\\ECO.DAT"), "openings");
    EXPECT_EQ(ReadDosFile("C:\\D\\ODD.DA_"), "odd");
    EXPECT_EQ(w.LogLines, (std::vector<std::string>{"DIR C:\\D", "FILE C:\\D\\ECO.DAT", "FILE C:\\D\\ODD.DA_"}));
    // The replace test looks at the expanded name: mode 0 keeps it.
    WriteDosFile("A:\\ECO.DA_", Szdd("changed", 'T'));
    EXPECT_TRUE(w.InstallFile("ECO.DA_", "C:\\D\\", 0));
    EXPECT_EQ(ReadDosFile("C:\\D\\ECO.DAT"), "openings");
}

TEST_F(InstallFileTest, ACompressedFileThatCannotBeWrittenFails) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\ECO.DA_", Szdd("openings", 'T'));
    // CopyCompressedFile is called directly here, and C:\NOWHERE does not exist.
    EXPECT_FALSE(w.CopyCompressedFile("A:\\ECO.DA_", "C:\\NOWHERE\\ECO.DAT", 2));
    // An SZDD header takes 14 bytes, so 20 bytes leave six of packed data: the file is recognised
    // but ends too early. No part of it may stay in C:\D.
    const std::string broken = Szdd("openings and more", 'T').substr(0, 20);
    WriteDosFile("A:\\BROKEN.DA_", broken);
    EXPECT_FALSE(w.InstallFile("BROKEN.DA_", "C:\\D\\", 2));
    EXPECT_EQ(Names("C:\\D"), std::vector<std::string>{});
}

TEST_F(InstallFileTest, AppendingACompressedFileUsesATemporaryNameOfItsOwn) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\NOTES.TX_", Szdd(" more", 'T'));
    WriteDosFile("C:\\D\\NOTES.TXT", "notes");
    // A file already bears this name in the current directory. Expanding into it would destroy its
    // contents, so both its text and the list of names are checked.
    WriteDosFile("C:\\D\\I$N$S$T$.TMP", "someone else's");
    ASSERT_TRUE(platform::SetCurrentDirectory("C:\\D"));
    EXPECT_TRUE(w.InstallFile("NOTES.TX_", "C:\\D\\", 5));
    EXPECT_EQ(ReadDosFile("C:\\D\\NOTES.TXT"), "notes more");
    EXPECT_EQ(ReadDosFile("C:\\D\\I$N$S$T$.TMP"), "someone else's");
    // The only new entry is the backup that appending to an existing file makes.
    EXPECT_EQ(Names("C:\\D"), (std::vector<std::string>{"I$N$S$T$.TMP", "NOTES.TXT", "NOTES.TXT.ORV"}));
}

TEST_F(InstallFileTest, ATargetFromAfter2043CountsAsNewer) {
    TMainWindow1& w = Ready();
    WriteDosFile("A:\\F.TXT", "new");
    WriteDosFile("C:\\D\\F.TXT", "old");
    const auto now = fs::file_time_type::clock::now();
    // Years of 366 days are never shorter than calendar years, so the distance is at least the
    // number given.
    const auto years = [](int n) { return std::chrono::hours(24 * 366 * n); };
    SetTime("C:\\D\\F.TXT", now + years(12));  // before 2044
    SetTime("A:\\F.TXT", now + years(20));       // after
    // Mode 2 keeps a newer target, so "new" shows that the source, eight years later, was taken as
    // the later file.
    EXPECT_TRUE(w.InstallFile("F.TXT", "C:\\D\\", 2));
    EXPECT_EQ(ReadDosFile("C:\\D\\F.TXT"), "new");
}

}  // namespace
