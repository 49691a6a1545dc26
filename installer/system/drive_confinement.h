#pragma once
// Paths that come from files (a log, a program line) may only name places on the drives.

#include <filesystem>
#include <optional>
#include <string>

namespace installer::system {

// The host path of a DOS path when it lies inside the drives folder; nothing for Linux
// absolute paths, refused paths and anything that resolves outside the drives.
std::optional<std::filesystem::path> HostPathOnDrives(const std::string& path);

}  // namespace installer::system
