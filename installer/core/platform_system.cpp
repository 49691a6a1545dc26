#include "installer/core/platform_system.h"

#include <sys/statvfs.h>

#include <utility>

#include "installer/system/desktop_fonts.h"
#include "installer/system/program_search.h"
#include "installer/system/windows_info.h"
#include "platform/dos_paths.h"
#include "platform/process_end_pipe.h"

PlatformInstallerSystem::PlatformInstallerSystem(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {}

std::string PlatformInstallerSystem::ProgramFile() {
    return platform::ToDosPath(platform::ProgramFileName());
}

TWindowsVersion PlatformInstallerSystem::WindowsVersion() {
    return installer::system::HostWindowsVersion();
}

std::string PlatformInstallerSystem::WindowsDir() { return platform::WindowsDirectory(); }
std::string PlatformInstallerSystem::SystemDir() { return platform::SystemDirectory(); }

uint32_t PlatformInstallerSystem::StartProgram(const std::string& commandLine, int, int fd) {
    std::vector<std::string> words = platform::SplitCommandLine(commandLine);
    if (words.empty()) return 2;  // "file not found", as WinExec says
    std::string program = words.front();
    words.erase(words.begin());
    platform::StartOptions options;
    options.inheritedDescriptor = fd;
    std::optional<platform::Process> process = platform::StartProgram(program, words, options);
    if (!process) return 2;
    // Finished programs are given up, so the table stays small.
    for (auto it = started_.begin(); it != started_.end();)
        it = it->second.finished() ? started_.erase(it) : std::next(it);
    uint32_t handle = nextHandle_++;
    if (nextHandle_ == 0) nextHandle_ = 32;
    started_.emplace(handle, std::move(*process));
    return handle;
}

int PlatformInstallerSystem::EndOfRunDescriptor() { return platform::ProcessEndDescriptor(); }

// An unknown handle and one already dropped by a later StartProgram both give false, just like a
// finished program.
bool PlatformInstallerSystem::ProgramRunning(uint32_t handle) {
    auto it = started_.find(handle);
    return it != started_.end() && !it->second.finished();
}

std::string PlatformInstallerSystem::FindExecutable(const std::string& file, const std::string& dir) {
    return installer::system::FindExecutableOnDrives(file, dir);
}

int64_t PlatformInstallerSystem::FreeDiskBytes(int drive) {
    // Drives count from 1 = A, so 3 gives 'C'; -1 marks failure, since 0 is a valid amount of free
    // space.
    if (drive < 1 || drive > 26) return -1;
    std::string folder = platform::DriveFolder(char('A' + drive - 1));
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return -1;
    // Both factors are widened first: 1000000 blocks of 4096 bytes already exceed 32 bits signed.
    return int64_t(info.f_bavail) * int64_t(info.f_frsize);
}

int PlatformInstallerSystem::AddFontResource(const std::string& file) {
    return installer::system::AddFontResourceFile(file);
}

bool PlatformInstallerSystem::RemoveFontResource(const std::string& file) {
    return installer::system::RemoveFontResourceFile(file);
}

void PlatformInstallerSystem::BroadcastFontChange() { installer::system::RefreshFontCache(); }

void PlatformInstallerSystem::ExitWindows(bool reboot) {
    ExitRequested = true;
    RebootRequested = reboot;
}
