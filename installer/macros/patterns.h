// The pattern language of conditions and INPUT masks, and the character masks it is
// built on. Plain functions; TMainWindow1::MaskMatch expands macros before them.
#pragma once

#include <string>
#include <string_view>

// Value against pattern: True/False, groups, OR, AND, NOT, a leading comparison
// (<> <= >= == < > =), else a character mask with "*" for any run.
bool MatchPattern(std::string_view value, std::string_view pattern);

// Equal lengths; "?" any character but a blank, "@" a letter, "#" a digit, any other
// character itself (a to z ignoring case).
bool MatchMaskChars(std::string_view value, std::string_view mask);

// First position (from 1) where piece laid over text passes MatchMaskChars; 0 when none
// or when piece is longer; an empty piece is found at 1.
int PosMask(std::string_view text, std::string_view piece);

// The structural rules shared by the condition and the pattern language, with the
// evaluator of the whole language for the parts: innermost parentheses, " OR ", " AND ", a leading "NOT ".
// Returns true and sets result when one of them applies.
template <class Fn>
bool EvaluateStructure(std::string_view text, Fn&& evaluate, bool& result);

#include "installer/macros/patterns_structure.h"
