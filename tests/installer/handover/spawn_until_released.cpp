// handover_spawner MODE RELEASE PROGRAM ARGS...: stands for an installer that hands over.
// An argument "/WAITFD:n" is given this process's own end-of-process descriptor in place
// of n, and the program inherits it.
//   release: starts PROGRAM with ARGS, then ends once the file RELEASE exists (at most
//            20 seconds later);
//   ended:   ends at once; PROGRAM is started only once this process has ended, by a
//            child of it, so that the program's parent has ended before it even runs.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "installer/handover/end_of_run_switch.h"
#include "platform/process.h"
#include "platform/process_end_pipe.h"

extern char** environ;

namespace {

int StartOnceEnded(const std::string& program, std::vector<std::string> args, int fd) {
    const std::optional<std::string> exe = platform::FindProgramPath(program);
    if (!exe) return 1;
    args.insert(args.begin(), *exe);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t self = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child > 0) return 0;
    while (::getppid() == self) ::usleep(1000);
    if (fd >= 0) ::fcntl(fd, F_SETFD, 0);
    ::execve(exe->c_str(), argv.data(), environ);
    ::_exit(127);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string_view mode = argv[1];
    std::vector<std::string> args(argv + 4, argv + argc);
    platform::StartOptions options;
    for (std::string& arg : args) {
        if (arg.rfind(installer::handover::kEndOfRunSwitch, 0) != 0) continue;
        options.inheritedDescriptor = platform::ProcessEndDescriptor();
        arg = std::string(installer::handover::kEndOfRunSwitch) + std::to_string(options.inheritedDescriptor);
    }
    if (mode == "ended") return StartOnceEnded(argv[3], args, options.inheritedDescriptor);
    if (mode != "release") return 2;
    if (!platform::StartDetached(argv[3], args, options)) return 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(argv[2]) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
