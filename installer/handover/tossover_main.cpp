// TOSSOVER [/WAITFD:n] COPY SCRIPT...: the installer's hand-over. Started by an installer
// that has copied itself away, it waits until that installer has ended and then starts
// the copy with the script (and any further arguments), without a shell.
//
// The installer hands over the read end of a pipe whose write end only it holds, as
// descriptor n: its end of file comes exactly when the installer has ended, also when
// that happened before TOSSOVER got to look. Without /WAITFD, or when n is no pipe,
// TOSSOVER waits for its parent process instead, which misses an installer that has
// already ended.
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "installer/handover/parent_wait.h"
#include "platform/process.h"

namespace ho = installer::handover;

namespace {

constexpr int kLongestWaitMs = 30 * 60 * 1000;

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::optional<int> endOfRun;
    if (!words.empty() && (endOfRun = ho::EndOfRunSwitchValue(words.front()))) words.erase(words.begin());
    if (words.empty()) return 2;
    if (endOfRun && !ho::IsPipe(*endOfRun)) endOfRun.reset();
    // An installer that does not end within the longest wait is left alone: a second
    // installer beside it could only get in its way.
    const bool ended = endOfRun ? ho::WaitForEndOfFile(*endOfRun, kLongestWaitMs)
                                : ho::WaitForParentToEnd(kLongestWaitMs);
    if (endOfRun) ::close(*endOfRun);
    if (!ended) return 1;
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    return platform::StartDetached(words.front(), arguments) ? 0 : 1;
}
