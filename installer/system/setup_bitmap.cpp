/*
 * Looks through one folder for a picture file by name, preferring an exact match to one that
 * differs only in case.
 */
#include "installer/system/setup_bitmap.h"

#include <filesystem>

#include "platform/path_text.h"
#include "platform/process.h"

namespace installer::system {

namespace fs = std::filesystem;

std::string FindSetupBitmap(const std::string& folder, const std::string& resourceName) {
  if (resourceName.empty() || resourceName.find_first_of("/\\:") != std::string::npos ||
      resourceName.find("..") != std::string::npos) {
    return {};
  }
  // LOGO becomes LOGO.bmp, while LOGO.DIB is searched for as it stands.
  const std::string wanted = platform::ExtractFileExt(resourceName).empty()
                                 ? resourceName + ".bmp"
                                 : resourceName;
  std::error_code ec;
  std::string match;
  // For a folder that cannot be opened, the error code form gives an end iterator, so the result
  // is empty.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(ec)) continue;
    if (name == wanted) return entry.path().string();
    // The first match ignoring case is kept while the loop goes on looking for an exact one.
    if (match.empty() && platform::EqualsIgnoreCase(name, wanted)) match = entry.path().string();
  }
  return match;
}

std::string LoadSetupBitmap(const std::string& resourceName) {
  return FindSetupBitmap(fs::path(platform::ProgramFileName()).parent_path().string(), resourceName);
}

}  // namespace installer::system
