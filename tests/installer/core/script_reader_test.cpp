/*
 * Feeds settings scripts to the installer's main window object and checks the state and message
 * boxes that result. Start stores a text as A:\INSTAL16.SET and reads it through FormCreate; tests
 * that need a single step take a bare Window and call SetSystemVars or ProcessSetLine themselves.
 * The fake user and machine belong to the fixture, so boxes add up over all windows made in one
 * test, and arguments or extra files have to be in place before the window reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "installer/core/scramble.h"
#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

class ScriptReader : public InstallerTest {};

TEST_F(ScriptReader, ScriptNameFromTheInstallersOwnName) {
    TMainWindow1& w = Window();
    w.SetSystemVars();
    EXPECT_EQ(w.InstDir, "A:\\");
    EXPECT_EQ(w.Name, "INSTAL16");
    EXPECT_EQ(w.InstallerExt, ".EXE");
    EXPECT_EQ(w.ScriptName, "A:\\INSTAL16.SET");
    EXPECT_FALSE(w.Relocated);
    EXPECT_EQ(w.CurrDir, "C:\\");
}

TEST_F(ScriptReader, ScriptNameBesideAnInstallerInADottedDirectory) {
    system.ProgramFileName = "C:\\MY.DIR\\INSTAL16.EXE";
    TMainWindow1& w = Window();
    w.SetSystemVars();
    EXPECT_EQ(w.ScriptName, "C:\\MY.DIR\\INSTAL16.SET");
    // A host path with forward slashes must split the same way. The dot in .local belongs to a
    // directory and may not be taken for the start of the extension.
    system.ProgramFileName = "/home/u/.local/bin/INSTAL16";
    TMainWindow1& w2 = Window();
    w2.SetSystemVars();
    EXPECT_EQ(w2.InstDir, "/home/u/.local/bin/");
    EXPECT_EQ(w2.ScriptName, "/home/u/.local/bin/INSTAL16.SET");
    EXPECT_EQ(MakeAbsolute(w2.InstDir, "UNINSTAL.LOG"), "/home/u/.local/bin/UNINSTAL.LOG");
}

TEST_F(ScriptReader, ScriptNameFromTheArgument) {
    struct Case {
        const char* arg;
        const char* script;   // made absolute against ~INST
        const char* instDir;
        bool relocated;
    };
    // A name without an extension gets .SET, and one without a directory stays beside the
    // installer. A directory in the argument becomes InstDir; Relocated is set only if it differs
    // from the installer's own, ignoring case.
    const Case cases[] = {
        {"B:\\X", "B:\\X.SET", "B:\\", true},
        {"a:\\OTHER", "A:\\OTHER.SET", "A:\\", false},  // same directory, other case
        {"PROD.SET", "A:\\PROD.SET", "A:\\", false},
        {"C:\\SRC\\SETUP.INF", "C:\\SRC\\SETUP.INF", "C:\\SRC\\", true},
    };
    for (const Case& c : cases) {
        system.Args = {c.arg};
        TMainWindow1& w = Window();
        w.SetSystemVars();
        EXPECT_EQ(MakeAbsolute(w.InstDir, w.ScriptName), c.script) << c.arg;
        EXPECT_EQ(w.InstDir, c.instDir) << c.arg;
        EXPECT_EQ(w.Relocated, c.relocated) << c.arg;
    }
}

TEST_F(ScriptReader, MissingScriptKeepsTheDefaults) {
    TMainWindow1& w = Window();
    w.FormCreate();
    // A missing script is no error: no box appears and the built-in captions, messages and numbers
    // stay in force.
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w.Caption, "Setup");
    EXPECT_EQ(w.HeaderText, "");
    EXPECT_EQ(w.Delimit, ",");
    EXPECT_EQ(w.LogName, "UNINSTAL.LOG");
    EXPECT_EQ(w.BackColour1, 0x00FFFF00);
    EXPECT_EQ(w.BackColour2, 0x0000FF00);
    EXPECT_EQ(w.WindowNumbers, (std::array<int32_t, 10>{1, 4, 0, 0, 50, 50, 640, 480, 0, 0}));
    EXPECT_EQ(w.MessageText(131), "Installation completed.");
    EXPECT_EQ(w.Buttons[1].Caption, "&Install");
    EXPECT_FALSE(w.UninstallMode);
    EXPECT_FALSE(w.OptionsEnabled());
}

TEST_F(ScriptReader, LogBesideTheInstallerMeansUninstallMode) {
    // Written before Start, because FormCreate looks for the log while it runs. MainDir then
    // becomes the installer's directory A:\, not the directory named in the log.
    WriteDosFile("A:\\UNINSTAL.LOG", "DIR C:\\X\r\n");
    TMainWindow1& w = Start("TITLE Game\r\n");
    EXPECT_TRUE(w.UninstallMode);
    EXPECT_TRUE(w.Installed);
    EXPECT_EQ(w.MainDir, "A:\\");
}

// Each line read alone into a fresh object: valid, or message 102.
TEST_F(ScriptReader, LineValidity) {
    struct Case {
        const char* line;
        bool valid;
    };
    // Number limits are tested on both sides: ASK takes 0 and 19 but not -1 or 20, STRING takes
    // 100 and 146 but not 99 or 147, and BUTTON takes 10 but not 0 or 11. Some keywords may stand
    // alone and others need text. A tab does not end a keyword, so "TITLE\tGame" is invalid.
    const Case cases[] = {
        {"TITLE Game", true},     {"title Game", true},      {"Title Game", true},
        {"  TITLE Game", true},   {"", true},                {"REM anything", true},
        {"REM", true},            {"TITLE", false},          {"BOGUS x", false},
        {"IF", false},            {"IF 1", true},            {"ELSE", false},
        {"ENDIF", false},         {"ASK 20, Q?", false},     {"ASK -1, Q?", false},
        {"ASK 19, Q?", true},     {"ASK 0, Q?", true},       {"STRING 99, x", false},
        {"STRING 146, x", true},  {"STRING 100, x", true},   {"STRING 147, x", false},
        {"BUTTON 0, X", false},   {"BUTTON 10, X", true},    {"BUTTON 11, X", false},
        {"INPUT 20, 5", false},   {"INPUT 19, 5", true},     {"INSTALL", false},
        {"INSTALL *.*", true},    {"INSTMSG", true},         {"DEL", false},
        {"PATH", true},           {"AUTO", true},            {"CONF", true},
        {"DELIMIT", false},       {"DELIMIT ;", true},       {"ISECT", false},
        {"INI", false},           {"GROUP", false},          {"ITEM", false},
        {"FONT", false},          {"REMOVE", false},         {"REG", false},
        {"HEADFONT", false},      {"HEADFONT 20", true},     {"MSG", true},
        {"CHECKSPACE", true},     {"\x15", true},            {"TITLE\tGame", false},
    };
    for (const Case& c : cases) {
        // A new object for each line keeps an earlier IF from leaving a block open, which would
        // make the lone ELSE and ENDIF valid.
        TMainWindow1& w = Window();
        int32_t level = 0;
        EXPECT_EQ(w.ProcessSetLine(c.line, level), c.valid) << "'" << c.line << "'";
    }
}

TEST_F(ScriptReader, InvalidLinesAreReportedAndReadingGoesOn) {
    TMainWindow1& w = Start("BOGUS 1\r\nTITLE Game\r\nASK 20, Q?\r\nHEADER Head\r\n");
    ASSERT_EQ(user.Boxes.size(), 2u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Error);
    EXPECT_EQ(user.Boxes[0].Number, 102);
    EXPECT_EQ(user.Boxes[0].Text, "Invalid settings line \"BOGUS 1\"");
    EXPECT_EQ(user.Boxes[1].Text, "Invalid settings line \"ASK 20, Q?\"");
    EXPECT_EQ(w.Caption, "Game");
    EXPECT_EQ(w.HeaderText, "Head");
    // The refused ASK 20 must not end up in another question's slot.
    EXPECT_FALSE(w.Ask[0]);
}

TEST_F(ScriptReader, BlocksAndTheirConditions) {
    TMainWindow1& w = Start(
        "IF 0\r\n"
        "TITLE Skipped\r\n"
        "INSTALL A.EXE\r\n"
        "BOGUS in a false block\r\n"
        "STRING 99, still checked\r\n"
        "ELSE\r\n"
        "INSTALL B.EXE\r\n"
        "TITLE Taken\r\n"
        "ENDIF\r\n"
        "INSTALL C.EXE\r\n");
    // The two boxes are for BOGUS and STRING 99: lines in a false block are still checked, they
    // just have no effect.
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{102, 102}));
    EXPECT_EQ(w.Caption, "Taken");
    // INSTALL lines are kept from both branches, each with its condition as text, to be evaluated
    // later. TITLE acts at once, so it is obeyed only in the branch that holds.
    ASSERT_EQ(w.InstallList.size(), 3u);
    EXPECT_EQ(w.InstallList[0].Condition, "0");
    EXPECT_EQ(w.InstallList[1].Condition, "ELSE 0");
    EXPECT_EQ(w.InstallList[2].Condition, "");
    EXPECT_FALSE(w.Evaluate(w.InstallList[0].Condition));
    EXPECT_TRUE(w.Evaluate(w.InstallList[1].Condition));
    EXPECT_TRUE(w.ConditionValue);
    EXPECT_FALSE(w.BlockOpen);
}

TEST_F(ScriptReader, NestedIfIsInvalidAndElseBelongsToTheOuterBlock) {
    TMainWindow1& w = Start(
        "IF 1\r\n"
        "IF 0\r\n"
        "TITLE Inner\r\n"
        "ELSE\r\n"
        "TITLE Outer else\r\n"
        "ENDIF\r\n"
        "ENDIF\r\n"
        "ELSE x\r\n");
    // The inner IF, the second ENDIF (no block open) and ELSE with text are invalid.
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{102, 102, 102}));
    EXPECT_EQ(user.Boxes[0].Text, "Invalid settings line \"IF 0\"");
    EXPECT_EQ(user.Boxes[1].Text, "Invalid settings line \"ENDIF\"");
    // The refused IF 0 changes nothing, so TITLE Inner still runs under IF 1. ELSE then turns the
    // outer block false, which skips the second title, and the first ENDIF closes it.
    EXPECT_EQ(w.Caption, "Inner");
}

TEST_F(ScriptReader, ConditionIsTheFirstField) {
    // The comma is the default delimiter, so the condition ends before it and the 10 is dropped;
    // the fake machine reports version 3.10.
    TMainWindow1& w = Start("IF ~WINVER >= 3,10\r\nTITLE Cut\r\nENDIF\r\n");
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w.Caption, "Cut");  // "3.10 >= 3" holds
}

TEST_F(ScriptReader, AnEmptyIfConditionStillOpensABlock) {
    TMainWindow1& w = Start("IF ,x\r\nIF 1\r\nENDIF\r\nENDIF\r\n");
    // With the block opened by the first line, IF 1 is a nested IF and invalid. The first ENDIF
    // closes the block and the second finds none open, which makes two boxes.
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{102, 102}));
    EXPECT_FALSE(w.BlockOpen);
}

TEST_F(ScriptReader, LineEndingsAndLongLines) {
    std::string longTitle(300, 'x');
    // CR, LF and CR LF each end a line, and the empty lines from doubled endings are ignored.
    TMainWindow1& w = Start("TITLE A\rHEADER B\nMSG C\r\n\r\nFOOTER D\r\rTITLE " + longTitle);
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w.HeaderText, "B");
    EXPECT_EQ(w.FooterText, "D");
    // A line is cut at 255 characters. "TITLE " takes 6 of them, which leaves 249 of the 300
    // letters.
    EXPECT_EQ(w.Caption, std::string(255 - 6, 'x'));
}

TEST_F(ScriptReader, CallReadsAnotherScriptAtThatPoint) {
    WriteDosFile("A:\\PART.SET", "HEADER From part\r\nINSTALL P.EXE\r\n");
    TMainWindow1& w = Start("IF 1\r\nCALL PART.SET\r\nENDIF\r\nCALL MISSING.SET\r\nINSTALL Q.EXE\r\n");
    // The call to MISSING.SET raises no box, and the line after it is still read.
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w.HeaderText, "From part");
    ASSERT_EQ(w.InstallList.size(), 2u);
    EXPECT_EQ(w.InstallList[0].Condition, "1");  // the called script shares the block
    EXPECT_EQ(w.InstallList[1].Source, "Q.EXE");
}

TEST_F(ScriptReader, SelfCallEndsWithAMessage) {
    TMainWindow1& w = Start("INSTALL X.EXE\r\nCALL INSTAL16.SET\r\n");
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Error);
    EXPECT_NE(user.Boxes[0].Text.find("A:\\INSTAL16.SET"), std::string::npos);
    // Each nested reading adds one item before it calls itself, so the item count equals the
    // number of levels reached. The call beyond the limit is refused with the single box.
    EXPECT_EQ(int(w.InstallList.size()), kMaxCallDepth);
    EXPECT_EQ(w.CallDepth, 0);
}

TEST_F(ScriptReader, ScriptsThatFanOutStopAtTheLineBoundWithOneMessage) {
    // Two CALLs of itself would read 2^16 files; three CALLs would run for hours.
    WriteDosFile("A:\\LOOP.SET", "INSTALL L.EXE\r\nBOGUS line\r\nCALL LOOP.SET\r\nCALL LOOP.SET\r\nCALL LOOP.SET\r\n");
    TMainWindow1& w = Start("CALL LOOP.SET\r\nTITLE Never read\r\n");
    std::vector<std::string> texts;
    for (const TBoxRecord& b : user.Boxes) texts.push_back(b.Text);
    auto count = [&](const std::string& piece) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.find(piece) != std::string::npos; });
    };
    // The three extra boxes are one for the depth limit, however many calls hit it, one for the
    // line limit and a closing summary of the bad lines not shown.
    ASSERT_EQ(texts.size(), size_t(kMaxReportedLines + 3)) << ::testing::PrintToString(texts);
    EXPECT_EQ(count("BOGUS line"), kMaxReportedLines);
    EXPECT_EQ(count("called too deeply"), 1);
    EXPECT_EQ(count("The settings file A:\\LOOP.SET and the files it calls are too long: reading stopped after "
                    "10000 lines."),
              1);
    // 20 bad lines were shown and 1984 were not, 2004 in all. That matches the 2004 INSTALL items,
    // since each pass through LOOP.SET reads one of both before its first CALL.
    EXPECT_EQ(texts.back(), "1984 more invalid lines of settings file A:\\INSTAL16.SET were not shown.");
    EXPECT_EQ(w.InstallList.size(), 2004u);
    EXPECT_NE(w.Caption, "Never read");
    EXPECT_EQ(w.CallDepth, 0);
}

TEST_F(ScriptReader, ScrambledLinesAfterTheMarker) {
    std::string once = "TITLE Scrambled once";
    ASSERT_TRUE(ScrambleLine(once));
    std::string twice = "HEADER Scrambled twice";
    ASSERT_TRUE(ScrambleLine(twice));
    ASSERT_TRUE(ScrambleLine(twice));
    // Each marker line raises the level by one: the title after the first is unscrambled once, the
    // header after the second twice. The second marker is itself written unscrambled.
    TMainWindow1& w = Start("MSG plain\r\n\x15\r\n" + once + "\r\n\x15\r\n" + twice + "\r\n");
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w.FooterText, "plain");
    EXPECT_EQ(w.Caption, "Scrambled once");
    EXPECT_EQ(w.HeaderText, "Scrambled twice");
}

TEST_F(ScriptReader, ScrambleLevelBelongsToOneFile) {
    std::string scrambled = "HEADER After the call";
    ASSERT_TRUE(ScrambleLine(scrambled));
    WriteDosFile("A:\\PART.SET", "\x15\r\n");
    TMainWindow1& w = Start("\x15\r\n" + scrambled + "\r\n");
    EXPECT_EQ(w.HeaderText, "After the call");
    // A called file starts plain, and its marker does not reach the caller.
    std::string call = "CALL PART.SET";
    ASSERT_TRUE(ScrambleLine(call));
    std::string title = "TITLE Still once";
    ASSERT_TRUE(ScrambleLine(title));
    // The title after the call is scrambled once. If the marker in PART.SET raised the caller's
    // level too, it would be unscrambled twice and come out unreadable.
    TMainWindow1& w2 = Start("\x15\r\n" + call + "\r\n" + title + "\r\n");
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_EQ(w2.Caption, "Still once");
}

TEST_F(ScriptReader, InvalidScrambledLineIsShownAsRead) {
    std::string bad = "BOGUS";
    ASSERT_TRUE(ScrambleLine(bad));
    Start("\x15\r\n" + bad + "\r\n");
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Number, 102);
    // The box quotes the line as it stands in the file, so its plain text must not appear.
    EXPECT_EQ(user.Boxes[0].Text.find("BOGUS"), std::string::npos);
}

TEST_F(ScriptReader, AFileThatIsNoScriptGivesAFewBoxes) {
    std::string garbage;
    // The literal is split after \x7f because E is a hex digit and would otherwise be read as part
    // of the escape.
    for (int i = 0; i < 500; ++i) garbage += "\x7f" "ELF\x01\x02 line " + std::to_string(i) + "\n";
    TMainWindow1& w = Start(garbage + "TITLE Still read\r\n");
    ASSERT_EQ(int(user.Boxes.size()), kMaxReportedLines + 1);
    EXPECT_EQ(user.Boxes.back().Text, "480 more invalid lines of settings file A:\\INSTAL16.SET were not shown.");
    EXPECT_EQ(w.Caption, "Still read");
}

TEST_F(ScriptReader, RemoveScriptItem) {
    TRecordList<TScriptItem> list;
    AddScriptItem(list, "C:\\VARDEL", "");
    AddScriptItem(list, "C:\\OTHER", "!1");
    AddScriptItem(list, "c:\\vardel", "");
    // Surrounding blanks and tabs are trimmed and case is ignored, and one call removes every
    // match: both the first and the third item go. A second call finds nothing and returns false.
    EXPECT_TRUE(RemoveScriptItem(list, "  C:\\Vardel\t"));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Text, "C:\\OTHER");
    EXPECT_FALSE(RemoveScriptItem(list, "C:\\VARDEL"));
    FreeScriptItems(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(ScriptReader, ScrambleKeySetting) {
    // The INI file sits beside the installer and shares its name. Ten hex digits are read in
    // pairs, giving the five key bytes 1 to 5.
    WriteDosFile("A:\\INSTAL16.INI", "[Setup]\r\nScrambleKey=0102030405\r\n");
    TMainWindow1& w = Start("");
    EXPECT_EQ(w.DescrambleKey, (TScrambleKey{1, 2, 3, 4, 5}));
    WriteDosFile("A:\\INSTAL16.INI", "[Setup]\r\nScrambleKey=nonsense\r\n");
    TMainWindow1& w2 = Start("");
    EXPECT_EQ(w2.DescrambleKey, kDefaultScrambleKey);
    // A value that cannot be read falls back to the default key with one error box. As boxes add
    // up over both starts, this also shows that the valid key raised none.
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Kind, TBoxKind::Error);
}

}  // namespace
