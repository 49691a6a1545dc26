#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and safe writes on host paths (map DOS paths with ToHostPath first).

namespace platform {

// The bytes of a regular file; empty when it is missing, unreadable or larger than
// maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& hostPath,
                                         std::size_t maxBytes = std::size_t{64} << 20);

// Writes through a temporary file beside the target and a rename, keeping the old file's
// permissions: a failed write leaves the old file as it was and returns false. tempName,
// when given, is the temporary file's name in the target's directory, ending in "XXXXXX"
// for the letters that make it free; otherwise it is the target's name and ".XXXXXX".
bool WriteFileAtomic(const std::string& hostPath, std::string_view bytes,
                     std::string_view tempName = {});

// Text lines: split at LF with a CR before it dropped; a last line without a line break
// counts. Written back with CRLF after every line.
std::vector<std::string> SplitLines(std::string_view text);
// Text lines ended by CR LF, LF or CR alone (game files and scripts of any origin); a
// last line without a line break counts.
std::vector<std::string> SplitTextLines(std::string_view text);
std::string JoinLinesCrlf(const std::vector<std::string>& lines);

}  // namespace platform
