#include "installer/handover/parent_wait.h"

#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>

#include "installer/handover/end_of_run_switch.h"

namespace installer::handover {

namespace {

constexpr int kHighestDescriptor = 9999;

int MsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0 : int(left.count());
}

}  // namespace

std::optional<int> EndOfRunSwitchValue(std::string_view word) {
    if (word.substr(0, kEndOfRunSwitch.size()) != kEndOfRunSwitch) return std::nullopt;
    const std::string_view digits = word.substr(kEndOfRunSwitch.size());
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int fd = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
    if (error != std::errc() || end != digits.data() + digits.size() || fd < 0 || fd > kHighestDescriptor)
        return std::nullopt;
    return fd;
}

bool IsPipe(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
}

bool WaitForEndOfFile(int fd, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, MsLeft(deadline));
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) return false;  // the time is up
        if (n < 0 || (p.revents & (POLLERR | POLLNVAL))) return false;
        if (!(p.revents & POLLIN)) return true;  // hung up: no writer is left
        char passedOver[256];
        const ssize_t got = ::read(fd, passedOver, sizeof passedOver);
        if (got == 0) return true;
        if (got < 0 && errno != EINTR && errno != EAGAIN) return false;
    }
}

bool WaitForParentToEnd(int timeoutMs) {
    const pid_t parent = ::getppid();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
    if (fd >= 0) {
        // Opened while the parent was still ours: the descriptor is that process.
        bool ended = ::getppid() != parent;
        while (!ended) {
            const int left = MsLeft(deadline);
            if (left <= 0) break;
            pollfd p{fd, POLLIN, 0};
            const int n = ::poll(&p, 1, left);
            if (n > 0 || ::getppid() != parent) ended = true;
            else if (n < 0 && errno != EINTR) break;
        }
        ::close(fd);
        return ended || ::getppid() != parent;
    }
#endif
    // Without process descriptors: look at the parent every tenth of a second.
    while (::getppid() == parent) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

}  // namespace installer::handover
