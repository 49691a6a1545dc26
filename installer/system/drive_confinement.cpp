/*
 * Turns a DOS path into a host path and returns it only when its normalized components begin with
 * those of the drives folder and go on beyond them.
 */
#include "installer/system/drive_confinement.h"

#include "platform/dos_paths.h"
#include "platform/path_text.h"

namespace installer::system {

namespace fs = std::filesystem;

std::optional<fs::path> HostPathOnDrives(const std::string& path) {
  if (path.empty() || platform::IsLinuxAbsolutePath(path)) return std::nullopt;
  const auto host = platform::ToHostPath(path);
  if (!host) return std::nullopt;
  const fs::path drives = fs::path(platform::DrivesFolder()).lexically_normal();
  const fs::path full = fs::path(*host).lexically_normal();
  auto d = drives.begin();
  auto f = full.begin();
  for (; d != drives.end(); ++d, ++f) {
    if (d->empty()) continue;
    // Whole components are compared, so with the drives at /x/drives the path /x/drives2/a is
    // refused.
    if (f == full.end() || *d != *f) return std::nullopt;
  }
  if (f == full.end()) return std::nullopt;  // the drives folder itself
  return full;
}

}  // namespace installer::system
