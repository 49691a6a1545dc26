#pragma once
// Unpacking of the installer's own ".ORV" archives: a 4-byte header, then members of
// name, DOS attributes, DOS time stamp, expanded size and an LZHUF stream each.

#include <cstdint>
#include <string>

namespace installer::archive {

// What the unpacker needs from the installer around it.
class OrvHost {
 public:
  virtual ~OrvHost() = default;
  // The host file for a DOS file name; empty when it cannot be mapped.
  virtual std::string HostPath(const std::string& dosFile) = 0;
  virtual void Unpacking(const std::string& memberName) = 0;  // status line
  // Logs a file the member is about to make for the uninstall; false when that cannot
  // be logged, and the member is then not written.
  virtual bool LogNewFile(const std::string& dosFile) = 0;
  // Before a member replaces (or is appended to) a file that is there already; false
  // when the file must stay as it is.
  virtual bool KeepExisting(const std::string& /*dosFile*/) { return true; }
  virtual void AddToGauge(int32_t bytes) = 0;                 // progress
  // A member whose name would leave the destination; it is decoded to nowhere.
  virtual void RefusedName(const std::string& memberName) = 0;
  // A member that cannot be read: its stream or its header is cut short, or its stated
  // size is impossible. memberName is empty when not even the name could be read.
  // Nothing after it can be read in step, so the unpacking ends there.
  virtual void UnreadableMember(const std::string& /*memberName*/) {}
};

// A member name that can stand below a directory: no path parts, no drive, no
// control characters, not empty.
bool IsSafeMemberName(const std::string& name);

// The DOS directory the members of an archive go to: `target` itself when it holds
// no ".", otherwise its directory part; with a trailing "\" unless empty.
std::string OrvOutputDirectory(const std::string& target);

inline constexpr int kOrvAppendMode = 5;

// Unpacks every member of the archive at `archiveHostPath` below the DOS target.
// True when the archive holds members and every one of them was written completely.
bool DecompressLzhArchive(const std::string& archiveHostPath, const std::string& target,
                          int mode, OrvHost& host);

}  // namespace installer::archive
