/*
 * Gives each test its own DOS drives in a temporary folder by pointing DOS_DRIVES there, and puts
 * the environment back afterwards. Scripts and logs are written through DOS paths, then a main
 * window over the fake user and machine reads them. The environment and the current directories
 * belong to the whole process, so SetUp and TearDown must stay in balance.
 */
#include "tests/installer/core/installer_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/dos_paths.h"
#include "platform/file_io.h"

namespace {

// Keeps unset apart from set but empty, so RestoreEnv can remove a variable that wasn't there.
std::optional<std::string> GetEnv(const char* name) {
    const char* v = ::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

void RestoreEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace

void InstallerTest::SetUp() {
    savedDrives_ = GetEnv("DOS_DRIVES");
    savedWindir_ = GetEnv("WINDIR");
    std::string tmpl = (std::filesystem::temp_directory_path() / "vp-inst-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl itself, so root_ can be taken from it only after this call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
    ::unsetenv("WINDIR");
    std::filesystem::create_directories(root_ / "drives" / "a");
    std::filesystem::create_directories(root_ / "drives" / "c" / "WINDOWS" / "SYSTEM");
    platform::ResetCurrentDirectories();
}

void InstallerTest::TearDown() {
    // The window goes first, while its drives folder and environment still exist.
    window_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    RestoreEnv("DOS_DRIVES", savedDrives_);
    RestoreEnv("WINDIR", savedWindir_);
    platform::ResetCurrentDirectories();
}

void InstallerTest::WriteDosFile(const std::string& dosPath, const std::string& bytes) {
    std::optional<std::string> host = platform::ToHostPath(dosPath);
    ASSERT_TRUE(host) << dosPath;
    std::filesystem::create_directories(std::filesystem::path(*host).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // anyone reads them.
    std::ofstream(*host, std::ios::binary) << bytes;
}

std::string InstallerTest::ReadDosFile(const std::string& dosPath) {
    std::optional<std::string> host = platform::ToHostPath(dosPath);
    if (!host) return {};
    std::ifstream in(*host, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TMainWindow1& InstallerTest::Window() {
    // Destroys the previous window, so references from earlier calls become invalid. The fakes
    // live on, with what they recorded.
    window_ = std::make_unique<TMainWindow1>(user, system);
    return *window_;
}

TMainWindow1& InstallerTest::Start(const std::string& script) {
    WriteDosFile("A:\\INSTAL16.SET", script);
    TMainWindow1& w = Window();
    w.FormCreate();
    return w;
}

void InstallerTest::UninstallLog(const std::vector<std::string>& log) {
    WriteDosFile("C:\\PROG\\UNINSTAL.LOG", platform::JoinLinesCrlf(log));
    // FormCreate isn't called here, so no script is read and MainDir has to be set by hand.
    TMainWindow1& u = Window();
    u.MainDir = "C:\\PROG\\";
    user.BoxAnswers = {true};
    // Drops boxes from the install run, so the last box checked below belongs to the uninstall.
    user.Boxes.clear();
    u.UninstallProgram();
    ASSERT_FALSE(user.Boxes.empty());
    EXPECT_EQ(user.Boxes.back().Number, 0);
    EXPECT_EQ(user.Boxes.back().Text, "Uninstallation completed.");
}
