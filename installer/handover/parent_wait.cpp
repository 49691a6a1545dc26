#include "installer/handover/parent_wait.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace installer::handover {

bool WaitForParentToEnd(int timeoutMs) {
    const pid_t parent = ::getppid();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
#ifdef SYS_pidfd_open
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, parent, 0));
    if (fd >= 0) {
        // Opened while the parent was still ours: the descriptor is that process.
        bool ended = ::getppid() != parent;
        while (!ended) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd p{fd, POLLIN, 0};
            const int n = ::poll(&p, 1, int(left.count()));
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
