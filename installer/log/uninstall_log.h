#pragma once
// The uninstall log's lines and the backup names of edited files.

#include <string>
#include <vector>

// The line types of the uninstall log.
enum class TLogLineKind {
  Empty, Dir, File, Restore, Path, Auto, Conf, Ini, IniDel, Font, Group, Item, Unknown
};

// The type of a log line (its first word, ignoring case; SHELL reads as AUTO) and, in
// argument, the rest of the line.
TLogLineKind ClassifyLogLine(const std::string& line, std::string& argument);

// The file name with its extension (from the last "." after the last "\" or ":")
// replaced by bakExt, or bakExt appended when it has none.
std::string BackupName(const std::string& fileName, const std::string& bakExt);

// Deletes any file b, then renames file a to b; true when the rename succeeded. Both
// must lie inside the drives folder.
bool MoveToBackup(const std::string& a, const std::string& b);

// Reads a text file's lines (CR LF or LF); false when it cannot be read.
bool ReadLogLines(const std::string& hostPath, std::vector<std::string>& lines);
// Writes lines with CR LF through a temporary file and a rename; false on failure.
bool WriteLogLines(const std::string& hostPath, const std::vector<std::string>& lines);
