// A temporary drives folder (DOS_DRIVES) for targets that touch files, beside a folder
// that stands for the rest of the host: the working directory and the place the
// marker @OUTSIDE@ of an input names. After each input, anything changed outside the
// drives folder aborts the run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzDrives {
public:
  // The one folder of the process, made on first use and removed at a normal exit.
  static FuzzDrives& Get();

  // Empties the drives folder and makes drives A: and C: with C:\WINDOWS\SYSTEM.
  void Reset();
  // Writes bytes to the file a DOS path names, making its directories.
  void WriteDosFile(const std::string& dosPath, std::string_view bytes);
  // The text with every "@OUTSIDE@" replaced by the outside folder's path.
  std::string Expand(std::string_view text) const;
  // Aborts when a file or directory outside the drives folder was made, changed or
  // removed since the folder was made.
  void CheckOutside() const;
  // From now on the process may change nothing but the drives folder (and what libFuzzer
  // writes): any other write aborts the run (see fuzz_confinement.h).
  void Confine();
  // Replaces a folder of the drives (DOS path; made when missing) by a symbolic link to
  // a place below the outside folder ("" for the folder itself).
  void LinkOutside(const std::string& dosPath, const std::string& outsidePlace);

  const std::filesystem::path& Drives() const { return drives_; }
  const std::filesystem::path& Outside() const { return outside_; }

private:
  FuzzDrives();
  ~FuzzDrives();
  std::string Snapshot() const;

  std::filesystem::path root_, drives_, outside_, startDir_;
  std::string outsideSnapshot_;
};

} // namespace fuzz
