// Waiting for the program that started this one to end.
#pragma once

namespace installer::handover {

// Blocks until the parent process has ended (this process then has another parent), at
// most timeoutMs; true when it ended.
bool WaitForParentToEnd(int timeoutMs);

}  // namespace installer::handover
