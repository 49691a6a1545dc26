// What the replace mode of a component does with a target file that already exists,
// and what the directory mode of a run does with a target directory.
#pragma once

#include <cstdint>
#include <functional>

namespace installer::install {

inline constexpr int32_t kAppendMode = 5;

// Whether an existing target is written: 0 or below keeps it, 1 replaces an older one
// after a Yes, 2 replaces an older one, 3 replaces after a Yes, 4 and above replace.
// ask is only called when the mode needs the answer.
bool ReplaceByMode(int32_t mode, bool targetOlder, const std::function<bool()>& ask);

// The target-directory test of a run: what to do for the mode and whether the
// directory exists.
enum class DirCheck {
    Go,            // go on
    AskExists,     // "~@ already exists. Continue with install?"
    AskMissing,    // "~@ does not exist.  Continue with install?"
    ErrorExists,   // "~@ already exists.", the run ends
    ErrorMissing,  // "~@ does not exist.", the run ends
};
DirCheck TargetDirCheck(int32_t mode, bool exists);

}  // namespace installer::install
