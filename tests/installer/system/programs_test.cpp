/*
 * Checks how a command line of the installer turns into a program start or a built-in DOS command,
 * and what those commands do to the drives. ResolveProgramLine and FindProgram get their search as
 * a function, so their tests pass in lambdas with fixed answers and touch no files. The tests on
 * ProgramsOnDrives run against real files: they act through DOS paths and check the outcome
 * through the host folders Root() and C(). Commands that point outside the drives must fail and
 * leave the file there in place.
 */
#include <gtest/gtest.h>

#include "drives_fixture.h"
#include "installer/system/dos_commands.h"
#include "installer/system/program_search.h"
#include "platform/profile.h"

namespace installer::system {
namespace {

namespace fs = std::filesystem;
using Kind = ProgramLineCommand::Kind;

TEST(ResolveProgramLine, ResolutionTable) {
  // What FullSearch finds on the machine of this table.
  auto search = [](const std::string& word) -> std::string {
    if (word == "README.TXT") return "NOTEPAD.EXE README.TXT";
    if (word == "SETUP.EXE") return "C:\\APP\\SETUP.EXE";
    return {};
  };
  // Only the blanks after the first word shrink to one: "SETUP.EXE  /Q  X" keeps both blanks
  // before X. A DOS command gets the command interpreter in front, unless the line already names
  // it. COMMAND.COM without a command counts as not found, and the text for that case keeps the
  // blank after the word even when nothing follows.
  const struct {
    const char* line;
    // Chooses the interpreter put in front of a DOS command: COMMAND.PIF if true, COMMAND.COM if
    // not.
    bool pif;
    Kind kind;
    const char* command;
    const char* text;  // the interpreter's command or the error's text
  } cases[] = {
      {"README.TXT", false, Kind::kProgram, "NOTEPAD.EXE README.TXT", ""},
      {"README.TXT /P", false, Kind::kProgram, "NOTEPAD.EXE README.TXT /P", ""},
      {"SETUP.EXE  /Q  X", false, Kind::kProgram, "C:\\APP\\SETUP.EXE /Q  X", ""},
      {"DEL C:\\APP\\X.TMP", false, Kind::kDosCommand, "COMMAND.COM /C DEL C:\\APP\\X.TMP",
       "DEL C:\\APP\\X.TMP"},
      {"DEL C:\\APP\\X.TMP", true, Kind::kDosCommand, "COMMAND.PIF /C DEL C:\\APP\\X.TMP",
       "DEL C:\\APP\\X.TMP"},
      {"ECHO", false, Kind::kDosCommand, "COMMAND.COM /C ECHO", "ECHO"},
      {"command.com /c DEL C:\\X.TMP", false, Kind::kDosCommand, "command.com /c DEL C:\\X.TMP",
       "DEL C:\\X.TMP"},
      {"COMMAND.COM", false, Kind::kNotFound, "", "COMMAND.COM "},
      {"X.EXE /S", false, Kind::kNotFound, "", "X.EXE /S"},
      {"X.EXE", false, Kind::kNotFound, "", "X.EXE "},
      {"", false, Kind::kNothing, "", ""},
  };
  for (const auto& c : cases) {
    const auto r = ResolveProgramLine(c.line, search, [&] { return c.pif; });
    EXPECT_EQ(r.kind, c.kind) << c.line;
    EXPECT_EQ(r.commandLine, c.command) << c.line;
    // One column serves two fields. For programs and the empty line it also checks that
    // `dosCommand` stays empty.
    EXPECT_EQ(c.kind == Kind::kNotFound ? r.notFoundText : r.dosCommand, c.text) << c.line;
  }
}

TEST(FindProgram, DocumentGetsItsProgramInFront) {
  auto find = [](const std::string& file, const std::string&) -> std::string {
    if (file == "A.TXT") return "NOTEPAD.EXE";
    // An answer that differs from the file only in case means the file is itself the program, so
    // its name is not added a second time.
    if (file == "P.EXE") return "p.exe";
    return {};
  };
  EXPECT_EQ(FindProgram("A.TXT", find), "NOTEPAD.EXE A.TXT");
  EXPECT_EQ(FindProgram("P.EXE", find), "p.exe");
  EXPECT_EQ(FindProgram("Q.EXE", find), "");
}

class ProgramsOnDrives : public testing::DrivesTest {};

TEST_F(ProgramsOnDrives, FindExecutableUsesTheAssociations) {
  Write(C() / "APP" / "README.TXT", "read me");
  Write(C() / "APP" / "SETUP.EXE", "MZ");
  Write(C() / "APP" / "DATA.XYZ", "?");
  // The "^" holds the place of the document's name; the search returns only the program before it.
  // The lower-case key also has to match the extension .TXT.
  ASSERT_TRUE(platform::WriteProfileString("Extensions", "txt", "NOTEPAD.EXE ^.TXT"));
  EXPECT_EQ(FindExecutableOnDrives("C:\\APP\\README.TXT", ""), "NOTEPAD.EXE");
  // The second argument is the directory in which a bare name is looked up.
  EXPECT_EQ(FindExecutableOnDrives("README.TXT", "C:\\APP"), "NOTEPAD.EXE");
  EXPECT_EQ(FindExecutableOnDrives("C:\\APP\\SETUP.EXE", ""), "C:\\APP\\SETUP.EXE");
  // A file without an association gives an empty result, and so does a missing file whose
  // extension has one.
  EXPECT_EQ(FindExecutableOnDrives("C:\\APP\\DATA.XYZ", ""), "");
  EXPECT_EQ(FindExecutableOnDrives("C:\\APP\\MISSING.TXT", ""), "");
  EXPECT_EQ(FindExecutableOnDrives("C:\\APP\\X.EXE", ""), "");
}

TEST_F(ProgramsOnDrives, BuiltInCommandsWorkOnTheDrives) {
  Write(C() / "APP" / "A.TMP", "a");
  Write(C() / "APP" / "B.TMP", "b");
  Write(C() / "APP" / "KEEP.DAT", "k");
  EXPECT_EQ(RunDosCommand("DEL C:\\APP\\*.TMP"), DosCommandResult::kDone);
  EXPECT_FALSE(fs::exists(C() / "APP" / "A.TMP"));
  EXPECT_FALSE(fs::exists(C() / "APP" / "B.TMP"));
  EXPECT_TRUE(fs::exists(C() / "APP" / "KEEP.DAT"));
  // Deleting a file that is not there counts as done, and commands and paths work in lower case.
  EXPECT_EQ(RunDosCommand("del c:\\app\\none.tmp"), DosCommandResult::kDone);

  EXPECT_EQ(RunDosCommand("MD C:\\NEW"), DosCommandResult::kDone);
  EXPECT_TRUE(fs::is_directory(C() / "NEW"));
  // A directory as target keeps the file's name; the next COPY names the new file itself.
  EXPECT_EQ(RunDosCommand("COPY C:\\APP\\KEEP.DAT C:\\NEW"), DosCommandResult::kDone);
  EXPECT_EQ(Read(C() / "NEW" / "KEEP.DAT"), "k");
  EXPECT_EQ(RunDosCommand("COPY C:\\APP\\KEEP.DAT C:\\NEW\\OTHER.DAT"), DosCommandResult::kDone);
  EXPECT_EQ(Read(C() / "NEW" / "OTHER.DAT"), "k");
  // The ERASE below gives no directory, so it depends on this change.
  EXPECT_EQ(RunDosCommand("CD C:\\NEW"), DosCommandResult::kDone);
  EXPECT_EQ(platform::GetCurrentDirectory(), "C:\\NEW");
  EXPECT_EQ(RunDosCommand("ERASE KEEP.DAT"), DosCommandResult::kDone);
  EXPECT_FALSE(fs::exists(C() / "NEW" / "KEEP.DAT"));
  // Leaves C:\NEW before it is removed, so that RD can fail only because of OTHER.DAT.
  EXPECT_EQ(RunDosCommand("CD \\"), DosCommandResult::kDone);
  EXPECT_EQ(RunDosCommand("RD C:\\NEW"), DosCommandResult::kFailed);  // not empty
  EXPECT_EQ(RunDosCommand("DEL C:\\NEW\\OTHER.DAT"), DosCommandResult::kDone);
  EXPECT_EQ(RunDosCommand("RD C:\\NEW"), DosCommandResult::kDone);
  EXPECT_FALSE(fs::exists(C() / "NEW"));
  EXPECT_EQ(RunDosCommand("@ECHO hello"), DosCommandResult::kDone);
}

// COPY onto a link that names a file outside the drives replaces the link.
TEST_F(ProgramsOnDrives, CopyReplacesALinkAtItsTarget) {
  Write(C() / "APP" / "KEEP.DAT", "k");
  Write(Root() / "outside.txt", "x");
  fs::create_symlink(Root() / "outside.txt", C() / "APP" / "LINK.DAT");
  EXPECT_EQ(RunDosCommand("COPY C:\\APP\\KEEP.DAT C:\\APP\\LINK.DAT"), DosCommandResult::kDone);
  // Writing through the link would have put "k" into this file.
  EXPECT_EQ(Read(Root() / "outside.txt"), "x");
  EXPECT_FALSE(fs::is_symlink(C() / "APP" / "LINK.DAT"));
  EXPECT_EQ(Read(C() / "APP" / "LINK.DAT"), "k");
}

TEST_F(ProgramsOnDrives, CopyKeepsTheSourcesPermissions) {
  Write(C() / "APP" / "RUN.EXE", "program");
  // Execute rights are not what a newly created file gets by default, so they can only come from
  // the source.
  fs::permissions(C() / "APP" / "RUN.EXE", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_EQ(RunDosCommand("COPY C:\\APP\\RUN.EXE C:\\APP\\COPY.EXE"), DosCommandResult::kDone);
  EXPECT_EQ(fs::status(C() / "APP" / "COPY.EXE").permissions(),
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(ProgramsOnDrives, EverythingElseIsRefused) {
  Write(Root() / "outside.txt", "x");
  const std::string outside = (Root() / "outside.txt").string();
  // kUnknown is for words that are no built-in command; kFailed is for a known command with a
  // missing, surplus or forbidden argument.
  const struct {
    const char* line;
    DosCommandResult result;
  } cases[] = {
      {"FORMAT C:", DosCommandResult::kUnknown},
      {"RM -RF C:\\", DosCommandResult::kUnknown},
      {"DEL C:\\..\\..\\outside.txt", DosCommandResult::kFailed},
      {"DEL", DosCommandResult::kFailed},
      {"MD C:\\A C:\\B", DosCommandResult::kFailed},
  };
  for (const auto& c : cases) EXPECT_EQ(RunDosCommand(c.line), c.result) << c.line;
  // The host path is known only at run time, so these two lines are built here and not in the
  // table.
  EXPECT_EQ(RunDosCommand("DEL " + outside), DosCommandResult::kFailed);
  EXPECT_EQ(RunDosCommand("COPY C:\\WINDOWS\\WIN.INI " + outside), DosCommandResult::kFailed);
  EXPECT_TRUE(fs::exists(outside));
}

}  // namespace
}  // namespace installer::system
