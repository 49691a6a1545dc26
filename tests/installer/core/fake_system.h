// A machine for tests: the installer's name and arguments, the Windows version and
// the programs started are set and recorded here; the Windows and System directories
// are those of the DOS path layer (a test's temporary drives folder).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer/core/installer_system.h"

class FakeInstallerSystem : public InstallerSystem {
public:
    std::string ProgramFileName = "A:\\INSTAL16.EXE";
    std::vector<std::string> Args;
    TWindowsVersion Version{3, 10};
    // Programs that FindExecutable knows (upper-case names) and the program of a
    // document; empty: nothing is found.
    std::map<std::string, std::string> Executables;
    std::map<int, int64_t> FreeBytes;  // by drive number; missing: -1

    std::vector<std::string> Started;  // command lines, in order
    std::vector<int> PassedDescriptors;  // one for each command line, -1: none
    int EndOfRun = 9;                    // EndOfRunDescriptor
    bool StartFails = false;
    std::vector<std::string> FontsAdded, FontsRemoved;
    int FontBroadcasts = 0;
    int ExitCalls = 0;
    bool LastExitReboot = false;

    std::string ProgramFile() override { return ProgramFileName; }
    std::vector<std::string> Arguments() override { return Args; }
    TWindowsVersion WindowsVersion() override { return Version; }
    std::string WindowsDir() override;
    std::string SystemDir() override;
    uint32_t StartProgram(const std::string& commandLine, int showState, int fd = -1) override;
    int EndOfRunDescriptor() override { return EndOfRun; }
    bool ProgramRunning(uint32_t) override { return false; }
    std::string FindExecutable(const std::string& file, const std::string& dir) override;
    int64_t FreeDiskBytes(int drive) override;
    int AddFontResource(const std::string& file) override;
    bool RemoveFontResource(const std::string& file) override;
    void BroadcastFontChange() override { ++FontBroadcasts; }
    void ExitWindows(bool reboot) override {
        ++ExitCalls;
        LastExitReboot = reboot;
    }
};
