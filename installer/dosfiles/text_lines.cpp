/*
 * Reads a DOS-named file into lines and writes lines back, resolving the name to a host path
 * first; a name that does not resolve fails before any file access.
 */
#include "installer/dosfiles/text_lines.h"

#include "installer/system/drive_confinement.h"
#include "platform/file_io.h"

std::optional<std::vector<std::string>> LoadTextLines(const std::string& dosPath) {
    const auto host = installer::system::HostPathOnDrives(dosPath);
    if (!host) return std::nullopt;
    std::optional<std::string> bytes = platform::ReadFileBytes(host->string());
    if (!bytes) return std::nullopt;
    while (!bytes->empty() && bytes->back() == '\x1A') bytes->pop_back();
    return platform::SplitLines(*bytes);
}

bool SaveTextLines(const std::string& dosPath, const std::vector<std::string>& lines) {
    const auto host = installer::system::HostPathOnDrives(dosPath);
    // Without a host path the && stops here, so nothing is written.
    return host && platform::WriteFileAtomic(host->string(), platform::JoinLinesCrlf(lines));
}
