/*
 * Builds the command lines that start a handed-over copy of the program and the batch that later
 * erases the program and its directory, and runs such batch lines one by one. The builders only
 * return text; RunBatchLines is the part that executes commands.
 */
#include "installer/handover/cleanup_batch.h"

#include "installer/handover/end_of_run_switch.h"
#include "installer/strings/install_strings.h"
#include "installer/system/dos_commands.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"

namespace installer::handover {

namespace {

// Quotes a name only when it holds a blank, so that C:\MY DIR\A.EXE stays one argument.
std::string Word(const std::string& name) {
    if (name.find(' ') == std::string::npos) return name;
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.append(1, '"').append(name).append(1, '"');
    return quoted;
}

// The command, a blank, the argument (built by appending: GCC 12 warns falsely about
// the overlap of concatenated literals in optimised builds).
std::string CommandLine(const char* command, const std::string& argument) {
    std::string line(command);
    line.append(1, ' ').append(argument);
    return line;
}

}  // namespace

std::string HandOverCommandLine(const std::string& tossover, const std::string& copy,
                                const std::string& script, int endOfRun) {
    std::string line = Word(tossover);
    // Zero is a valid value and is passed on; only a negative one leaves the switch out.
    if (endOfRun >= 0) line.append(1, ' ').append(kEndOfRunSwitch).append(std::to_string(endOfRun));
    line.append(1, ' ').append(Word(copy)).append(1, ' ').append(Word(script));
    return line;
}

std::vector<std::string> CleanupBatchLines(const std::string& programFile, bool programExists,
                                           const std::string& directory, bool directoryExists) {
    std::vector<std::string> lines{"@ECHO OFF"};
    if (programExists) lines.push_back(CommandLine("ERASE", Word(programFile)));
    if (directoryExists) {
        lines.push_back("CD\\ ");
        lines.push_back(CommandLine("RD", Word(StripBackslash(directory))));
    }
    // The batch erases itself last, after its other commands have been read.
    lines.push_back(CommandLine("ERASE", kCleanupBatch));
    return lines;
}

// True only for a program directly in the setup directory, not in one below it. Both sides get a
// closing backslash, so its presence or absence cannot spoil the comparison.
bool IsHandOverCopy(const std::string& programFile, const std::string& windowsDir) {
    const std::string setupDir = AddBackslash(MakeAbsolute(windowsDir, kSetupDirName));
    const std::string programDir = platform::ExtractFilePath(platform::ExpandPath(programFile));
    return !programDir.empty() && platform::EqualsIgnoreCase(AddBackslash(programDir), setupDir);
}

int RunBatchLines(const std::vector<std::string>& lines) {
    int ran = 0;
    for (std::string line : lines) {
        // "CD\" is one word to the command interpreter: the command and its argument.
        const std::string upper = platform::AsciiUpper(line);
        // Tested on the upper-case copy but cut from the original: "cd\dos" becomes "cd \dos", and
        // "CD.." becomes "CD ..".
        if (upper.rfind("CD\\", 0) == 0 || upper.rfind("CD.", 0) == 0) {
            std::string spaced = line.substr(0, 2);
            spaced.append(1, ' ').append(line, 2, std::string::npos);
            line = spaced;
        }
        // A command that fails does not stop the ones after it; it is just missing from the
        // returned count.
        if (installer::system::RunDosCommand(line) == installer::system::DosCommandResult::kDone) ++ran;
    }
    return ran;
}

}  // namespace installer::handover
