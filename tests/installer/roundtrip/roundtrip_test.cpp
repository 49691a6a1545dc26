// The distribution installed into a machine of known state, the installed launcher
// started, and everything uninstalled again: what stays is only what is meant to stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "installer/log/uninstall_log.h"
#include "installer/progman/progman_service.h"
#include "platform/dos_paths.h"
#include "platform/process.h"
#include "tests/installer/core/installer_fixture.h"

namespace fs = std::filesystem;

namespace {

// Differences uses the two fields to tell cases apart: other bytes give "changed", equal bytes
// with another stamp give "stamped".
struct FileState {
    std::string bytes;
    fs::file_time_type stamp;
};
using Snapshot = std::map<std::string, FileState>;  // path below the drives folder

// The text ends inside [Extensions], so an entry added to that section is expected at the very
// end: the tests compare with kWinIni plus one "vrd=" line.
const char* kWinIni =
    "[windows]\r\nload=\r\nrun=\r\n\r\n[Desktop]\r\nWallpaper=(None)\r\n\r\n"
    "[Extensions]\r\ncrd=cardfile.exe ^.crd\r\ntxt=notepad.exe ^.txt\r\n";
// SCRNSAVE.EXE starts with a value of its own. The install replaces it, the log keeps the old
// value, and the uninstall has to bring it back.
const char* kSystemIni = "[boot]\r\nshell=progman.exe\r\nSCRNSAVE.EXE=C:\\WINDOWS\\SSSTARS.SCR\r\n\r\n[386Enh]\r\n";
const char* kAutoExec = "@ECHO OFF\r\nPROMPT $P$G\r\nPATH C:\\WINDOWS;C:\\DOS\r\n";
// FILES and BUFFERS start below the values in kRaisedConfigSys, so the install has a reason to
// edit the file.
const char* kConfigSys = "DEVICE=C:\\DOS\\HIMEM.SYS\r\nFILES=20\r\nBUFFERS=10\r\n";

// Answers every question Yes, except the ones a variant declines; types the target
// directory; can press Cancel once a given component is in work.
class ScriptedUser : public FakeInstallerUser {
public:
    bool declineAutoExec = false;
    // Empty means that Cancel is never pressed. Otherwise it must equal the whole progress text of
    // the component.
    std::string cancelAtComponent;
    // Not owned. Install points it at its local window, so it is valid only while Install runs.
    TMainWindow1* window = nullptr;

    // The base class gets each box first, but its answer is dropped: the reply is decided here.
    // False comes back only for a Confirm box that mentions AUTOEXEC.BAT while declineAutoExec is
    // set.
    bool MessageBox(TBoxKind kind, int32_t number, const std::string& text) override {
        FakeInstallerUser::MessageBox(kind, number, text);
        if (kind == TBoxKind::Confirm && declineAutoExec && text.find("AUTOEXEC.BAT") != std::string::npos)
            return false;
        return true;
    }
    bool EnterText(const std::string& caption, const std::string& prompt, std::string& value, int editLimit,
                   bool browse) override {
        // The value is recorded as it was offered and left unchanged, so accepting it installs
        // into the default directory. The base class is not called, which makes this the one place
        // that records the entry.
        Entries.push_back({caption, prompt, value, editLimit, browse});
        return true;  // the offered directory
    }
    void ProgressDescription(const std::string& text) override {
        FakeInstallerUser::ProgressDescription(text);
        // Cancel is pressed from inside the progress callback, while InstallProgram is still
        // running, as a click during the copy would be.
        if (!cancelAtComponent.empty() && text == cancelAtComponent && window) window->Status.CancelButtonClick();
    }
};

// Kills its own process at a point of the install: the n-th file line that begins with
// `process`, then `after` more reports of progress, which fall inside that file's copy.
class KillingUser : public ScriptedUser {
public:
    std::string process;
    int occurrence = 1;
    int after = 0;

    void ProgressProcess(const std::string& text) override {
        ScriptedUser::ProgressProcess(text);
        if (counting_ < 0 && text.rfind(process, 0) == 0 && --occurrence == 0) counting_ = after;
        Tick();
    }
    void ProgressBar(const std::string& percentText, int gaugeWidth, bool gaugeVisible) override {
        ScriptedUser::ProgressBar(percentText, gaugeWidth, gaugeVisible);
        Tick();
    }
    void ProcessMessages() override { Tick(); }

private:
    void Tick() {
        if (counting_ >= 0 && counting_-- == 0) ::raise(SIGKILL);
    }
    int counting_ = -1;
};

class RoundTrip : public InstallerTest {
protected:
    void SetUp() override {
        InstallerTest::SetUp();
        drives_ = platform::DrivesFolder();
        // The distribution folder must be flat, since copy_file refuses directories, and drive
        // folder "a" must exist already, since copy_file does not create it.
        for (const auto& entry : fs::directory_iterator(VP_ROUNDTRIP_DIST))
            fs::copy_file(entry.path(), fs::path(drives_) / "a" / entry.path().filename());
        WriteDosFile("C:\\WINDOWS\\WIN.INI", kWinIni);
        WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", kSystemIni);
        WriteDosFile("C:\\AUTOEXEC.BAT", kAutoExec);
        WriteDosFile("C:\\CONFIG.SYS", kConfigSys);
        // The group is made before the snapshot, so PROGMAN.DAT belongs to the known state and the
        // group of the install comes second in the list.
        ProgMan().Execute("[CreateGroup(Accessories)][AddItem(C:\\WINDOWS\\NOTEPAD.EXE,Notepad)]");
        // Stamps in the past, so that a file rewritten later is told apart.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
        // Only drive C is dated back. This has to follow every write above, because a later write
        // would set a new stamp.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(drives_) / "c"))
            if (entry.is_regular_file()) fs::last_write_time(entry.path(), past);
        // The snapshot comes last so that it holds the stamps just set. Taken earlier, it would
        // make every untouched file on drive C look "stamped".
        before_ = Take();
    }

    // Each call builds a new service over the same PROGMAN.DAT, so the tests keep no service
    // object across an install or uninstall.
    installer::progman::ProgManService ProgMan() {
        return installer::progman::ProgManService(*platform::ToHostPath("C:\\WINDOWS\\PROGMAN.DAT"));
    }

    // Reads all drives, not just C, so a change to the installation disk shows up too. The map
    // sorts by path, which gives Differences a fixed order whatever order the directory iterator
    // uses.
    Snapshot Take() {
        Snapshot s;
        for (const auto& entry : fs::recursive_directory_iterator(drives_)) {
            const std::string rel = fs::relative(entry.path(), drives_).string();
            if (entry.is_directory()) {
                // The slash keeps a directory apart from a file of the same name. The empty state
                // means that only its presence is compared: a directory's own time changes
                // whenever an entry in it comes or goes.
                s[rel + "/"] = {};
            } else {
                std::ifstream in(entry.path(), std::ios::binary);
                s[rel] = {std::string(std::istreambuf_iterator<char>(in), {}), entry.last_write_time()};
            }
        }
        return s;
    }

    // Installs from A:\ with the scripted answers.
    void Install(ScriptedUser& who) {
        system.ProgramFileName = "A:\\INSTAL16.EXE";
        system.Args.clear();
        TMainWindow1 w(who, system);
        // Set before the window does any work, because ProgressDescription needs the pointer to
        // press Cancel.
        who.window = &w;
        w.FormCreate();
        w.InstallProgram(true);
        w.FixupSetupFile();
        // The window ends with this function, so its result is copied out for the test to check.
        lastInstalled_ = w.Installed;
    }

    // Uninstalls with the installer copied into the product directory.
    bool Uninstall() {
        FakeInstallerUser who;
        system.ProgramFileName = "C:\\VARDEL\\INSTAL16.EXE";
        system.Args.clear();
        TMainWindow1 w(who, system);
        w.FormCreate();
        // EXPECT rather than ASSERT: the fatal macros return without a value and so cannot be used
        // in a function that returns bool.
        EXPECT_TRUE(w.UninstallMode);
        w.UninstallProgram();
        w.FixupSetupFile();
        // The local user is gone after the return, so the box texts are kept in the fixture. They
        // are appended, in the order shown.
        for (const TBoxRecord& box : who.Boxes) uninstallBoxes_.push_back(box.Text);
        return w.UninstallSucceeded;
    }

    // Installs in a child process that kills itself at the user's kill point; false when
    // the install ended before it.
    bool InstallKilled(KillingUser& who) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            Install(who);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        ReadLogLines(*platform::ToHostPath("C:\\VARDEL\\UNINSTAL.LOG"), lines);
        return lines;
    }

    // Every difference from the snapshot taken before the install.
    std::vector<std::string> Differences() {
        // The order of the result matters, since the tests compare it as a list: first files gone,
        // changed or stamped, in path order, then the new ones, in path order. Bytes are checked
        // before stamps, so a rewritten file with new contents is listed once, as "changed".
        const Snapshot after = Take();
        std::vector<std::string> diffs;
        for (const auto& [path, state] : before_) {
            auto it = after.find(path);
            if (it == after.end()) diffs.push_back("gone " + path);
            else if (it->second.bytes != state.bytes) diffs.push_back("changed " + path);
            else if (it->second.stamp != state.stamp) diffs.push_back("stamped " + path);
        }
        for (const auto& [path, state] : after)
            if (!before_.count(path)) diffs.push_back("new " + path);
        return diffs;
    }

    std::string drives_;
    Snapshot before_;
    bool lastInstalled_ = false;
    std::vector<std::string> uninstallBoxes_;
};

// The figurine font the game ships, as the distribution names it.
const char* kFontFile = "C:\\WINDOWS\\SYSTEM\\CHESSFIG.TTF";
const char* kFontResource = "C:\\WINDOWS\\SYSTEM\\CHESSFIG.FOT";

// The uninstall log of a full install: the fixed lines of the script around one FILE
// line per data file, in the order the archives hold them, and the figurine font.
std::vector<std::string> ExpectedLog(bool autoExec) {
    std::vector<std::string> log{"DIR C:\\VARDEL", "DIR C:\\VARDEL\\GAMES", "FILE C:\\VARDEL\\VRD16.EXE",
                                 "FILE C:\\VARDEL\\VARDEL.EXE", "FILE C:\\VARDEL\\ABOUT.TXT"};
    // The files at the top of data/ come in one archive; after them, in name order, each
    // folder in an archive of its own and the figurine font.
    std::vector<fs::path> top, others;
    if (fs::is_directory(VP_SOURCE_DIR "/data"))
        for (const auto& entry : fs::directory_iterator(VP_SOURCE_DIR "/data")) {
            const bool font = entry.path().extension() == ".ttf" || entry.path().extension() == ".TTF";
            (entry.is_directory() || font ? others : top).push_back(entry.path());
        }
    std::sort(top.begin(), top.end());
    std::sort(others.begin(), others.end());
    for (const fs::path& file : top) log.push_back("FILE C:\\VARDEL\\" + file.filename().string());
    for (const fs::path& other : others) {
        if (!fs::is_directory(other)) {
            log.push_back(std::string("FILE ") + kFontFile);
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(other))
            if (entry.is_regular_file()) files.push_back(entry.path());
        if (files.empty()) continue;
        std::sort(files.begin(), files.end());
        std::string dir = "C:\\VARDEL\\" + other.filename().string();
        std::transform(dir.begin(), dir.end(), dir.begin(), [](unsigned char c) { return std::toupper(c); });
        log.push_back("DIR " + dir);
        for (const fs::path& file : files) log.push_back("FILE " + dir + "\\" + file.filename().string());
    }
    for (const char* line : {"FILE C:\\VARDEL\\VRD16.TXT", "FILE C:\\VARDEL\\INSTAL16.EXE",
                             "FILE C:\\VARDEL\\INSTAL16.SET"})
        log.push_back(line);
    if (autoExec) log.push_back("PATH C:\\VARDEL");
    for (const char* line : {"INIDEL C:\\WINDOWS\\WIN.INI,Extensions,vrd=C:\\VARDEL\\VRD16.EXE ^.VRD",
                             "INI C:\\WINDOWS\\SYSTEM.INI,boot,SCRNSAVE.EXE=C:\\WINDOWS\\SSSTARS.SCR"})
        log.push_back(line);
    for (const std::string& line : {std::string("FILE ") + kFontResource, std::string("INISECT C:\\WINDOWS\\WIN.INI,fonts"),
                                    std::string("INIDEL C:\\WINDOWS\\WIN.INI,fonts,Chess=") + kFontResource,
                                    std::string("FONT ") + kFontResource})
        log.push_back(line);
    for (const char* line : {"GROUP Vardel Prame", "ITEM Vardel Prame 16", "ITEM Vardel Prame Screen Saver"})
        log.push_back(line);
    return log;
}

// FILES goes from 20 to 30 and BUFFERS from 10 to 20. The same text is expected after the install
// and after the uninstall, which does not lower the values again.
const char* kRaisedConfigSys = "DEVICE=C:\\DOS\\HIMEM.SYS\r\nFILES=30\r\nBUFFERS=20\r\n";

// What a completed uninstall may leave: the raised FILES and BUFFERS values with the
// backup of CONFIG.SYS from before, and new time stamps of the files edited through the
// profile functions and Program Manager. Everything else is back as it was, bytes and
// time stamps.
std::vector<std::string> AllowedResidue() {
    return {"changed c/CONFIG.SYS", "stamped c/WINDOWS/PROGMAN.DAT", "stamped c/WINDOWS/WIN.INI",
            "new c/CONFIG.SYS.ORV"};
}

TEST_F(RoundTrip, InstallsStartsTheScreenSaverAndUninstalls) {
    ScriptedUser who;
    Install(who);
    ASSERT_TRUE(lastInstalled_);
    ASSERT_FALSE(who.Boxes.empty());
    for (const TBoxRecord& box : who.Boxes) EXPECT_NE(box.Kind, TBoxKind::Error) << box.Text;
    EXPECT_EQ(who.Boxes.back().Text, "Installation completed.");
    ASSERT_EQ(who.Entries.size(), 1u);
    EXPECT_EQ(who.Entries[0].Value, "C:\\VARDEL");

    // Files: every one of the distribution's, unpacked and expanded.
    for (const char* file : {"VRD16.EXE", "VARDEL.EXE", "INSTAL16.EXE", "INSTAL16.SET"})
        EXPECT_EQ(ReadDosFile(std::string("C:\\VARDEL\\") + file), ReadDosFile(std::string("A:\\") + file)) << file;
    for (const char* file : {"ABOUT.TXT", "VRD16.TXT"}) {
        std::ifstream source(std::string(VP_SOURCE_DIR "/tools/dist/") + file, std::ios::binary);
        EXPECT_EQ(ReadDosFile(std::string("C:\\VARDEL\\") + file), std::string(std::istreambuf_iterator<char>(source), {}))
            << file;
    }
    EXPECT_TRUE(platform::DirectoryExists("C:\\VARDEL\\GAMES"));
    EXPECT_EQ(Log(), ExpectedLog(true));
    // Edits.
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), std::string(kWinIni) + "vrd=C:\\VARDEL\\VRD16.EXE ^.VRD\r\n" +
                                                     "\r\n[fonts]\r\nChess=" + kFontResource + "\r\n");
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\SYSTEM.INI"),
              "[boot]\r\nshell=progman.exe\r\nSCRNSAVE.EXE=C:\\VARDEL\\VARDEL.EXE\r\n\r\n[386Enh]\r\n");
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\nPROMPT $P$G\r\nPATH C:\\WINDOWS;C:\\DOS;C:\\VARDEL\r\n");
    EXPECT_EQ(ReadDosFile("C:\\CONFIG.SYS"), kRaisedConfigSys);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\SYSTEM.INI.ORV"), kSystemIni);
    // The figurine font, copied to the fonts directory and registered.
    EXPECT_EQ(ReadDosFile(kFontFile), ReadDosFile("A:\\CHESSFIG.TTF"));
    EXPECT_EQ(system.FontsAdded, (std::vector<std::string>{kFontResource}));

    // Program Manager.
    const auto groups = ProgMan().Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "Accessories");
    EXPECT_EQ(groups[1].name, "Vardel Prame");
    ASSERT_EQ(groups[1].items.size(), 2u);
    EXPECT_EQ(groups[1].items[0].name, "Vardel Prame 16");
    EXPECT_NE(groups[1].items[0].arguments.find("C:\\VARDEL\\VRD16.EXE"), std::string::npos);
    EXPECT_EQ(groups[1].items[1].name, "Vardel Prame Screen Saver");
    EXPECT_NE(groups[1].items[1].arguments.find("C:\\VARDEL\\VARDEL.EXE /s"), std::string::npos);

    // The installed launcher starts the installed game, in screen-saver mode.
    const fs::path out = fs::path(drives_).parent_path() / "game-arguments.txt";
    ::setenv("VP_FAKE_GAME_OUT", out.c_str(), 1);
    auto launcher = platform::StartProgram("C:\\VARDEL\\VARDEL.EXE", {"/s"});
    ASSERT_TRUE(launcher);
    EXPECT_EQ(launcher->wait(), 0);
    std::string arguments;
    for (int i = 0; i < 1000 && arguments.empty(); ++i) {
        std::ifstream in(out, std::ios::binary);
        arguments.assign(std::istreambuf_iterator<char>(in), {});
        if (arguments.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::unsetenv("VP_FAKE_GAME_OUT");
    EXPECT_EQ(arguments, "/s\n");

    ASSERT_TRUE(Uninstall());
    // The font's files lie in the system directory, so the user is asked before they go.
    const std::string shared = " may be a shared file that is required by other Windows software you have "
                               "installed after this program. Do you want to delete it?";
    EXPECT_EQ(uninstallBoxes_, (std::vector<std::string>{"Uninstall the program now?", kFontFile + shared,
                                                         kFontResource + shared, "Uninstallation completed."}));
    EXPECT_FALSE(platform::FileExists(kFontFile));
    EXPECT_EQ(Differences(), AllowedResidue());
    EXPECT_EQ(ReadDosFile("C:\\CONFIG.SYS"), kRaisedConfigSys);
    EXPECT_EQ(ReadDosFile("C:\\CONFIG.SYS.ORV"), kConfigSys);
}

TEST_F(RoundTrip, InstallingTwiceUninstallsToTheSameState) {
    ScriptedUser first, second;
    Install(first);
    Install(second);
    ASSERT_TRUE(lastInstalled_);
    // The second run is told the directory exists and keeps what is there.
    ASSERT_FALSE(second.Boxes.empty());
    EXPECT_EQ(second.Boxes[3].Text, "C:\\VARDEL already exists. Continue with install?");
    EXPECT_EQ(second.Boxes.back().Text, "Installation completed.");
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), std::string(kWinIni) + "vrd=C:\\VARDEL\\VRD16.EXE ^.VRD\r\n" +
                                                     "\r\n[fonts]\r\nChess=" + kFontResource + "\r\n");
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), "@ECHO OFF\r\nPROMPT $P$G\r\nPATH C:\\WINDOWS;C:\\DOS;C:\\VARDEL\r\n");
    ASSERT_EQ(ProgMan().Groups().size(), 2u);
    EXPECT_EQ(ProgMan().Groups()[1].items.size(), 2u);
    ASSERT_TRUE(Uninstall());
    EXPECT_EQ(Differences(), AllowedResidue());
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\SYSTEM.INI"), kSystemIni);
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), kAutoExec);
}

TEST_F(RoundTrip, ADeclinedAutoexecQuestionLeavesAutoexecAlone) {
    ScriptedUser who;
    who.declineAutoExec = true;
    Install(who);
    ASSERT_TRUE(lastInstalled_);
    EXPECT_EQ(ReadDosFile("C:\\AUTOEXEC.BAT"), kAutoExec);
    EXPECT_FALSE(platform::FileExists("C:\\AUTOEXEC.BAT.ORV"));
    EXPECT_EQ(Log(), ExpectedLog(false));
    ASSERT_TRUE(Uninstall());
    EXPECT_EQ(Differences(), AllowedResidue());
}

TEST_F(RoundTrip, ACancelAfterOneComponentIsUndoneCompletely) {
    ScriptedUser who;
    who.cancelAtComponent = "Copying the game program";
    Install(who);
    EXPECT_FALSE(lastInstalled_);
    EXPECT_EQ(who.Boxes.back().Text, "Installation not completed.");
    // The component in work when Cancel is pressed is still finished and logged, and the next one
    // is not begun: VRD16.EXE is there, VARDEL.EXE is not.
    EXPECT_EQ(Log(), (std::vector<std::string>{"DIR C:\\VARDEL", "DIR C:\\VARDEL\\GAMES", "FILE C:\\VARDEL\\VRD16.EXE"}));
    EXPECT_FALSE(platform::FileExists("C:\\VARDEL\\VARDEL.EXE"));
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), kWinIni);
    // The installer did not get into the directory: the one on the disk removes it.
    ASSERT_TRUE(Uninstall());
    // The list must be empty, without even the allowed residue: the cancel came before any system
    // file was edited, so no stamp may differ and no backup may exist.
    EXPECT_EQ(Differences(), std::vector<std::string>{});
}

// Whatever an uninstall after an interrupted install leaves must be among what a
// completed one may leave.
std::vector<std::string> Unexpected(const std::vector<std::string>& diffs) {
    const std::vector<std::string> allowed = AllowedResidue();
    std::vector<std::string> unexpected;
    for (const std::string& d : diffs)
        if (std::find(allowed.begin(), allowed.end(), d) == allowed.end()) unexpected.push_back(d);
    return unexpected;
}

struct KillPoint {
    const char* process;  // the file line the kill follows
    int occurrence;
    int after;            // progress reports after it
    bool secondInstall;   // installs again over the remains before the uninstall
    bool midCopy;         // the copy's temporary file is left in C:\\VARDEL
};

class KilledInstall : public RoundTrip, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(KilledInstall, IsUndoneByTheUninstall) {
    const KillPoint& p = GetParam();
    KillingUser killer;
    killer.process = p.process;
    killer.occurrence = p.occurrence;
    killer.after = p.after;
    ASSERT_TRUE(InstallKilled(killer)) << "the kill point was not reached";
    // The log covers what was done up to the kill.
    ASSERT_FALSE(Log().empty());
    bool temporary = false;
    for (const platform::DirEntry& entry : platform::ListDirectory("C:\\VARDEL\\*.*"))
        temporary |= entry.name.rfind("I$N$S$T$.", 0) == 0;
    EXPECT_EQ(temporary, p.midCopy);
    if (p.secondInstall) {
        ScriptedUser again;
        Install(again);
        ASSERT_TRUE(lastInstalled_);
        EXPECT_EQ(again.Boxes.back().Text, "Installation completed.");
    }
    ASSERT_TRUE(Uninstall());
    EXPECT_EQ(uninstallBoxes_.back(), "Uninstallation completed.");
    EXPECT_EQ(Unexpected(Differences()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    RoundTrip, KilledInstall,
    ::testing::Values(KillPoint{"Copying VRD16.EXE", 1, 2, true, true}, KillPoint{"Unpacking ", 20, 1, false, false},
                      KillPoint{"Unpacking ", 60, 0, true, false}, KillPoint{"Expanding ", 1, 0, false, false},
                      KillPoint{"Copying INSTAL16.EXE", 1, 3, false, true},
                      KillPoint{"Copying INSTAL16.EXE", 1, 3, true, true}, KillPoint{"Updating INI", 1, 0, false, false},
                      KillPoint{"Updating Program Manager", 1, 0, true, false}),
    [](const ::testing::TestParamInfo<KillPoint>& info) {
        std::string name;
        for (const char* c = info.param.process; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name + std::to_string(info.param.occurrence) + "Plus" + std::to_string(info.param.after) +
               (info.param.secondInstall ? "ThenAgain" : "") + "_" + std::to_string(info.index);
    });

TEST_F(RoundTrip, TheUsersFilesOfInstalledNamesComeBackAfterTheUninstall) {
    // Left by an earlier copy of the product: the game, its settings, a data file.
    WriteDosFile("C:\\VARDEL\\VRD16.EXE", "the user's own program");
    WriteDosFile("C:\\VARDEL\\Default.ini", "[Settings]\r\nLevel=7\r\n");
    WriteDosFile("C:\\VARDEL\\English.lng", "the user's language file");
    // Older than the distribution's files, so that the install replaces them.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 5);
    for (const char* file : {"C:\\VARDEL\\VRD16.EXE", "C:\\VARDEL\\Default.ini", "C:\\VARDEL\\English.lng"})
        fs::last_write_time(*platform::ToHostPath(file), past);
    before_ = Take();
    ScriptedUser who;
    Install(who);
    ASSERT_TRUE(lastInstalled_);
    EXPECT_EQ(ReadDosFile("C:\\VARDEL\\VRD16.EXE"), ReadDosFile("A:\\VRD16.EXE"));
    EXPECT_NE(ReadDosFile("C:\\VARDEL\\English.lng"), "the user's language file");
    // The game writes its settings.
    WriteDosFile("C:\\VARDEL\\Default.ini", "[Settings]\r\nLevel=1\r\n");
    ASSERT_TRUE(Uninstall());
    EXPECT_EQ(ReadDosFile("C:\\VARDEL\\VRD16.EXE"), "the user's own program");
    EXPECT_EQ(ReadDosFile("C:\\VARDEL\\Default.ini"), "[Settings]\r\nLevel=7\r\n");
    EXPECT_EQ(ReadDosFile("C:\\VARDEL\\English.lng"), "the user's language file");
    EXPECT_EQ(Unexpected(Differences()), std::vector<std::string>{});
}

TEST_F(RoundTrip, FailedCopiesLeaveTheSystemFilesAlone) {
    // Every file of the product directory is in the way of its copy.
    for (const char* file : {"VRD16.EXE", "VARDEL.EXE", "INSTAL16.EXE", "INSTAL16.SET"})
        ASSERT_TRUE(platform::CreateDirectories(std::string("C:\\VARDEL\\") + file + "\\X"));
    before_ = Take();
    ScriptedUser who;
    who.DefaultAnswer = true;
    Install(who);
    EXPECT_FALSE(lastInstalled_);
    EXPECT_EQ(who.Boxes.back().Text, "Installation not completed.");
    for (const char* file : {"C:\\WINDOWS\\WIN.INI", "C:\\WINDOWS\\SYSTEM.INI", "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS"})
        EXPECT_EQ(ReadDosFile(file), before_[fs::relative(*platform::ToHostPath(file), drives_).string()].bytes) << file;
    EXPECT_FALSE(platform::FileExists("C:\\WINDOWS\\SYSTEM.INI.ORV"));
    EXPECT_EQ(ProgMan().Groups().size(), 1u);
    EXPECT_TRUE(system.FontsAdded.empty());
}

// The data archive damaged: 4 KB of 0xFF written over its middle, or the file cut short.
struct ArchiveDamage {
    const char* what;
    std::size_t at;
    std::size_t overwrite;  // bytes of 0xFF from `at`; 0: the file ends at `at`
};

class BrokenArchive : public RoundTrip, public ::testing::WithParamInterface<ArchiveDamage> {};

TEST_P(BrokenArchive, IsReportedAndTheInstallIsNotCompleted) {
    const ArchiveDamage& d = GetParam();
    const fs::path archive = fs::path(drives_) / "a" / "VRD16.ORV";
    std::string bytes = ReadDosFile("A:\\VRD16.ORV");
    ASSERT_GT(bytes.size(), d.at + d.overwrite);
    if (d.overwrite) bytes.replace(d.at, d.overwrite, std::string(d.overwrite, '\xFF'));
    else bytes.resize(d.at);
    WriteDosFile("A:\\VRD16.ORV", bytes);
    before_ = Take();

    ScriptedUser who;
    Install(who);
    EXPECT_FALSE(lastInstalled_);
    EXPECT_EQ(who.Boxes.back().Text, "Installation not completed.");
    // The member that could not be read is named, in text a box can show.
    bool named = false;
    for (const TBoxRecord& box : who.Boxes) {
        for (const char c : box.Text)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') << box.Text;
        named |= box.Kind == TBoxKind::Error && box.Text.rfind("A:\\VRD16.ORV", 0) == 0 &&
                 box.Text.size() > 20 && box.Text.find(" invalid.") != std::string::npos;
    }
    EXPECT_TRUE(named);
    // So is every line of the progress box.
    for (const std::string& line : who.ProgressLog)
        for (const char c : line)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') << line;
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\WIN.INI"), kWinIni);
    EXPECT_EQ(ReadDosFile("C:\\WINDOWS\\SYSTEM.INI"), kSystemIni);
    ASSERT_TRUE(Uninstall());
    EXPECT_EQ(Unexpected(Differences()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(RoundTrip, BrokenArchive,
                         ::testing::Values(ArchiveDamage{"Overwritten", 200000, 4096},
                                           ArchiveDamage{"Cut", 300000, 0}),
                         [](const ::testing::TestParamInfo<ArchiveDamage>& info) { return info.param.what; });

}  // namespace
