#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Starting programs: always from a program path and an argument vector (posix_spawn),
// never through a shell, so blanks and quotes in arguments and paths need no escaping.
//
// The program may be a DOS path (mapped through the drives folder), a Linux absolute
// path, or a bare name, which is looked for in the current directory, the Windows
// directory, the System directory and then along PATH. A name ending in ".EXE" or ".COM"
// (any case) that does not exist is also tried without that extension, so that the
// names stored in INI files find the Linux programs.

namespace platform {

// The running program's own full file name (from /proc/self/exe).
std::string ProgramFileName();

// The host path of the program a start would run; empty when there is none.
std::optional<std::string> FindProgramPath(std::string_view program);

struct StartOptions {
    // Working directory of the new program (any path form); empty: the current directory
    // of this layer when it exists on the host, else the process's own.
    std::string workingDirectory;
    // A descriptor of this process that the program inherits under the same number,
    // although it is close-on-exec here; -1: none.
    int inheritedDescriptor = -1;
};

// A started program. Move-only. A Process that is destroyed without having been waited
// for is reaped in the background, so no zombie stays behind.
class Process {
public:
    Process() = default;
    ~Process();
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool valid() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // A descriptor that becomes readable when the program ends (for an event loop's
    // notifier); -1 when the system offers none.
    int endFd() const { return pidFd_; }

    // Blocks until the program has ended; its exit code, 128 + signal number when a
    // signal ended it, -1 for an invalid Process. Later calls return the same value.
    int wait();

    // Blocks at most timeoutMs (on the process, not by polling); the exit code when the
    // program has ended by then.
    std::optional<int> waitFor(int timeoutMs);

    bool finished() { return waitFor(0).has_value(); }

    // Gives the program up; it is reaped in the background when it ends.
    void detach();

private:
    friend std::optional<Process> StartProgram(std::string_view, const std::vector<std::string>&,
                                               const StartOptions&);
    Process(pid_t pid, int pidFd) : pid_(pid), pidFd_(pidFd) {}
    void closeFd();

    pid_t pid_ = -1;
    int pidFd_ = -1;
    std::optional<int> exitCode_;
};

// Starts program with the arguments (not counting argv[0], which is the program's host
// path). Empty when the program cannot be found or started.
std::optional<Process> StartProgram(std::string_view program,
                                    const std::vector<std::string>& args,
                                    const StartOptions& options = {});

// Starts and forgets; true when the program started.
bool StartDetached(std::string_view program, const std::vector<std::string>& args,
                   const StartOptions& options = {});

// Starts and blocks until the program has ended; true when it started.
bool StartAndWait(std::string_view program, const std::vector<std::string>& args,
                  const StartOptions& options = {});

// Splits a command line into words: blanks separate, double quotes group (a quoted
// part may hold blanks; the quotes are removed). The first word is then widened, while
// it does not name an existing program, by the following words, so that an unquoted
// program path with blanks ("C:\MY GAMES\VRD16.EXE /S") is still found.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

}  // namespace platform
