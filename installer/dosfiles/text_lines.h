// Text files the installer edits in place (AUTOEXEC.BAT, CONFIG.SYS, INI files, stamped
// files), as lists of lines. Lines are never cut; files are written with CR LF through
// a temporary file and a rename.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Only files inside the drives folder are read and written.

// The lines of the file a DOS path names; a trailing end-of-file mark (^Z) is dropped.
// Nothing when the file is missing or unreadable.
std::optional<std::vector<std::string>> LoadTextLines(const std::string& dosPath);
// Writes the lines with CR LF; false when the file cannot be written.
bool SaveTextLines(const std::string& dosPath, const std::vector<std::string>& lines);
