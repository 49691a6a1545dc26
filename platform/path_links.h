#pragma once

#include <optional>
#include <string>
#include <string_view>

// Symbolic links in host paths: where a path really leads.

namespace platform {

// The absolute host path with the symbolic links of its existing part followed
// ("/d/link/new" with link -> /t gives "/t/new"); the part that does not exist is kept as
// written. The last entry is followed only when followLast. Nothing for a relative path
// or a loop of links.
std::optional<std::string> ResolveLinks(std::string_view absolutePath, bool followLast = true);

// Whether the host path, resolved as above, lies inside the folder (resolved too) or is
// the folder itself.
bool LeadsInside(std::string_view absolutePath, std::string_view folder, bool followLast = true);

}  // namespace platform
