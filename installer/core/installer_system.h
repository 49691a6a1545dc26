// What the installer core asks of the machine beyond files. Files themselves (exists,
// read, write, copy, delete, directories) go straight through the DOS path layer of
// platform/, which tests point at a temporary drives folder; this interface holds the
// facts and actions that tests must fake (the current drive and directory are the DOS
// path layer's own, never the process's): who and where the installer is, the Windows
// version, starting programs, fonts, restarting.
// PlatformInstallerSystem (installer/core/platform_system.h) is the real one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TWindowsVersion {
    int Major = 3;
    int Minor = 10;
};

class InstallerSystem {
public:
    virtual ~InstallerSystem() = default;

    // The installer's own program file as a full DOS path ("A:\INSTAL16.EXE").
    virtual std::string ProgramFile() = 0;
    // The command-line arguments after the program name.
    virtual std::vector<std::string> Arguments() = 0;

    virtual TWindowsVersion WindowsVersion() = 0;
    virtual std::string WindowsDir() = 0;  // "C:\WINDOWS", no trailing backslash
    virtual std::string SystemDir() = 0;   // "C:\WINDOWS\SYSTEM"

    // Starts a command line (program and arguments, never through a shell). Result as
    // WinExec: 32 or more is a handle of the started program, below 32 a failure. The
    // program inherits this installer's descriptor fd under its number (-1: none).
    virtual uint32_t StartProgram(const std::string& commandLine, int showState, int fd = -1) = 0;
    // A descriptor that reaches its end of file exactly when this installer has ended
    // (platform/process_end_pipe.h); -1 when none can be made.
    virtual int EndOfRunDescriptor() = 0;
    // Whether a program started by StartProgram still runs.
    virtual bool ProgramRunning(uint32_t handle) = 0;
    // The program that opens file (itself when it is a program); empty when none.
    virtual std::string FindExecutable(const std::string& file, const std::string& dir) = 0;

    // Free bytes on drive 1 = A:, 2 = B:, ...; -1 when the drive cannot be read.
    virtual int64_t FreeDiskBytes(int drive) = 0;

    // Font resources: AddFontResource gives the number of fonts added (0 = failure).
    virtual int AddFontResource(const std::string& file) = 0;
    virtual bool RemoveFontResource(const std::string& file) = 0;
    virtual void BroadcastFontChange() = 0;

    // Ends the session for a Windows restart or a reboot (on Linux: asks the user to
    // restart the session and ends the installer).
    virtual void ExitWindows(bool reboot) = 0;
};
