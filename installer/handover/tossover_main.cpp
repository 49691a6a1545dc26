// TOSSOVER COPY SCRIPT...: the installer's hand-over. Started by an installer that has
// copied itself away, it waits until that installer has ended and then starts the copy
// with the script (and any further arguments), without a shell.
#include <string>
#include <vector>

#include "installer/handover/parent_wait.h"
#include "platform/process.h"

namespace {

constexpr int kLongestWaitMs = 30 * 60 * 1000;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    // An installer that does not end within the longest wait is left alone: a second
    // installer beside it could only get in its way.
    if (!installer::handover::WaitForParentToEnd(kLongestWaitMs)) return 1;
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    return platform::StartDetached(argv[1], arguments) ? 0 : 1;
}
