#include "platform/process.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/dos_paths.h"
#include "platform/path_text.h"

extern char** environ;

namespace platform {
namespace {

// The regular-file test is needed because directories usually carry the execute bit too. stat
// follows symbolic links, so a link to a program counts.
bool isExecutableFile(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(host.c_str(), X_OK) == 0;
}

// The host program for a path form, also without a DOS program extension.
std::optional<std::string> mappedProgram(std::string_view path) {
    std::optional<std::string> host = ToHostPath(path);
    if (!host) return std::nullopt;
    if (isExecutableFile(*host)) return host;
    // The name as written has priority; the bare name is tried after it fails.
    // "C:\GAMES\VRD16.EXE" can so find a Linux program stored as "C:\GAMES\VRD16".
    std::string ext = AsciiUpper(ExtractFileExt(path));
    if (ext == ".EXE" || ext == ".COM") {
        std::optional<std::string> bare = ToHostPath(ChangeFileExt(path, ""));
        if (bare && isExecutableFile(*bare)) return bare;
    }
    return std::nullopt;
}

// An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// -1 is a normal result here, from system headers or a kernel without the call; waitFor then falls
// back to waitpid checks.
int openPidFd(pid_t pid) {
#ifdef SYS_pidfd_open
    long fd = ::syscall(SYS_pidfd_open, pid, 0);
    return fd < 0 ? -1 : static_cast<int>(fd);
#else
    (void)pid;
    return -1;
#endif
}

void reapInBackground(pid_t pid) {
    // The pid is captured by value because the Process that held it may be gone before the thread
    // runs.
    std::thread([pid] {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Empty means the child is still running, which can happen only when block is false. With block
// true there is always a value, and wait relies on that.
std::optional<int> reap(pid_t pid, bool block) {
    int status = 0;
    for (;;) {
        pid_t r = ::waitpid(pid, &status, block ? 0 : WNOHANG);
        if (r == pid) return exitCodeOf(status);
        if (r == 0) return std::nullopt;
        if (errno == EINTR) continue;
        return -1;  // already reaped elsewhere: nothing more can be known
    }
}

}  // namespace

std::string ProgramFileName() {
    char buf[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

std::optional<std::string> FindProgramPath(std::string_view program) {
    if (program.empty() || program.find('\0') != std::string_view::npos) return std::nullopt;
    if (HasDirectoryPart(program)) return mappedProgram(program);
    std::string name(program);
    // The empty prefix leaves the name relative, so ToHostPath resolves it against the current
    // directory before the two system directories are tried.
    for (const std::string& dir : {std::string(), WindowsDirectory() + "\\", SystemDirectory() + "\\"}) {
        if (std::optional<std::string> found = mappedProgram(dir + name)) return found;
    }
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::string ext = AsciiUpper(ExtractFileExt(name));
    std::string bare = (ext == ".EXE" || ext == ".COM") ? ChangeFileExt(name, "") : name;
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // Empty and relative PATH entries are skipped; they would depend on the process's own
        // working directory, which this layer does not use for lookups.
        if (dir.empty() || dir[0] != '/') continue;
        // Within one PATH folder the full name comes before the bare one. These candidates do not
        // pass through ToHostPath, so their case is used as written.
        for (const std::string& n : {name, bare}) {
            std::string candidate = std::string(dir) + "/" + n;
            if (isExecutableFile(candidate)) return candidate;
        }
    }
    return std::nullopt;
}

Process::~Process() {
    // A child whose exit code is known must not be waited for again: the system may have given its
    // pid to another child.
    if (valid() && !exitCode_) reapInBackground(pid_);
    closeFd();
}

Process::Process(Process&& o) noexcept : pid_(o.pid_), pidFd_(o.pidFd_), exitCode_(o.exitCode_) {
    // The source becomes invalid, so its destructor neither reaps the child nor closes the
    // descriptor now owned here.
    o.pid_ = -1;
    o.pidFd_ = -1;
    o.exitCode_.reset();
}

Process& Process::operator=(Process&& o) noexcept {
    if (this != &o) {
        // The child held so far is given up as in the destructor, before its pid is overwritten.
        if (valid() && !exitCode_) reapInBackground(pid_);
        closeFd();
        pid_ = o.pid_;
        pidFd_ = o.pidFd_;
        exitCode_ = o.exitCode_;
        o.pid_ = -1;
        o.pidFd_ = -1;
        o.exitCode_.reset();
    }
    return *this;
}

void Process::closeFd() {
    if (pidFd_ >= 0) ::close(pidFd_);
    pidFd_ = -1;
}

int Process::wait() {
    if (!valid()) return -1;
    if (!exitCode_) exitCode_ = reap(pid_, true);
    return *exitCode_;
}

std::optional<int> Process::waitFor(int timeoutMs) {
    if (!valid()) return -1;
    if (exitCode_) return exitCode_;
    // A negative timeout means no limit.
    if (timeoutMs < 0) return wait();
    if (pidFd_ >= 0) {
        pollfd p{pidFd_, POLLIN, 0};
        int r;
        do {
            r = ::poll(&p, 1, timeoutMs);
        } while (r < 0 && errno == EINTR);
        if (r == 0) return std::nullopt;
        // A readable descriptor means the program has ended, so wait collects the code without
        // delay.
        return wait();
    }
    // Without a process descriptor: check now, and once more after the timeout.
    exitCode_ = reap(pid_, false);
    // With a timeout of 0, as finished() passes, the single check above decides.
    if (!exitCode_ && timeoutMs > 0) {
        ::usleep(static_cast<useconds_t>(timeoutMs) * 1000);
        exitCode_ = reap(pid_, false);
    }
    return exitCode_;
}

void Process::detach() {
    if (valid() && !exitCode_) reapInBackground(pid_);
    closeFd();
    // Clearing the pid makes this object invalid: the destructor has nothing left to reap, and a
    // later wait returns -1.
    pid_ = -1;
    exitCode_.reset();
}

std::optional<Process> StartProgram(std::string_view program, const std::vector<std::string>& args,
                                    const StartOptions& options) {
    std::optional<std::string> exe = FindProgramPath(program);
    if (!exe) return std::nullopt;

    std::optional<std::string> workDir;
    if (!options.workingDirectory.empty()) {
        workDir = ToHostPath(options.workingDirectory);
        if (!workDir) return std::nullopt;
    } else if (std::optional<std::string> cur = ToHostPath(GetCurrentDirectory())) {
        struct stat st;
        if (::stat(cur->c_str(), &st) == 0 && S_ISDIR(st.st_mode)) workDir = cur;
    }

    std::vector<char*> argv;
    argv.push_back(exe->data());
    std::vector<std::string> copies(args);
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (workDir) posix_spawn_file_actions_addchdir_np(&actions, workDir->c_str());
    // A descriptor duplicated onto itself loses its close-on-exec flag in the new program only.
    if (options.inheritedDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, options.inheritedDescriptor, options.inheritedDescriptor);
    // The new program starts with default signal handling and nothing blocked, whatever
    // this process has set up for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, exe->c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    return Process(pid, openPidFd(pid));
}

bool StartDetached(std::string_view program, const std::vector<std::string>& args,
                   const StartOptions& options) {
    std::optional<Process> p = StartProgram(program, args, options);
    if (!p) return false;
    p->detach();
    return true;
}

bool StartAndWait(std::string_view program, const std::vector<std::string>& args,
                  const StartOptions& options) {
    std::optional<Process> p = StartProgram(program, args, options);
    if (!p) return false;
    // The exit code is dropped: true says that the program started, not that it succeeded.
    p->wait();
    return true;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    struct Word {
        std::string text;
        bool quoted = false;
    };
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32) ++i;
        if (i >= line.size()) break;
        Word w;
        while (i < line.size() && static_cast<unsigned char>(line[i]) > 32) {
            if (line[i] == '"') {
                // One quoted piece marks the whole word, and its text joins what touches it: a"b
                // c"d becomes the single word ab cd. A missing closing quote takes the rest of the
                // line.
                w.quoted = true;
                std::size_t close = line.find('"', i + 1);
                std::size_t end = close == std::string_view::npos ? line.size() : close;
                w.text.append(line.substr(i + 1, end - i - 1));
                i = end == line.size() ? end : end + 1;
            } else {
                w.text += line[i++];
            }
        }
        words.push_back(std::move(w));
    }
    std::vector<std::string> out;
    if (words.empty()) return out;
    // An unquoted program path with blanks: widen the first word while that finds a program.
    std::size_t first = 1;
    if (!words[0].quoted && !FindProgramPath(words[0].text)) {
        std::string candidate = words[0].text;
        // For C:\MY GAMES\VRD16.EXE /S the word "C:\MY" finds nothing, but joined with the next
        // one it does, so first becomes 2 and "/S" remains an argument. Widening stops at a quoted
        // word, and if nothing is found the words stay as split. Each join puts in one space,
        // however many blanks the line had.
        for (std::size_t k = 1; k < words.size() && !words[k].quoted; ++k) {
            candidate += " " + words[k].text;
            if (FindProgramPath(candidate)) {
                words[0].text = candidate;
                first = k + 1;
                break;
            }
        }
    }
    out.push_back(words[0].text);
    for (std::size_t k = first; k < words.size(); ++k) out.push_back(words[k].text);
    return out;
}

}  // namespace platform
