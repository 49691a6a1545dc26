/*
 * Checks the boxes, entry dialogs and progress lines that the installer window puts before the
 * user. A test queues answers in the recording user, calls a window method, then reads back the
 * kind, number and expanded text that were recorded. Message templates come from the window's
 * table, and macros such as ~TITLE and ~MAIN are filled from its fields, so the fixture sets those
 * first. Answers are used up in order, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "tests/installer/core/installer_fixture.h"

namespace {

// Gives each test a window with known macro values without reading a script. The window is reached
// through a plain pointer and is not owned here.
class MessageBoxes : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        w = &Window();
        // Caption is what ~TITLE expands to, MainDir feeds ~MAIN and ~MAINDSK, and Name becomes
        // the caption of entry dialogs.
        w->Caption = "Vardel";
        w->MainDir = "C:\\VARDEL";
        w->Name = "INSTAL16";
    }
    TMainWindow1* w = nullptr;
};

TEST_F(MessageBoxes, KindsNumbersAndExpandedTexts) {
    // The first answer goes to AskYesNo and the second to the warning; the error and information
    // boxes take none.
    user.BoxAnswers = {false, true};
    EXPECT_FALSE(w->AskYesNo(w->MessageText(109), "C:\\VARDEL", 109));
    // No number is passed, so the text shows 0KB.
    EXPECT_TRUE(w->WriteWarning(115, ""));
    w->WriteError(129, "X.DAT");
    w->WriteMsg("Done with ~TITLE", "");
    ASSERT_EQ(user.Boxes.size(), 4u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Confirm);
    EXPECT_EQ(user.Boxes[0].Number, 109);
    EXPECT_EQ(user.Boxes[0].Text, "C:\\VARDEL already exists. Continue with install?");
    EXPECT_EQ(user.Boxes[1].Kind, TBoxKind::Warning);
    EXPECT_EQ(user.Boxes[1].Text,
              "Vardel requires at least 0KB free disk space on C:\\VARDEL. Free up space or choose "
              "another drive.");
    EXPECT_EQ(user.Boxes[2].Kind, TBoxKind::Error);
    EXPECT_EQ(user.Boxes[2].Text, "Unable to install X.DAT.");
    EXPECT_EQ(user.Boxes[3].Kind, TBoxKind::Information);
    EXPECT_EQ(user.Boxes[3].Number, 0);
    EXPECT_EQ(user.Boxes[3].Text, "Done with Vardel");
}

TEST_F(MessageBoxes, NumberOutsideTheTable) {
    // Numbers outside 100 to 146 fall back to message 100, with the requested number in place of
    // ~#. The caller's text and its own number 5 are dropped.
    w->WriteError(99, "ignored", 5);
    w->WriteError(147, "ignored");
    EXPECT_TRUE(w->WriteWarning(-1, "ignored"));
    ASSERT_EQ(user.Boxes.size(), 3u);
    EXPECT_EQ(user.Boxes[0].Number, 100);
    EXPECT_EQ(user.Boxes[0].Text, "General error code 99.");
    EXPECT_EQ(user.Boxes[1].Text, "General error code 147.");
    EXPECT_EQ(user.Boxes[2].Text, "General error code -1.");
}

TEST_F(MessageBoxes, EmptyTextsShowNothing) {
    // With a default of false, the true result below can only come from the rule that an empty
    // text counts as yes without a box.
    user.DefaultAnswer = false;
    EXPECT_TRUE(w->AskYesNo("", "x", 0));
    w->WriteMsg("", "x");
    EXPECT_TRUE(user.Boxes.empty());
}

TEST_F(MessageBoxes, ArgumentMissingKeepsTheMarker) {
    // An empty argument does not erase ~@; the marker stays visible in the text.
    w->WriteError(126, "");
    EXPECT_EQ(user.Boxes[0].Text, "~@ not found.");
}

TEST_F(MessageBoxes, NumberInTheText) {
    // The table is indexed from the first message number, so the offset must be subtracted.
    // ~MAINDSK gives the drive of MainDir without the backslash, here C:.
    w->Messages[114 - kFirstMessage] = "~TITLE needs ~#KB on ~MAINDSK";
    w->WriteError(114, "", 350);
    EXPECT_EQ(user.Boxes[0].Text, "Vardel needs 350KB on C:");
}

TEST_F(MessageBoxes, EveryDefaultMessage) {
    EXPECT_EQ(w->MessageText(100), "General error code ~#.");
    EXPECT_EQ(w->MessageText(102), "Invalid settings line \"~@\"");
    EXPECT_EQ(w->MessageText(110), "~@ does not exist.  Continue with install?");
    EXPECT_EQ(w->MessageText(146), "Loading, please wait...");
    // These numbers lie inside the table but have no default text; the loop after this one
    // requires a text for the rest of the range.
    for (int n : {103, 104, 107, 135, 136, 137, 138}) EXPECT_EQ(w->MessageText(n), "") << n;
    for (int n = 100; n <= 146; ++n) {
        if (n != 103 && n != 104 && n != 107 && (n < 135 || n > 138)) {
            EXPECT_NE(w->MessageText(n), "") << n;
        }
    }
    // MessageText itself returns an empty text outside the table. The fallback to message 100
    // belongs to the methods that show a box.
    EXPECT_EQ(w->MessageText(99), "");
}

TEST_F(MessageBoxes, EntryDialogs) {
    // The empty optional stands for Cancel, which must leave the caller's value as it was.
    user.EntryAnswers = {std::string("C:\\GAMES"), std::nullopt};
    std::string dir = "~MAIN";
    EXPECT_TRUE(w->AskDir("Enter directory for ~TITLE", "", dir));
    EXPECT_EQ(dir, "C:\\GAMES");
    ASSERT_EQ(user.Entries.size(), 1u);
    EXPECT_EQ(user.Entries[0].Caption, "INSTAL16");
    EXPECT_EQ(user.Entries[0].Prompt, "Enter directory for Vardel");
    EXPECT_EQ(user.Entries[0].Value, "C:\\VARDEL");  // macros of the value expanded
    EXPECT_TRUE(user.Entries[0].Browse);
    std::string value = "x";
    EXPECT_FALSE(w->AskInput("Name?", "", value, 8));
    EXPECT_EQ(value, "x");
    EXPECT_FALSE(user.Entries[1].Browse);
    EXPECT_EQ(user.Entries[1].EditLimit, 8);
    EXPECT_TRUE(w->AskInput("", "", value, 0));  // an empty prompt asks nothing
    EXPECT_EQ(user.Entries.size(), 2u);
}

TEST_F(MessageBoxes, EntryAgainstAMask) {
    // The mask ### wants three digits, so 12 brings up message 125 and a second dialog, and 123
    // ends the loop.
    user.EntryAnswers = {std::string("12"), std::string("123")};
    std::string value;
    EXPECT_TRUE(w->AskInputMask("Enter ~@", "the code", "###", value, 0));
    EXPECT_EQ(value, "123");
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Number, 125);
    EXPECT_EQ(user.Boxes[0].Text, "the code invalid.");
    EXPECT_EQ(user.Entries[1].Value, "12");  // asked again with the value as typed
    user.EntryAnswers = {std::string("1")};  // then Cancel
    EXPECT_FALSE(w->AskInputMask("Enter ~@", "the code", "###", value, 0));
}

TEST_F(MessageBoxes, DiskPrompts) {
    // Style 0 asks with a plain box, where an empty disk name reads as "next disk". Style 1 asks
    // for a directory, offers InstDir as the value and stores the answer back there.
    w->DiskPromptStyle = 0;
    user.BoxAnswers = {true};
    EXPECT_TRUE(w->PromptForDisk("", "GAME.ORV"));
    EXPECT_EQ(user.Boxes[0].Text, "Insert next disk with file GAME.ORV and press <Enter>");
    w->DiskPromptStyle = 1;
    w->InstDir = "A:\\";
    user.EntryAnswers = {std::string("B:\\")};
    EXPECT_TRUE(w->PromptForDisk("Disk 2", "GAME.ORV"));
    EXPECT_EQ(user.Entries[0].Prompt, "Insert Disk 2 and press <Enter>");
    EXPECT_EQ(user.Entries[0].Value, "A:\\");
    EXPECT_TRUE(user.Entries[0].Browse);
    EXPECT_EQ(w->InstDir, "B:\\");
}

TEST_F(MessageBoxes, Progress) {
    TStatusForm& s = w->Status;
    // Totals and finished components count in KB, the running part in bytes. 250 KB plus 100 KB of
    // 1000 KB is 35%, and 35% of the full width of 229 is 80.
    s.InitStatusBar(1000);
    s.AddStatusBarComp(250);
    s.AddStatusBarTemp(100 * 1024);
    EXPECT_EQ(user.ProgressLog.back(), "bar:35%,80");
    s.InitStatusBar(100);
    s.AddStatusBarComp(90);
    // Only 10 KB are left after 90 of 100, so the 20 KB are capped and the bar stops at 100%.
    s.AddStatusBarTemp(20 * 1024);
    EXPECT_EQ(s.Current, 10 * 1024);
    EXPECT_EQ(user.ProgressLog.back(), "bar:100%,229");
    // A total of zero must not lead to a division; the bar ends hidden with no percentage.
    s.InitStatusBar(0);
    s.FinishStatusBar();
    EXPECT_EQ(s.Total, 0);
    EXPECT_EQ(s.Done, 0);
    EXPECT_EQ(user.ProgressLog.back(), "bar:,0,hidden");
    s.AddStatusProc(w->MessageText(120), "VRD16.EXE");
    EXPECT_EQ(user.ProgressLog.back(), "proc:Copying VRD16.EXE");
    s.CancelButtonClick();
    EXPECT_TRUE(s.Cancelled);
    // Cancelled stays set until the next InitStatusBar, so a new run does not inherit an old
    // Cancel.
    s.InitStatusBar(5);
    EXPECT_FALSE(s.Cancelled);
}

}  // namespace
