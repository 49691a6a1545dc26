// The installer's system interface on this machine: the DOS path layer, program start
// without a shell, the user's font folder.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "installer/core/installer_system.h"
#include "platform/process.h"

class PlatformInstallerSystem : public InstallerSystem {
public:
    // arguments: the command line after the program name.
    explicit PlatformInstallerSystem(std::vector<std::string> arguments);

    std::string ProgramFile() override;
    std::vector<std::string> Arguments() override { return arguments_; }
    TWindowsVersion WindowsVersion() override;
    std::string WindowsDir() override;
    std::string SystemDir() override;
    uint32_t StartProgram(const std::string& commandLine, int showState, int fd = -1) override;
    int EndOfRunDescriptor() override;
    bool ProgramRunning(uint32_t handle) override;
    std::string FindExecutable(const std::string& file, const std::string& dir) override;
    int64_t FreeDiskBytes(int drive) override;
    int AddFontResource(const std::string& file) override;
    bool RemoveFontResource(const std::string& file) override;
    void BroadcastFontChange() override;
    void ExitWindows(bool reboot) override;

    // Set by ExitWindows; the front end then tells the user and ends.
    bool ExitRequested = false;
    bool RebootRequested = false;

private:
    std::vector<std::string> arguments_;
    std::map<uint32_t, platform::Process> started_;
    uint32_t nextHandle_ = 32;
};
