/*
 * Reads a whole file into lines and writes lines back, resolving the DOS path to a host path each
 * time.
 */
#include "installer/dosfiles/text_lines.h"

#include "platform/dos_paths.h"
#include "platform/file_io.h"

std::optional<std::vector<std::string>> LoadTextLines(const std::string& dosPath) {
    const std::optional<std::string> host = platform::ToHostPath(dosPath);
    if (!host) return std::nullopt;
    std::optional<std::string> bytes = platform::ReadFileBytes(*host);
    // A mark left in place would end up before appended lines, and DOS text reading stops at it.
    if (!bytes) return std::nullopt;
    while (!bytes->empty() && bytes->back() == '\x1A') bytes->pop_back();
    return platform::SplitLines(*bytes);
}

bool SaveTextLines(const std::string& dosPath, const std::vector<std::string>& lines) {
    const std::optional<std::string> host = platform::ToHostPath(dosPath);
    return host && platform::WriteFileAtomic(*host, platform::JoinLinesCrlf(lines));
}
