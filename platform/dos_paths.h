#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// DOS paths on Linux. A drives folder stands for the drive letters: drive C: is its
// subfolder "c", and so on. The folder comes from the environment variable DOS_DRIVES,
// default ~/.local/share/VardelPrame/drives (read on every call, so tests can set it).
//
// Each component of a DOS path is matched ignoring case against what exists (an exact
// match wins; among several others the first in byte order); a component that does not
// exist is used as written, so new names are created as written. '\' and '/' both
// separate. ".." above a drive's root is refused, and so is a path that a symbolic link
// on the drives leads out of the drives folder (a link in the last place that names a
// file stands for itself). A path that begins with '/' is a Linux absolute path and
// passes through unchanged.
//
// The current drive and the current directory of each drive are held here, never in the
// process (no chdir). The current directory may also be a Linux directory outside the
// drives; relative names then resolve against it. At start the current directory is the
// working directory the process was started in.

namespace platform {

// --- drives and system directories --------------------------------------------------------

std::string DrivesFolder();                // absolute host folder of the drives
std::string DriveFolder(char driveLetter); // DrivesFolder() + "/c" for 'C' or 'c'

// "C:\WINDOWS", or the DOS path in WINDIR; no trailing separator.
std::string WindowsDirectory();
// WindowsDirectory() + "\SYSTEM".
std::string SystemDirectory();

// Creates the drive folder of the Windows directory and the Windows and System
// directories when they are missing. False when that fails.
bool EnsureWindowsDirectories();

// --- mapping -------------------------------------------------------------------------------

// The host path of a DOS, relative or Linux absolute path; empty when refused (no path,
// a bad drive, ".." above the root, a link out of the drives folder, a NUL character).
std::optional<std::string> ToHostPath(std::string_view path);

// The DOS spelling of a host path inside the drives folder ("C:\WINDOWS\WIN.INI", the
// components as they are on disk); any other path comes back unchanged.
std::string ToDosPath(std::string_view hostPath);

// The path made absolute in DOS form ("C:\GAMES\X.PGN"), or the Linux absolute path for
// a name that resolves outside the drives; empty when refused. Nothing is looked up on
// disk: case stays as written.
std::string ExpandPath(std::string_view path);

// --- current drive and directories ---------------------------------------------------------

char GetCurrentDrive();                    // 'A' to 'Z'
// The current directory: "C:\GAMES" (the root is "C:\"), or a Linux absolute path.
std::string GetCurrentDirectory();
// The current directory of one drive in DOS form.
std::string GetCurrentDirectoryOf(char driveLetter);
// Changes the current directory (and the drive when the path names one); "D:" alone
// changes the drive only. False, and nothing changes, when the directory does not exist.
bool SetCurrentDirectory(std::string_view path);
// Back to the start state: drive C:, every drive at its root. For tests.
void ResetCurrentDirectories();

// --- files and listing ---------------------------------------------------------------------

bool FileExists(std::string_view path);       // an existing regular file (after mapping)
bool DirectoryExists(std::string_view path);
// Creates one directory (its parent must exist); true when it exists afterwards.
bool CreateDirectory(std::string_view path);
// Creates the directory and any missing parents.
bool CreateDirectories(std::string_view path);

// DOS wildcard match, ignoring ASCII case: '*' any run, '?' any one character; a pattern
// ending in ".*" also matches names without a dot ("*.*" matches every name), and one
// ending in a lone "." matches names without a dot only.
bool MatchesDosWildcard(std::string_view pattern, std::string_view name);

struct DirEntry {
    std::string name;          // as on disk
    bool directory = false;
    std::uintmax_t size = 0;   // bytes, 0 for directories
    std::int64_t modified = 0; // seconds since the Unix epoch
};

enum ListFlags : unsigned {
    kListFiles = 1,
    kListDirectories = 2,
    kListAll = kListFiles | kListDirectories,
};

// The entries matching the name part of pattern ("C:\GAMES\*.PGN"; a pattern that names
// a directory, or ends in a separator, lists "*.*" in it), without "." and "..", sorted by
// name ignoring ASCII case, then by bytes. Empty when the directory does not exist.
std::vector<DirEntry> ListDirectory(std::string_view pattern, unsigned flags = kListFiles);

}  // namespace platform
