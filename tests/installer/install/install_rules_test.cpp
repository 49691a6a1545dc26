// The names, stamps and replace rules of the file copying.
#include <gtest/gtest.h>

#include <ctime>

#include "installer/install/dos_stamp.h"
#include "installer/install/install_names.h"
#include "installer/install/replace_rules.h"

namespace inst = installer::install;

namespace {

// A star in the destination takes that part from the source, so GAME.* with VRD16.EXE gives
// GAME.EXE. Directories of the source are dropped, and a destination that ends in a colon or
// backslash is extended without a further separator.
TEST(TargetFileName, TakesWhatTheDestinationLeavesOpenFromTheSource) {
    struct Case {
        const char* source;
        const char* destination;
        const char* target;
    } cases[] = {
        {"VRD16.EXE", "C:\\VARDEL\\", "C:\\VARDEL\\VRD16.EXE"},
        {"VRD16.EXE", "C:\\VARDEL\\GAME.*", "C:\\VARDEL\\GAME.EXE"},
        {"VRD16.EXE", "C:\\VARDEL\\*.BAK", "C:\\VARDEL\\VRD16.BAK"},
        {"VRD16.EXE", "C:\\VARDEL\\GAME.BIN", "C:\\VARDEL\\GAME.BIN"},
        {"NOTES", "C:\\D\\", "C:\\D\\NOTES"},
        {"DISK2\\X.TXT", "C:\\D\\", "C:\\D\\X.TXT"},
        {"A.B.C", "C:\\D\\", "C:\\D\\A.C"},  // base to the first dot, extension from the last
        {"X.TXT", "C:", "C:X.TXT"},
    };
    for (const Case& c : cases) EXPECT_EQ(inst::TargetFileName(c.source, c.destination), c.target) << c.source;
}

// Only the script's part is converted: the backslash in the directory /opt/a\b is a legal
// character of a Linux name and must survive. A missing slash is added, a DOS directory keeps
// backslashes, and a source with its own drive ignores the directory.
TEST(SourceInDirectory, BackslashesOfTheScriptSeparateBelowALinuxDirectory) {
    EXPECT_EQ(inst::SourceInDirectory("/opt/dist/", "DATA\\*.DAT"), "/opt/dist/DATA/*.DAT");
    EXPECT_EQ(inst::SourceInDirectory("/opt/dist", "DATA\\X"), "/opt/dist/DATA/X");
    EXPECT_EQ(inst::SourceInDirectory("/opt/a\\b/", "X.TXT"), "/opt/a\\b/X.TXT");
    EXPECT_EQ(inst::SourceInDirectory("A:\\", "DATA\\X"), "A:\\DATA\\X");
    EXPECT_EQ(inst::SourceInDirectory("/opt/dist/", "C:\\X"), "C:\\X");
}

// A digit or a zero byte leaves the underscore alone, and a name that does not end in one is
// returned unchanged whatever the letter.
TEST(RestoreCompressedName, OnlyALetterReplacesTheUnderscore) {
    EXPECT_EQ(inst::RestoreCompressedName("C:\\V\\ECO.DA_", 'T'), "C:\\V\\ECO.DAT");
    EXPECT_EQ(inst::RestoreCompressedName("C:\\V\\ECO.DA_", '1'), "C:\\V\\ECO.DA_");
    EXPECT_EQ(inst::RestoreCompressedName("C:\\V\\ECO.DA_", '\0'), "C:\\V\\ECO.DA_");
    EXPECT_EQ(inst::RestoreCompressedName("C:\\V\\ECO.DAT", 'X'), "C:\\V\\ECO.DAT");
}

// Noon keeps the date clear of midnight, and tm_isdst of -1 lets mktime work out summer time by
// itself. The stamps are in local time, so the expected values hold in any zone.
std::time_t LocalTime(int year, int month, int day, int hour = 12) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The date sits in the upper 16 bits as years since 1980 times 512, month times 32, and day. For
// 15 January 2025 that is 45 * 512 + 32 + 15 = 0x5A2F, and noon is 12 * 2048 = 0x6000.
TEST(DosStamp, StaysOrderedPast2044AndIsClampedToTheDosYears) {
    const int64_t s2043 = inst::DosStampOfTime(LocalTime(2043, 12, 31));
    // 2044 is year 64, and 64 * 512 = 0x8000 sets the top bit of the date. In a signed 32-bit
    // value the stamp would turn negative and sort before 2043, hence the 64-bit type.
    const int64_t s2044 = inst::DosStampOfTime(LocalTime(2044, 1, 1));
    EXPECT_GT(s2044, 0);
    EXPECT_GT(s2044, s2043);
    EXPECT_TRUE(inst::StampIsOlder(s2043, s2044));
    // DOS years run from 1980 to 2107. Times before that share one lowest stamp, and 2200 is held
    // at the upper end.
    EXPECT_EQ(inst::DosStampOfTime(LocalTime(1975, 6, 1)), inst::DosStampOfTime(LocalTime(1970, 1, 2)));
    EXPECT_LT(inst::DosStampOfTime(LocalTime(1975, 6, 1)), inst::DosStampOfTime(LocalTime(1980, 1, 2)));
    EXPECT_GT(inst::DosStampOfTime(LocalTime(2200, 1, 1)), inst::DosStampOfTime(LocalTime(2107, 12, 30)));
    // 2025-01-15 12:00:00 as DOS stores it.
    EXPECT_EQ(inst::DosStampOfTime(LocalTime(2025, 1, 15)), (int64_t{0x5A2F} << 16) | 0x6000);
    EXPECT_EQ(inst::DosStampOfFile("/nonexistent/file"), inst::kNoStamp);
}

// A mode below 0 behaves like 0, and one above 5 replaces without asking, like 4.
TEST(ReplaceByMode, AsksOnlyWhereTheModeNeedsTheAnswer) {
    struct Case {
        int32_t mode;
        bool older;
        bool answer;
        bool asked;
        bool replaced;
    } cases[] = {
        {-1, true, true, false, false}, {0, true, true, false, false},
        {1, true, true, true, true},    {1, true, false, true, false},  {1, false, true, false, false},
        {2, true, false, false, true},  {2, false, true, false, false},
        {3, false, true, true, true},   {3, true, false, true, false},
        {4, false, false, false, true}, {5, false, false, false, true}, {9, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Set by the callback, so the test sees whether the question was put at all, not just what
        // came of it.
        bool asked = false;
        const bool replaced = inst::ReplaceByMode(c.mode, c.older, [&] {
            asked = true;
            return c.answer;
        });
        EXPECT_EQ(asked, c.asked) << c.mode << " " << c.older;
        EXPECT_EQ(replaced, c.replaced) << c.mode << " " << c.older;
    }
}

TEST(TargetDirCheck, FollowsTheModeTable) {
    using D = inst::DirCheck;
    // One row gives the outcome for an existing and for a missing directory. Modes 0 and 1 ask
    // where 2 and 3 report an error, each pair for opposite states; 4 accepts both, and a negative
    // mode acts like 0.
    struct Case {
        int32_t mode;
        D exists, missing;
    } cases[] = {{-3, D::AskExists, D::Go}, {0, D::AskExists, D::Go},      {1, D::Go, D::AskMissing},
                 {2, D::ErrorExists, D::Go}, {3, D::Go, D::ErrorMissing}, {4, D::Go, D::Go}};
    for (const Case& c : cases) {
        EXPECT_EQ(inst::TargetDirCheck(c.mode, true), c.exists) << c.mode;
        EXPECT_EQ(inst::TargetDirCheck(c.mode, false), c.missing) << c.mode;
    }
}

}  // namespace
