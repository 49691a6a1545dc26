/*
 * Stands in for the machine: calls that would start programs or change fonts are only recorded,
 * and lookups are answered from maps the test fills.
 */
#include "tests/installer/core/fake_system.h"

#include "platform/dos_paths.h"
#include "platform/path_text.h"

std::string FakeInstallerSystem::WindowsDir() { return platform::WindowsDirectory(); }
std::string FakeInstallerSystem::SystemDir() { return platform::SystemDirectory(); }

uint32_t FakeInstallerSystem::StartProgram(const std::string& commandLine, int, int fd) {
    Started.push_back(commandLine);
    PassedDescriptors.push_back(fd);
    // Follows the WinExec convention, where values above 31 mean success: the first program gets
    // 32, the second 33. A failing start returns 2, yet its command line is still recorded.
    return StartFails ? 2 : uint32_t(31 + Started.size());
}

std::string FakeInstallerSystem::FindExecutable(const std::string& file, const std::string&) {
    // Only the looked-up name is upper-cased, so a key in lower case would never match.
    auto it = Executables.find(platform::AsciiUpper(file));
    return it == Executables.end() ? std::string() : it->second;
}

int64_t FakeInstallerSystem::FreeDiskBytes(int drive) {
    auto it = FreeBytes.find(drive);
    return it == FreeBytes.end() ? -1 : it->second;
}

int FakeInstallerSystem::AddFontResource(const std::string& file) {
    FontsAdded.push_back(file);
    return 1;
}

bool FakeInstallerSystem::RemoveFontResource(const std::string& file) {
    FontsRemoved.push_back(file);
    return true;
}
