// Editing INI text held as a list of lines: the one change of an INI script line or of
// an undo, and what of it must be logged so that the uninstall can undo it.
#pragma once

#include <string>
#include <vector>

struct TIniEdit {
    std::string Section;
    std::string Key;
    std::string Value;
    bool Remove = false;  // delete the line Key=Value instead of setting Key
    bool Device = false;  // SYSTEM.INI "Device" lines: a section holds several
    bool KeepEmpty = false;  // an empty Value sets Key to it instead of deleting Key
};

// One log line to write: INIDEL (an added line, which the undo deletes while it still
// holds its value) or INI (a key's previous value, which the undo writes back).
struct TIniLogEntry {
    bool IniDel = false;
    std::string Key;
    std::string Value;
};

struct TIniEditResult {
    std::vector<TIniLogEntry> Log;  // in the order they are to be logged
    bool Deleted = false;           // at least one line was deleted
    bool SectionAdded = false;      // the section was appended for the new line
};

// Applies the edit to lines (a section of an empty name never matches). An empty Key
// deletes every entry of the section that has a value; an empty Value deletes every
// line of Key; otherwise Key=Value replaces the first line of Key (in Device mode: is
// added unless that very line is there) or is inserted after the section's last
// non-empty line, the section being appended when missing.
TIniEditResult EditIniLines(std::vector<std::string>& lines, const TIniEdit& edit);

// Removes the section when it is the file's last and holds nothing but blank lines: its
// header, what follows it and the one blank line before it (added with it). True when
// removed.
bool RemoveSectionIfEmpty(std::vector<std::string>& lines, const std::string& section);

// True when no line begins with "[".
bool IniTextHasNoSection(const std::vector<std::string>& lines);

// Trailing empty lines removed.
void DropTrailingEmptyLines(std::vector<std::string>& lines);
