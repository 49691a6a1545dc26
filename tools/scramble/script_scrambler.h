// Scrambling whole settings scripts for product makers: every marker line (the single
// character 21) raises the level of the lines after it, and a line at level k is
// scrambled k times, so that the installer's reader gets the plain lines back.
#pragma once

#include <string>
#include <vector>

#include "installer/core/scramble.h"

struct TScrambleResult {
    std::vector<std::string> Lines;
    std::string Error;  // empty on success; else why the script cannot be scrambled
};

// descramble: the reverse, to check or edit a scrambled script.
TScrambleResult ScrambleScript(const std::vector<std::string>& lines, const TScrambleKey& key,
                               bool descramble);
