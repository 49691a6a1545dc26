// Keeps a fuzz target's writes inside the folders it may change. Landlock (Linux 5.13 and
// later) refuses every other write in the kernel, wherever it comes from; and each write
// call of the C library (open for writing, rename, unlink, mkdir, ...) is checked before it
// runs, so that an attempt on any other place aborts the run instead of failing quietly.
#pragma once

#include <filesystem>
#include <vector>

namespace fuzz {

struct ConfinedFolders {
  std::vector<std::filesystem::path> writable;    // anything may change below these
  // Below these entries may only be removed, and each of them from its parent folder:
  // for the process's own clean-up at exit, which EndWriteCheck lets through.
  std::vector<std::filesystem::path> removable;
};

// Once per process; later calls change nothing. Says on standard error when the kernel
// refuses Landlock: the write calls are still checked then.
void ConfineWrites(const ConfinedFolders& folders);

// Lets the process's own clean-up through the check of the write calls.
void EndWriteCheck();

} // namespace fuzz
