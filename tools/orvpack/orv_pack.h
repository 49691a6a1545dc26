// ".ORV" archives of files, as the installer unpacks them.
#pragma once

#include <string>
#include <vector>

namespace tools::orvpack {

// Packs the files (host paths) into one archive at outPath, each member named by its
// file name (which must be a plain name of at most 255 bytes) and stamped with the
// file's time. False with a message in error when a file cannot be read or named, or the
// archive cannot be written.
bool PackOrvArchive(const std::string& outPath, const std::vector<std::string>& files, std::string& error);

// Writes the MS COMPRESS form of the file at inPath to outPath.
bool PackSzddFile(const std::string& inPath, const std::string& outPath, std::string& error);

}  // namespace tools::orvpack
