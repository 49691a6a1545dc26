#pragma once
// The uninstall log's lines and the backup names of edited files.

#include <string>
#include <vector>

// The line types of the uninstall log.
// IniSection ("INISECT file,section"): the install appended that section for a key;
// the undo removes it once nothing is left in it.
enum class TLogLineKind {
  Empty, Dir, File, Restore, Path, Auto, Conf, Ini, IniDel, IniSection, Font, Group, Item, Unknown
};

// The type of a log line (its first word, ignoring case; SHELL reads as AUTO) and, in
// argument, the rest of the line.
TLogLineKind ClassifyLogLine(const std::string& line, std::string& argument);

// The file name with bakExt appended: X.INI and X.DAT have backups of their own.
std::string BackupName(const std::string& fileName, const std::string& bakExt);
// The name earlier versions backed up under, which their logs still mean: the extension
// (from the last "." after the last "\" or ":") replaced by bakExt, or bakExt appended.
std::string LegacyBackupName(const std::string& fileName, const std::string& bakExt);

// When lines are the content of the file's backup (trailing empty lines aside), moves
// the backup back over the file, which so gets its bytes and time stamp again; true then.
// The backup is looked for under both names.
bool RestoreBackupIfSame(const std::string& fileName, const std::string& bakExt,
                         const std::vector<std::string>& lines);

// Deletes any file b, then renames file a to b; true when the rename succeeded. Both
// must lie inside the drives folder.
bool MoveToBackup(const std::string& a, const std::string& b);

// Reads a text file's lines (CR LF or LF); false when it cannot be read. A last line
// without its line end is a line cut short (a full disk, a killed writer): it is still
// put in lines, and lastLineCut, when given, tells so.
bool ReadLogLines(const std::string& hostPath, std::vector<std::string>& lines,
                  bool* lastLineCut = nullptr);
// Writes lines with CR LF through a temporary file and a rename; false on failure. With
// lastLineCut the last line is written without its line end, so that it stays a line
// that cannot be read.
bool WriteLogLines(const std::string& hostPath, const std::vector<std::string>& lines,
                   bool lastLineCut = false);
// Appends lines with CR LF to the file (made when missing) and flushes them to the disk
// before it returns, so that a log line outlasts a kill of the installer right after it.
// A last line without its line end was cut short and is dropped first: completed, it
// would read as another line. False when not all of it could be written.
bool AppendLogLines(const std::string& hostPath, const std::vector<std::string>& lines);
