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

  const std::filesystem::path& Drives() const { return drives_; }
  const std::filesystem::path& Outside() const { return outside_; }

private:
  FuzzDrives();
  ~FuzzDrives();
  std::string Snapshot() const;

  std::filesystem::path root_, drives_, outside_;
  std::string outsideSnapshot_;
};

} // namespace fuzz
