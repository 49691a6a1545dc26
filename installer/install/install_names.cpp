/*
 * Takes DOS and Linux paths apart as text and puts target and source names together from the
 * pieces. NameStart is the cut the splitting helpers share: DirectoryPart takes what lies before
 * it and NameExtension searches only after it, so a dot in a directory name is never taken for an
 * extension.
 */
#include "installer/install/install_names.h"

#include <algorithm>

#include "installer/strings/install_strings.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"

namespace installer::install {

namespace {

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::size_t NameStart(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string_view::npos ? 0 : cut + 1;
}

}  // namespace

// The dot counts as part of the result, so "READ." gives "." and not an empty string.
std::string NameExtension(std::string_view path) {
    const std::string_view name = path.substr(NameStart(path));
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string DirectoryPart(std::string_view path) { return std::string(path.substr(0, NameStart(path))); }

std::string TargetFileName(std::string_view sourceName, std::string_view destination) {
    const std::string sourceBase = settings::FileBaseName(sourceName);
    const std::string sourceExt = NameExtension(sourceName);
    const std::string destBase = settings::FileBaseName(destination.substr(NameStart(destination)));
    const std::string destExt = NameExtension(destination);
    std::string target = DirectoryPart(destination);
    // Base and extension are chosen separately: READ.TXT placed at "C:\APP\*.DOC" becomes
    // C:\APP\READ.DOC.
    target += destBase.empty() || HasWildcard(destBase) ? sourceBase : destBase;
    target += destExt.empty() || HasWildcard(destExt) ? sourceExt : destExt;
    return target;
}

std::string RestoreCompressedName(std::string target, char lastChar) {
    if (!target.empty() && target.back() == '_' && lastChar >= 'A' && lastChar <= 'Z')
        target.back() = lastChar;
    return target;
}

bool LooksLikeDirectory(std::string_view destination) {
    return destination.find_first_of(".*?") == std::string_view::npos;
}

std::string SourceInDirectory(std::string_view dir, std::string_view name) {
    std::string joined = MakeAbsolute(dir, name);
    if (platform::IsLinuxAbsolutePath(dir) && platform::IsLinuxAbsolutePath(joined) &&
        !platform::IsLinuxAbsolutePath(name)) {
        // Only the text after dir's length is changed, so a backslash within dir itself survives.
        // The min keeps the start inside joined when that is the shorter of the two.
        std::replace(joined.begin() + std::ptrdiff_t(std::min(dir.size(), joined.size())), joined.end(), '\\', '/');
    }
    return joined;
}

}  // namespace installer::install
