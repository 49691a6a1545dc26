// Waiting for the installer that started TOSSOVER to end.
#pragma once

#include <optional>
#include <string_view>

namespace installer::handover {

// The descriptor that a "/WAITFD:n" word names (n from 0 to 9999); empty for any other word.
std::optional<int> EndOfRunSwitchValue(std::string_view word);

// Whether fd is an open pipe.
bool IsPipe(int fd);

// Blocks until the pipe fd has reached its end of file, that is until every holder of
// its write end has ended, at most timeoutMs; true when it did. Anything written to the
// pipe is read and passed over.
bool WaitForEndOfFile(int fd, int timeoutMs);

// Blocks until the parent process has ended (this process then has another parent), at
// most timeoutMs; true when it ended. A parent that ended before the call is not seen.
bool WaitForParentToEnd(int timeoutMs);

}  // namespace installer::handover
