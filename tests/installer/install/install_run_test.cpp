// Whole install runs of small scripts: components, questions, checks, cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "installer/log/uninstall_log.h"
#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

class InstallRunTest : public InstallerTest {
protected:
    // Uses the installer's own log reader, so the tests compare lines without their line ends.
    std::vector<std::string> Log(const std::string& dosPath) {
        std::vector<std::string> lines;
        ReadLogLines(*platform::ToHostPath(dosPath), lines);
        return lines;
    }
    // Every file and directory of the drives folder with its bytes.
    std::map<std::string, std::string> Tree() {
        std::map<std::string, std::string> tree;
        const std::filesystem::path root = platform::DrivesFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            std::ifstream in(entry.path(), std::ios::binary);
            // A directory is entered with a slash in place of contents, so that one made or
            // removed during a run changes the map.
            tree[std::filesystem::relative(entry.path(), root).string()] =
                entry.is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "/";
        }
        return tree;
    }
    // Gives an empty text when no box was shown, so the comparison fails instead of back() being
    // called on an empty vector.
    std::string LastBox() const { return user.Boxes.empty() ? std::string() : user.Boxes.back().Text; }
    // Leaves out plain messages, so a test can compare the questions alone and in their order.
    std::vector<std::string> Questions() const {
        std::vector<std::string> texts;
        for (const TBoxRecord& box : user.Boxes)
            if (box.Kind == TBoxKind::Confirm) texts.push_back(box.Text);
        return texts;
    }
};

// With no INSTALL line the run makes up one component with the source *.* itself. It takes the
// files of the installer directory, the script among them, but does not go down into SUB.
TEST_F(InstallRunTest, AScriptWithoutComponentsInstallsTheInstallerDirectory) {
    WriteDosFile("A:\\README.TXT", "read me");
    WriteDosFile("A:\\SUB\\DEEP.TXT", "not copied");
    TMainWindow1& w = Start("DIR C:\\P, 1\n");
    w.InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation completed.");
    EXPECT_TRUE(w.Installed);
    EXPECT_EQ(ReadDosFile("C:\\P\\README.TXT"), "read me");
    EXPECT_TRUE(platform::FileExists("C:\\P\\INSTAL16.SET"));
    EXPECT_FALSE(platform::DirectoryExists("C:\\P\\SUB"));
    EXPECT_EQ(Log("C:\\P\\UNINSTAL.LOG"),
              (std::vector<std::string>{"DIR C:\\P", "FILE C:\\P\\INSTAL16.SET", "FILE C:\\P\\README.TXT"}));
    ASSERT_EQ(w.InstallList.size(), 1u);
    EXPECT_EQ(w.InstallList[0].Source, "*.*");
}

// Only two answers are queued for three components. B repeats the question of A in other letter
// case and takes over its yes; C asks something else and gets the no.
TEST_F(InstallRunTest, ConsecutiveComponentsWithOneQuestionShareTheAnswer) {
    for (const char* name : {"A:\\A.TXT", "A:\\B.TXT", "A:\\C.TXT"}) WriteDosFile(name, name);
    TMainWindow1& w = Start(
        "DIR C:\\P, 1\n"
        "INSTALL A.TXT, , 2, 10, , Install the extras?, Extras A\n"
        "INSTALL B.TXT, , 2, 10, , install the EXTRAS?, Extras B\n"
        "INSTALL C.TXT, , 2, 10, , Install more?, More\n");
    user.BoxAnswers = {true, false};
    w.InstallProgram(true);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Install the extras?", "Install more?"}));
    EXPECT_TRUE(platform::FileExists("C:\\P\\A.TXT"));
    EXPECT_TRUE(platform::FileExists("C:\\P\\B.TXT"));
    EXPECT_FALSE(platform::FileExists("C:\\P\\C.TXT"));
    // The sizes add up to 30, and the 10 of the declined C.TXT are taken off.
    EXPECT_EQ(w.Status.Total, 20);  // the declined size is taken off in the Install run
}

// GAME.EXE has no question and so is not optional; the other two have one each. Mode 4 would
// replace an installed file, which makes a wrongly copied component visible.
const char* kOptionsScript =
    "DIR C:\\P, 1\n"
    "OPTIONS 1, 3, GAME.EXE\n"
    "INSTALL GAME.EXE, , 4, 100, , , The game\n"
    "INSTALL EXTRA.TXT, , 4, 30, , Extras?, Extras\n"
    "INSTALL MORE.TXT, , 4, 20, , More?, More\n";

TEST_F(InstallRunTest, AnOptionsRunAddsOnlyTheChosenOptionalComponents) {
    for (const char* name : {"A:\\GAME.EXE", "A:\\EXTRA.TXT", "A:\\MORE.TXT"}) WriteDosFile(name, "fresh");
    WriteDosFile("C:\\P\\GAME.EXE", "installed");
    // Registers the program with the fake system, so that the run finds the installed product.
    system.Executables["C:\\P\\GAME.EXE"] = "C:\\P\\GAME.EXE";
    TMainWindow1& w = Start(kOptionsScript);
    ASSERT_TRUE(w.OptionsEnabled());
    user.BoxAnswers = {true, false};
    // The argument false makes this an options run; true is a full install.
    w.InstallProgram(false);
    EXPECT_EQ(LastBox(), "Installation completed.");
    // The source holds "fresh", so the old contents prove that the component was passed over.
    EXPECT_EQ(ReadDosFile("C:\\P\\GAME.EXE"), "installed");
    EXPECT_EQ(ReadDosFile("C:\\P\\EXTRA.TXT"), "fresh");
    EXPECT_FALSE(platform::FileExists("C:\\P\\MORE.TXT"));
    // 30 and 20 make 50: the 100 of GAME.EXE is not counted, and the 20 of the declined MORE.TXT
    // is not taken off as a full install would do.
    EXPECT_EQ(w.Status.Total, 50);  // optional sizes only, the declined one kept
}

TEST_F(InstallRunTest, AnOptionsRunNeedsTheInstalledProduct) {
    WriteDosFile("C:\\P\\OTHER.TXT", "");
    TMainWindow1& w = Start(kOptionsScript);
    w.InstallProgram(false);
    // C:\P exists but has no GAME.EXE in it, and the run stops at message 108 without installing.
    EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{108});
    WriteDosFile("C:\\P\\GAME.EXE", "");
    std::filesystem::remove_all(*platform::ToHostPath("C:\\P"));
    user.Boxes.clear();
    TMainWindow1& again = Start(kOptionsScript);
    again.OptionsFile.clear();
    again.InstallProgram(false);
    // With OptionsFile empty and the directory gone, the run ends with 112, not with 108.
    EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{112});
    EXPECT_EQ(user.Boxes[0].Text, "C:\\P does not exist.");
}

TEST_F(InstallRunTest, AnExistingDirectoryIsConfirmedFirst) {
    WriteDosFile("A:\\X.TXT", "x");
    WriteDosFile("C:\\P\\OLD.TXT", "");
    TMainWindow1& w = Start("DIR C:\\P, 1\nINSTALL X.TXT\n");
    user.BoxAnswers = {false};
    w.InstallProgram(true);
    // A single box means that declining ends the run without a closing message. Neither the
    // component nor a log may have been written.
    ASSERT_EQ(user.Boxes.size(), 1u);
    EXPECT_EQ(user.Boxes[0].Text, "C:\\P already exists. Continue with install?");
    EXPECT_FALSE(platform::FileExists("C:\\P\\X.TXT"));
    EXPECT_FALSE(platform::FileExists("C:\\P\\UNINSTAL.LOG"));
}

// The directory part of the source is used twice: InstDir becomes A:\DISK2\, and DISK2\*.* is then
// looked up below that. So the file in A:\DISK2\DISK2 is found and NEAR.TXT, one level higher, is
// not.
TEST_F(InstallRunTest, ASourceDirectoryMovesInstAndIsSearchedBelowIt) {
    WriteDosFile("A:\\DISK2\\DISK2\\FOUND.TXT", "found");
    WriteDosFile("A:\\DISK2\\NEAR.TXT", "near");
    TMainWindow1& w = Start("DIR C:\\P, 1\nINSTALL DISK2\\*.*\n");
    w.InstallProgram(true);
    EXPECT_EQ(w.InstDir, "A:\\DISK2\\");
    EXPECT_EQ(ReadDosFile("C:\\P\\FOUND.TXT"), "found");
    EXPECT_FALSE(platform::FileExists("C:\\P\\NEAR.TXT"));
}

TEST_F(InstallRunTest, AMissingSourceEndsNotCompletedAfterTheWarnings) {
    TMainWindow1& w = Start("DIR C:\\P, 1\nINSTALL NONE.TXT\n");
    w.InstallProgram(true);
    // The closing message has the number 0, behind the two warnings.
    EXPECT_EQ(user.BoxNumbers(), (std::vector<int32_t>{129, 129, 0}));
    EXPECT_EQ(user.Boxes[0].Text, "Unable to install NONE.TXT.");
    EXPECT_EQ(LastBox(), "Installation not completed.");
    EXPECT_FALSE(w.Installed);
    // The directory was made before the copy failed. It stays in the log, so an uninstall can
    // still remove it.
    EXPECT_EQ(Log("C:\\P\\UNINSTAL.LOG"), std::vector<std::string>{"DIR C:\\P"});
}

// A program directory whose log cannot be written (read-only, full, or, as here, the
// log's name taken by a directory): nothing that the log would have to name is done,
// and the system files stay as they are.
TEST_F(InstallRunTest, NothingIsChangedThatTheLogCannotName) {
    WriteDosFile("A:\\GAME.EXE", "game");
    WriteDosFile("A:\\FONT.TTF", "font");
    WriteDosFile("C:\\AUTOEXEC.BAT", "PATH C:\\DOS\r\n");
    WriteDosFile("C:\\WINDOWS\\WIN.INI", "[windows]\r\n");
    // A directory under the log's name makes each attempt to open the log for writing fail. It
    // also makes C:\P exist, which brings up the question about an existing directory first.
    ASSERT_TRUE(platform::CreateDirectories("C:\\P\\UNINSTAL.LOG"));
    TMainWindow1& w = Start(
        "DIR C:\\P, 1\n"
        "INSTALL GAME.EXE\n"
        "INSTALL FONT.TTF, C:\\WINDOWS\\NEWFONTS\n"
        "MKDIR C:\\P\\GAMES\n"
        "PATH C:\\P\n"
        "IFILE WIN.INI\nISECT Extensions\nINI gam = C:\\P\\GAME.EXE ^.GAM\n");
    // Taken after Start, which puts the script on A:; taken before, the script would count as a
    // change.
    const auto before = Tree();
    w.InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation not completed.");
    EXPECT_FALSE(w.Installed);
    // Number 0 in the list is the question whether to go on in the existing C:\P, so the message
    // about the log is the second box.
    EXPECT_EQ(user.BoxNumbers()[1], 142);
    // The map holds directories too, so a NEWFONTS or GAMES made before the log failed would show.
    EXPECT_EQ(Tree(), before);
}

TEST_F(InstallRunTest, FreeSpaceIsComparedBeyondTwoGigabytes) {
    // 3145728 KB are 3 GB, or 3221225472 bytes, which is more than a signed 32-bit number can hold
    // (2147483647).
    const char* script = "DIR C:\\P, 1\nCHECKSPACE\nINSTALL BIG.DAT, , 2, 3145728\n";
    WriteDosFile("A:\\BIG.DAT", "big");
    // The value is widened before the shift, as 5 << 30 does not fit an int. With 5 GB free the 3
    // GB pass; with the 1 GB set below they do not.
    system.FreeBytes[3] = int64_t{5} << 30;
    Start(script).InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation completed.");
    // Without this the second run would first ask about the existing directory, and 115 would not
    // be the only box.
    std::filesystem::remove_all(*platform::ToHostPath("C:\\P"));
    user.Boxes.clear();
    system.FreeBytes[3] = int64_t{1} << 30;
    Start(script).InstallProgram(true);
    EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{115});
    EXPECT_EQ(user.Boxes[0].Text, "Setup requires at least 3145728KB free disk space on C:\\P. Free up space or choose another drive.");
    EXPECT_FALSE(platform::FileExists("C:\\P\\OLD.TXT"));
}

TEST_F(InstallRunTest, InputValuesAreAskedAgainUntilConfirmed) {
    TMainWindow1& w = Start("DIR C:\\P, 1\nINPUT 0, 30, Player, ?*, your name, Enter ~@:\n");
    user.EntryAnswers = {std::string("Ann"), std::string("Bea")};
    // The first answer rejects Ann and brings the entry dialog up again; the second accepts Bea.
    user.BoxAnswers = {false, true};
    w.InstallProgram(true);
    ASSERT_GE(user.Boxes.size(), 2u);
    EXPECT_EQ(user.Boxes[0].Text, "your name: Ann\nIs this correct?");
    EXPECT_EQ(user.Boxes[1].Text, "your name: Bea\nIs this correct?");
    ASSERT_EQ(user.Entries.size(), 2u);
    // The ~@ in the script's prompt is replaced by the name of the value, "your name".
    EXPECT_EQ(user.Entries[0].Prompt, "Enter your name:");
    EXPECT_EQ(user.Entries[0].Value, "Player");
    EXPECT_EQ(w.Input[0]->Value, "Bea");
}

TEST_F(InstallRunTest, CancelledInputEndsTheRunUntouched) {
    // No entry answer is queued, which the fake user treats as Cancel. The run then ends without
    // even the closing message.
    TMainWindow1& w = Start("DIR C:\\P, 1\nINPUT 0, 30, Player, ?*, your name\n");
    w.InstallProgram(true);
    EXPECT_TRUE(user.Boxes.empty());
    EXPECT_FALSE(platform::FileExists("C:\\P\\OLD.TXT"));
}

TEST_F(InstallRunTest, InstallsFromALinuxDirectoryOutsideTheDrives) {
    // The directory lies beside the drives folder, not in it, so it has no drive letter and
    // InstDir stays a Linux path.
    const std::filesystem::path dist = std::filesystem::path(platform::DrivesFolder()).parent_path() / "dist";
    std::filesystem::create_directories(dist);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before FormCreate reads the script.
    std::ofstream(dist / "INSTAL16.SET") << "DIR C:\\P, 1\nINSTALL GAME.TXT\nINSTALL DATA\\*.DAT, ~MAIN\\DATA\n";
    std::ofstream(dist / "GAME.TXT") << "game";
    system.ProgramFileName = (dist / "INSTAL16.EXE").string();
    TMainWindow1& w = Window();
    w.FormCreate();
    EXPECT_EQ(w.InstDir, dist.string() + "/");
    // DATA stands twice for the same reason as DISK2 above: InstDir moves into DATA, and
    // DATA\*.DAT is searched from there.
    std::filesystem::create_directories(dist / "DATA" / "DATA");
    std::ofstream(dist / "DATA" / "DATA" / "ECO.DAT") << "eco";
    w.InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation completed.");
    EXPECT_EQ(ReadDosFile("C:\\P\\GAME.TXT"), "game");
    EXPECT_EQ(ReadDosFile("C:\\P\\DATA\\ECO.DAT"), "eco");
}

// Presses the progress box's Cancel while the first component is copied.
class CancellingUser : public FakeInstallerUser {
public:
    // Set after construction, because the window takes the user in its constructor and so has to
    // be made second.
    TMainWindow1* window = nullptr;
    void ProgressDescription(const std::string& text) override {
        FakeInstallerUser::ProgressDescription(text);
        // "First" is the description of ONE.TXT in the script, so Cancel comes just before that
        // file is copied.
        if (text == "First" && window) window->Status.CancelButtonClick();
    }
};

// The cancel takes effect between components: ONE.TXT is still finished, TWO.TXT is not begun, and
// the INI line is not carried out, so no WIN.INI appears. The log must name ONE.TXT all the same,
// or it could not be uninstalled.
TEST_F(InstallRunTest, CancelAfterTheFirstComponentStillWritesTheLog) {
    WriteDosFile("A:\\ONE.TXT", "1");
    WriteDosFile("A:\\TWO.TXT", "2");
    WriteDosFile("A:\\INSTAL16.SET",
                 "DIR C:\\P, 1\n"
                 "INSTALL ONE.TXT, , 2, 1, , , First\n"
                 "INSTALL TWO.TXT, , 2, 1, , , Second\n"
                 "IFILE WIN.INI\nISECT Extensions\nINI vrd = C:\\P\\ONE.TXT ^.VRD\n");
    CancellingUser cancelling;
    TMainWindow1 w(cancelling, system);
    cancelling.window = &w;
    w.FormCreate();
    w.InstallProgram(true);
    EXPECT_TRUE(platform::FileExists("C:\\P\\ONE.TXT"));
    EXPECT_FALSE(platform::FileExists("C:\\P\\TWO.TXT"));
    EXPECT_FALSE(platform::FileExists("C:\\WINDOWS\\WIN.INI"));
    EXPECT_EQ(Log("C:\\P\\UNINSTAL.LOG"), (std::vector<std::string>{"DIR C:\\P", "FILE C:\\P\\ONE.TXT"}));
    ASSERT_FALSE(cancelling.Boxes.empty());
    EXPECT_EQ(cancelling.Boxes.back().Text, "Installation not completed.");
    EXPECT_FALSE(w.Installed);
}

// Makes a directory with the directory dialog's Browse, then picks the installed one.
class BrowsingUser : public FakeInstallerUser {
public:
    TMainWindow1* window = nullptr;
    // The browse flag marks the directory dialog. MakeDir runs while that dialog is open, before
    // the run knows the directory it will install to, so the directories made have to be
    // remembered until the log is written.
    bool EnterText(const std::string& caption, const std::string& prompt, std::string& value,
                   int editLimit, bool browse) override {
        if (browse && window) window->MakeDir("C:\\P\\NEW\\SUB");
        return FakeInstallerUser::EnterText(caption, prompt, value, editLimit, browse);
    }
};

// The log of the earlier install is continued: its lines stay in front, C:\P is not entered again,
// and the two directories made by Browse come before the new file, the parent first.
TEST_F(InstallRunTest, AReinstallKeepsTheDirectoriesBrowseMadeAndUninstallRemovesThem) {
    WriteDosFile("A:\\X.TXT", "x");
    WriteDosFile("A:\\INSTAL16.SET", "DIR C:\\P, 0\nINSTALL X.TXT\n");
    WriteDosFile("C:\\P\\OLD.TXT", "old");
    WriteDosFile("C:\\P\\UNINSTAL.LOG", "DIR C:\\P\r\nFILE C:\\P\\OLD.TXT\r\n");
    BrowsingUser browsing;
    browsing.EntryAnswers = {std::string("C:\\P")};
    TMainWindow1 w(browsing, system);
    browsing.window = &w;
    w.FormCreate();
    w.InstallProgram(true);
    ASSERT_FALSE(browsing.Boxes.empty());
    EXPECT_EQ(browsing.Boxes.back().Text, "Installation completed.");
    EXPECT_EQ(Log("C:\\P\\UNINSTAL.LOG"),
              (std::vector<std::string>{"DIR C:\\P", "FILE C:\\P\\OLD.TXT", "DIR C:\\P\\NEW",
                                        "DIR C:\\P\\NEW\\SUB", "FILE C:\\P\\X.TXT"}));

    // A fresh window with nothing but the program directory set, so all it removes it must know
    // from the log. OLD.TXT, which only the earlier install had entered, goes as well.
    TMainWindow1 u(user, system);
    u.MainDir = "C:\\P\\";
    u.UninstallProgram();
    EXPECT_EQ(LastBox(), "Uninstallation completed.");
    EXPECT_FALSE(platform::DirectoryExists("C:\\P\\NEW"));
    EXPECT_FALSE(platform::FileExists("C:\\P\\OLD.TXT"));
}

// Two installs and an uninstall in one run of the installer, as from the window's buttons.
TEST_F(InstallRunTest, OneRunInstallsTwiceWithoutDoublingTheLogAndUninstallsEverything) {
    WriteDosFile("A:\\X.TXT", "x");
    // Neither level of the target exists, so both C:\P and C:\P\Q are entered in the log.
    TMainWindow1& w = Start("DIR C:\\P\\Q, 1\nINSTALL X.TXT\n");
    const std::vector<std::string> once{"DIR C:\\P", "DIR C:\\P\\Q", "FILE C:\\P\\Q\\X.TXT"};
    w.InstallProgram(true);
    EXPECT_EQ(Log("C:\\P\\Q\\UNINSTAL.LOG"), once);
    w.InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation completed.");
    EXPECT_EQ(Log("C:\\P\\Q\\UNINSTAL.LOG"), once);
    // The list in memory must not double either, as the next log would be written from it.
    EXPECT_EQ(w.LogLines, once);

    user.BoxAnswers = {true};
    w.UninstallProgram();
    EXPECT_EQ(LastBox(), "Uninstallation completed.");
    // The log goes first, so that its directory can go too.
    EXPECT_FALSE(platform::DirectoryExists("C:\\P"));
}

// INSTMSG belongs to the component before it. B has none, so the footer must neither keep the text
// of A nor go back to Welcome.
TEST_F(InstallRunTest, AComponentWithoutAFooterTextClearsTheFooter) {
    for (const char* name : {"A:\\A.TXT", "A:\\B.TXT"}) WriteDosFile(name, name);
    TMainWindow1& w = Start(
        "DIR C:\\P, 1\nFOOTER Welcome\n"
        "INSTALL A.TXT, , 2, 1, , , A\nINSTMSG A is in place\n"
        "INSTALL B.TXT, , 2, 1, , , B\n");
    w.InstallProgram(true);
    EXPECT_EQ(LastBox(), "Installation completed.");
    EXPECT_EQ(w.FooterText, "");
}

}  // namespace
