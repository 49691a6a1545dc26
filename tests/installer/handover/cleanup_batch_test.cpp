// The texts of the hand-over command line and of the clean-up batch file.
#include <gtest/gtest.h>

#include "installer/handover/cleanup_batch.h"
#include "platform/file_io.h"

namespace ho = installer::handover;

namespace {

// Compares the texts built for the hand-over and the clean-up with literal strings, and checks
// which program paths count as a hand-over copy. The tests share no state and create no files:
// whether the program and its directory exist is handed to CleanupBatchLines as two flags, so each
// case picks its own combination. The batch lines are joined with CRLF before the comparison, so
// their order and line ends count as well as their words.
TEST(CleanupBatch, HoldsItsLinesOnlyForWhatExists) {
    struct Case {
        bool program, directory;
        const char* text;
    } cases[] = {
        {true, true,
         "@ECHO OFF\r\nERASE C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE\r\nCD\\ \r\nRD C:\\WINDOWS\\$SETUP$\r\n"
         "ERASE C:\\$UNINST$.BAT\r\n"},
        {true, false, "@ECHO OFF\r\nERASE C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE\r\nERASE C:\\$UNINST$.BAT\r\n"},
        {false, true, "@ECHO OFF\r\nCD\\ \r\nRD C:\\WINDOWS\\$SETUP$\r\nERASE C:\\$UNINST$.BAT\r\n"},
    };
    for (const Case& c : cases) {
        const auto lines = ho::CleanupBatchLines("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE", c.program,
                                                 "C:\\WINDOWS\\$SETUP$\\", c.directory);
        EXPECT_EQ(platform::JoinLinesCrlf(lines), c.text) << c.program << c.directory;
    }
}

TEST(HandOverCommandLine, IsThreeNamesWithBlanks) {
    EXPECT_EQ(ho::HandOverCommandLine("A:\\TOSSOVER.EXE", "C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE", "A:\\INSTAL16.SET"),
              "A:\\TOSSOVER.EXE C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE A:\\INSTAL16.SET");
    // The fourth argument goes in as a switch between TOSSOVER's name and the copy's, so 12 gives
    // /WAITFD:12; left out, as above, it adds nothing.
    EXPECT_EQ(ho::HandOverCommandLine("A:\\TOSSOVER.EXE", "C:\\W\\I.EXE", "A:\\I.SET", 12),
              "A:\\TOSSOVER.EXE /WAITFD:12 C:\\W\\I.EXE A:\\I.SET");
    // Quotes go only around names that hold a blank: the first and the third here, while
    // C:\W\I.EXE stays bare.
    EXPECT_EQ(ho::HandOverCommandLine("/home/u/My Setup/TOSSOVER.EXE", "C:\\W\\I.EXE", "/home/u/My Setup/I.SET"),
              "\"/home/u/My Setup/TOSSOVER.EXE\" C:\\W\\I.EXE \"/home/u/My Setup/I.SET\"");
}

TEST(IsHandOverCopy, OnlyTheSetupDirectoryOfWindowsCounts) {
    EXPECT_TRUE(ho::IsHandOverCopy("C:\\WINDOWS\\$SETUP$\\INSTAL16.EXE", "C:\\WINDOWS"));
    EXPECT_TRUE(ho::IsHandOverCopy("c:\\windows\\$setup$\\instal16.exe", "C:\\WINDOWS"));
    // The program has to lie directly in $SETUP$; one directory deeper no longer counts.
    EXPECT_FALSE(ho::IsHandOverCopy("C:\\WINDOWS\\$SETUP$\\SUB\\INSTAL16.EXE", "C:\\WINDOWS"));
    EXPECT_FALSE(ho::IsHandOverCopy("C:\\TOOLS\\INSTAL16.EXE", "C:\\WINDOWS"));
    EXPECT_FALSE(ho::IsHandOverCopy("/opt/setup/INSTAL16.EXE", "C:\\WINDOWS"));
}

}  // namespace
