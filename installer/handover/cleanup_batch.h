// The hand-over command line and the clean-up batch file "C:\$UNINST$.BAT", which
// removes an installer copy (or an installer that uninstalled its product) and its
// directory. The batch is carried out by the installer's own command interpreter, never
// by a shell.
#pragma once

#include <string>
#include <vector>

namespace installer::handover {

inline constexpr const char* kCleanupBatch = "C:\\$UNINST$.BAT";
inline constexpr const char* kSetupDirName = "$SETUP$";

// "TOSSOVER /WAITFD:n copy script", n being endOfRun, the descriptor TOSSOVER waits on
// (platform/process_end_pipe.h); "TOSSOVER copy script" when endOfRun is below 0. The
// words are separated by a blank; a name holding a blank is put in double quotes so that
// it stays one word.
std::string HandOverCommandLine(const std::string& tossover, const std::string& copy,
                                const std::string& script, int endOfRun = -1);

// The batch lines: "@ECHO OFF", "ERASE program" when it exists, "CD\ " and "RD dir"
// when the directory exists, "ERASE C:\$UNINST$.BAT".
std::vector<std::string> CleanupBatchLines(const std::string& programFile, bool programExists,
                                           const std::string& directory, bool directoryExists);

// Whether programFile lies in the hand-over directory "$SETUP$" of the Windows directory.
bool IsHandOverCopy(const std::string& programFile, const std::string& windowsDir);

// Carries the lines out one by one with the built-in interpreter; a line that fails
// is passed over, as the command interpreter does. The number of lines that ran.
int RunBatchLines(const std::vector<std::string>& lines);

}  // namespace installer::handover
