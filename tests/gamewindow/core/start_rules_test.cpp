/*
 * Checks what is decided while the program starts, runs and closes: command switches, the choice
 * of settings file, the stored window keys, the time limit, the question on closing, the caption
 * and the screen saver's event filter. The run mode read from the command line is the common
 * thread, as it selects which keys are read, whether they are saved, and how caption and closing
 * behave. Most rules are plain functions; FinishLimit and ScreenSaverFilter keep state, so their
 * calls depend on order. Tests that touch files work in temporary directories.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../platform/temp_drives.h"
#include "gamewindow/core/command_switches.h"
#include "gamewindow/core/settings_file_choice.h"
#include "gamewindow/core/window_rules.h"
#include "platform/profile.h"

using namespace gamewindow;
namespace fs = std::filesystem;

namespace {

// A switch starts with / or -, in either case, and a single s or c also works without the mark.
// Other single letters are dropped and do not count as files, as is an unknown switch such as -x.
// A longer argument that starts with a slash is still a game file when it is a path.
TEST(CommandLine, SwitchTable) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    TRunMode mode;
    // /s sets both flags and /c only the first. They are not cleared again: "/s" followed by "/c"
    // ends in set-up mode with the filter still on.
    bool saverSettings, saverFilter;
    // Empty means that the switch was not given. A switch without a usable number is different: it
    // gives the default, 36 for the square size or 60 for the minutes.
    std::optional<int> square, minutes;
    int startPly;
    std::vector<std::string> files;
  } cases[] = {
      {"nothing", {}, rmNormal, false, false, {}, {}, 0, {}},
      {"/s", {"/s"}, rmScreenSaver, true, true, {}, {}, 0, {}},
      {"lone s", {"s"}, rmScreenSaver, true, true, {}, {}, 0, {}},
      {"-S", {"-S"}, rmScreenSaver, true, true, {}, {}, 0, {}},
      {"lone c", {"C"}, rmSaverSetup, true, false, {}, {}, 0, {}},
      {"/c", {"/c"}, rmSaverSetup, true, false, {}, {}, 0, {}},
      {"lone a and p", {"a", "P"}, rmNormal, false, false, {}, {}, 0, {}},
      {"square size", {"/B40"}, rmNormal, false, false, 40, {}, 0, {}},
      {"square size default", {"-b"}, rmNormal, false, false, 36, {}, 0, {}},
      {"square size not a number", {"-Bx"}, rmNormal, false, false, 36, {}, 0, {}},
      {"run time", {"-T5"}, rmNormal, false, false, {}, 5, 0, {}},
      {"run time default", {"/t"}, rmNormal, false, false, {}, 60, 0, {}},
      {"variation", {"/V12", "/B28"}, rmVariation, false, false, 28, {}, 12, {}},
      {"variation at the start", {"-V0"}, rmVariation, false, false, {}, {}, 0, {}},
      {"a Linux path is a game file", {"/home/u/games.pgn"}, rmNormal, false, false, {}, {}, 0,
       {"/home/u/games.pgn"}},
      {"a DOS path and a switch", {"C:\\GAMES\\X.PGN", "/T5"}, rmNormal, false, false, {}, 5, 0,
       {"C:\\GAMES\\X.PGN"}},
      {"files in order", {"b.vrd", "-x", "a.pgn"}, rmNormal, false, false, {}, {}, 0, {"b.vrd", "a.pgn"}},
      {"the last run mode wins", {"/s", "/c"}, rmSaverSetup, true, true, {}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    const TStartOptions o = ReadCommandLine(c.args);
    EXPECT_EQ(o.RunMode, c.mode) << c.what;
    EXPECT_EQ(o.LoadScreenSaverSettings, c.saverSettings) << c.what;
    EXPECT_EQ(o.ScreenSaverFilter, c.saverFilter) << c.what;
    EXPECT_EQ(o.SquareSize, c.square) << c.what;
    EXPECT_EQ(o.FinishMinutes, c.minutes) << c.what;
    EXPECT_EQ(o.StartPly, c.startPly) << c.what;
    EXPECT_EQ(o.GameFiles, c.files) << c.what;
  }
}

// The whole text has to be a number that fits an int, otherwise the fallback 7 is returned: "12a"
// is not read as 12, and 99999999999 is too large. A negative number does pass, which is why the
// size needs its own clamp.
TEST(CommandLine, NumbersAndClamps) {
  EXPECT_EQ(SwitchNumber("", 7), 7);
  EXPECT_EQ(SwitchNumber("-3", 7), -3);
  EXPECT_EQ(SwitchNumber("12a", 7), 7);
  EXPECT_EQ(SwitchNumber("99999999999", 7), 7);
  EXPECT_EQ(ClampSquareSize(0), kMinSquareSize);
  EXPECT_EQ(ClampSquareSize(-40), kMinSquareSize);
  EXPECT_EQ(ClampSquareSize(40), 40);
  EXPECT_EQ(ClampSquareSize(100000), kMaxSquareSize);
}

// Provides a program directory and an association directory, both empty at the start of each test.
// The paths end in a slash because the tests append file names directly.
class SettingsFileSearch : public TempDrives {
protected:
  void SetUp() override {
    // Must come first: the paths below are built on the temporary root.
    TempDrives::SetUp();
    program_ = tempRoot() + "/prog/";
    assoc_ = tempRoot() + "/assoc/";
    fs::create_directories(program_);
    fs::create_directories(assoc_);
  }
  std::string program_, assoc_;
};

// All three candidates exist, so the result shows the order of precedence. The next tests take
// away one candidate at a time.
TEST_F(SettingsFileSearch, DefaultIniInTheProgramDirectoryFirst) {
  writeFile(program_ + "Default.ini", "");
  writeFile(assoc_ + "Default.ini", "");
  writeFile(program_ + "VRD16.ini", "");
  EXPECT_EQ(ChooseSettingsFile({program_, assoc_}, program_ + "VRD16"), program_ + "Default.ini");
}

TEST_F(SettingsFileSearch, ThenTheAssociationDirectory) {
  writeFile(assoc_ + "Default.ini", "");
  writeFile(program_ + "VRD16.ini", "");
  EXPECT_EQ(ChooseSettingsFile({program_, assoc_}, program_ + "VRD16"), assoc_ + "Default.ini");
}

// The second argument is the program's path without extension; ".ini" is appended to it.
TEST_F(SettingsFileSearch, ThenTheProgramsOwnName) {
  writeFile(program_ + "VRD16.ini", "");
  EXPECT_EQ(ChooseSettingsFile({program_, assoc_}, program_ + "VRD16"), program_ + "VRD16.ini");
}

// With no candidate present the path is only returned. The search itself creates nothing.
TEST_F(SettingsFileSearch, ElseDefaultIniInTheProgramDirectoryToBeCreated) {
  EXPECT_EQ(ChooseSettingsFile({program_, assoc_}, program_ + "VRD16"), program_ + "Default.ini");
  EXPECT_FALSE(fs::exists(program_ + "Default.ini"));
}

using WindowKeys = SettingsFileSearch;

// The file starts with RunTime 10 while the structure holds 99. Reading back 10 shows that writing
// leaves this key as the user set it, and that the other keys are written beside it.
TEST_F(WindowKeys, WrittenAtExitAndReadBackByRunMode) {
  const std::string file = program_ + "Default.ini";
  writeFile(file, "[Window]\r\nRunTime=10\r\n");
  TWindowKeys k;
  k.Left = 120;
  k.Top = 45;
  k.State = 2;
  k.Directory = "C:\\GAMES";
  k.GameExt = ".PGN";
  k.RunTime = 99; // never written
  WriteWindowKeys(k, file);
  EXPECT_EQ(platform::GetPrivateProfileString("Window", "RunTime", "", file), "10");

  const TWindowKeys normal = ReadWindowKeys(rmNormal, file);
  EXPECT_EQ(normal.Left, 120);
  EXPECT_EQ(normal.Top, 45);
  EXPECT_EQ(normal.State, 2);
  EXPECT_EQ(normal.Directory, "C:\\GAMES");
  EXPECT_EQ(normal.GameExt, ".PGN");
  EXPECT_EQ(normal.RunTime, 10);

  // A variation window opens 32 pixels right of and below the stored position, 120 + 32 = 152 and
  // 45 + 32 = 77, and in state 0 whatever state was stored.
  const TWindowKeys variation = ReadWindowKeys(rmVariation, file);
  EXPECT_EQ(variation.Left, 152);
  EXPECT_EQ(variation.Top, 77);
  EXPECT_EQ(variation.State, 0);

  // Both saver modes ignore the stored position and state but still read the directory, the
  // extension and the run time.
  for (TRunMode mode : {rmScreenSaver, rmSaverSetup}) {
    const TWindowKeys saver = ReadWindowKeys(mode, file);
    EXPECT_EQ(saver.Left, 0);
    EXPECT_EQ(saver.Top, 0);
    EXPECT_EQ(saver.State, 0);
    EXPECT_EQ(saver.Directory, "C:\\GAMES");
    EXPECT_EQ(saver.GameExt, ".PGN");
    EXPECT_EQ(saver.RunTime, 10);
  }
  EXPECT_TRUE(SavesAtExit(rmNormal));
  EXPECT_FALSE(SavesAtExit(rmVariation));
  EXPECT_FALSE(SavesAtExit(rmScreenSaver));
  EXPECT_TRUE(SavesAtExit(rmSaverSetup));
}

// No file is not an error: numbers come back as 0 and texts as empty.
TEST_F(WindowKeys, MissingFileGivesTheDefaults) {
  const TWindowKeys k = ReadWindowKeys(rmNormal, program_ + "none.ini");
  EXPECT_EQ(k.Left, 0);
  EXPECT_EQ(k.State, 0);
  EXPECT_EQ(k.Directory, "");
  EXPECT_EQ(k.RunTime, 0);
}

// Set at 1000, the limit of five minutes ends at 301000. The fourth tick, at 241005, has 59995 ms
// left, less than a minute, so it warns. The fifth, at 301005, ends the run, and after that the
// limit is inactive and further ticks do nothing.
TEST(FinishLimit, WarningAtTheFirstTickInTheLastMinuteAndTheEndOneTickLater) {
  FinishLimit limit;
  std::int64_t now = 1000;
  ASSERT_TRUE(limit.Set(5, now));
  std::vector<FinishLimit::TAction> actions;
  for (int minute = 1; minute <= 6; ++minute) actions.push_back(limit.Tick(now + minute * 60000 + 5));
  // Ticks at 1..3 minutes pass; the fourth is within the last minute (limit 5 min).
  EXPECT_EQ(actions, (std::vector<FinishLimit::TAction>{FinishLimit::faNone, FinishLimit::faNone,
                                                         FinishLimit::faNone, FinishLimit::faWarn,
                                                         FinishLimit::faEnd, FinishLimit::faNone}));
  EXPECT_FALSE(limit.Active());
}

// Set returns whether it put a limit in force, so false for 0 does not mean that none is active.
TEST(FinishLimit, ZeroLeavesALimitInForceAndALaterOneReplacesIt) {
  FinishLimit limit;
  EXPECT_FALSE(limit.Set(0, 0));
  EXPECT_FALSE(limit.Active());
  EXPECT_EQ(limit.Tick(10'000'000), FinishLimit::faNone);
  ASSERT_TRUE(limit.Set(5, 0));
  EXPECT_FALSE(limit.Set(0, 0)); // the file's RunTime 0 keeps the switch's limit
  EXPECT_TRUE(limit.Active());
  EXPECT_EQ(limit.FinishMs(), 5 * 60000);
  EXPECT_TRUE(limit.Set(10, 0)); // the file's RunTime 10 overrides /T5
  EXPECT_EQ(limit.FinishMs(), 10 * 60000);
  // At eight minutes the first limit of five would have run out; with ten, two minutes remain and
  // there is no warning yet.
  EXPECT_EQ(limit.Tick(8 * 60000), FinishLimit::faNone);
}

// Each row that does not ask differs from the first in one condition, so a failure points at the
// rule concerned. Equal first and last plies mean that there are no moves, even when both are 3.
TEST(CloseQuestion, OnlyForAModifiedRunningGameWithMoves) {
  struct Case {
    const char* what;
    TGameState state;
    TRunMode mode;
    bool over;
    int first, last;
    bool modified, asks;
  } cases[] = {
      {"playing, modified, with moves", gsPlaying, rmNormal, false, 0, 4, true, true},
      {"not modified", gsPlaying, rmNormal, false, 0, 4, false, false},
      {"stopped", gsStopped, rmNormal, false, 0, 4, true, false},
      {"game over", gsPlaying, rmNormal, true, 0, 4, true, false},
      {"no moves", gsPlaying, rmNormal, false, 3, 3, true, false},
      {"screen saver", gsPlaying, rmScreenSaver, false, 0, 4, true, false},
      {"variation window", gsPlaying, rmVariation, false, 0, 4, true, true},
      {"analysing", gsAnalyse, rmNormal, false, 0, 4, true, true},
      {"set-up", gsSetup, rmNormal, false, 0, 1, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CloseNeedsQuestion(c.state, c.mode, c.over, c.first, c.last, c.modified), c.asks) << c.what;
}

// The input holds the run mode, the word for a variation, the file name, whether the status bar is
// shown, the status text and the modified flag. A variation uses its word in place of the file
// name. The status joins the caption only when the bar is hidden and the text is not empty, and
// the star for a modified game comes last.
TEST(Caption, Table) {
  struct Case {
    const char* what;
    TCaptionInput in;
    const char* expected;
  } cases[] = {
      {"untitled", {rmNormal, "Variation", "", true, "", false}, "Vardel Prame 16"},
      {"named", {rmNormal, "Variation", "game.pgn", true, "", false}, "Vardel Prame 16 - game.pgn"},
      {"named, modified", {rmNormal, "Variation", "game.pgn", true, "", true}, "Vardel Prame 16 - game.pgn *"},
      {"variation", {rmVariation, "Variation", "game.pgn", true, "", true}, "Vardel Prame 16 - Variation *"},
      {"status hidden", {rmNormal, "", "g.vrd", false, "Check!", false}, "Vardel Prame 16 - g.vrd - Check!"},
      {"status shown", {rmNormal, "", "g.vrd", true, "Check!", false}, "Vardel Prame 16 - g.vrd"},
      {"status hidden, empty", {rmNormal, "", "", false, "", true}, "Vardel Prame 16 *"},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildFormCaption(c.in), c.expected) << c.what;
  EXPECT_STREQ(VersionText(), "3.5.0.9");
}

// Without Start, the first mouse move only sets the reference position. A repeated move to the
// same place passes, the events in between leave the reference alone, and a difference of one
// pixel then closes. A request to start the screen saver is reported as handled and not passed on.
TEST(ScreenSaverFilter, FirstMoveNeverClosesASecondElsewhereDoes) {
  ScreenSaverFilter f;
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, 0x00100020), ScreenSaverFilter::vPass);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, 0x00100020), ScreenSaverFilter::vPass);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evOther), ScreenSaverFilter::vPass);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evScreenSave), ScreenSaverFilter::vHandled);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, 0x00100021), ScreenSaverFilter::vClose);
}

// Started from where the pointer stands, the user's first move already counts.
TEST(ScreenSaverFilter, StartedAtThePointerTheFirstMoveCloses) {
  ScreenSaverFilter f;
  f.Start(PackMousePosition(300, 200));
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, PackMousePosition(300, 200)), ScreenSaverFilter::vPass);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, PackMousePosition(301, 200)), ScreenSaverFilter::vClose);
  // Negative coordinates occur on desktops with several screens. Each coordinate has to be cut to
  // 16 bits, with x in the low half: an uncut -5 would fill the upper half with ones and hide the
  // change of y from 4000 to 3999.
  f.Start(PackMousePosition(-5, 4000));
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, PackMousePosition(-5, 4000)), ScreenSaverFilter::vPass);
  EXPECT_EQ(f.OnEvent(ScreenSaverFilter::evMouseMove, PackMousePosition(-5, 3999)), ScreenSaverFilter::vClose);
  EXPECT_EQ(PackMousePosition(0x20, 0x10), 0x00100020);
}

// Unlike mouse moves, these close at the first event, without any reference position. A new filter
// for each event keeps the two cases apart.
TEST(ScreenSaverFilter, KeysAndButtonsClose) {
  for (auto e : {ScreenSaverFilter::evKeyDown, ScreenSaverFilter::evMouseButton}) {
    ScreenSaverFilter f;
    EXPECT_EQ(f.OnEvent(e), ScreenSaverFilter::vClose);
  }
}

} // namespace
