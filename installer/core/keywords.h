// The keyword table of the settings script.
#pragma once

#include <string>

class TMainWindow1;

enum class TKeywordKind {
    Immediate,   // sets a value at once, only while the condition value is true
    Recorded,    // appends a record carrying the current condition, always
    Always,      // changes the last component whatever the condition value
    Structural,  // IF, ELSE, ENDIF, REM
};

struct TKeyword {
    const char* Name;
    TKeywordKind Kind;
    bool NeedsText;  // the line is invalid when the argument text is empty
    // Checks the arguments (validity never depends on the condition value) and, when
    // act is set, applies them. False: the line is invalid and nothing changed.
    bool (*Handler)(TMainWindow1& w, std::string args, bool act);

    bool Apply(TMainWindow1& w, const std::string& args) const;
};

// The keyword of that name, ignoring letter case; nullptr when there is none.
const TKeyword* FindKeyword(const std::string& word);
