/*
 * Turns a numeric mode and the state of a target into a decision. Nothing here touches the disk:
 * the caller finds out whether the target is older or exists.
 */
#include "installer/install/replace_rules.h"

namespace installer::install {

bool ReplaceByMode(int32_t mode, bool targetOlder, const std::function<bool()>& ask) {
    if (mode <= 0) return false;
    switch (mode) {
        // The age test stands first, so a target that is not older is kept without a question.
        case 1: return targetOlder && ask();
        case 2: return targetOlder;
        case 3: return ask();
        default: return true;
    }
}

DirCheck TargetDirCheck(int32_t mode, bool exists) {
    if (mode <= 0) return exists ? DirCheck::AskExists : DirCheck::Go;
    switch (mode) {
        case 1: return exists ? DirCheck::Go : DirCheck::AskMissing;
        case 2: return exists ? DirCheck::ErrorExists : DirCheck::Go;
        case 3: return exists ? DirCheck::Go : DirCheck::ErrorMissing;
        default: return DirCheck::Go;
    }
}

}  // namespace installer::install
