/*
 * Derives texts, a type number and the fonts directory from a Windows version, which itself comes
 * from the environment or a default.
 */
#include "installer/system/windows_info.h"

#include <cstdio>
#include <cstdlib>

namespace installer::system {

std::string VersionText(const TWindowsVersion& version) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", version.Major, version.Minor);
  return text;
}

int WindowsTypeOf(const TWindowsVersion& version) {
  // Version 3.11 gives 3 * 100 + 11 = 311 and type 0, while 3.50 gives 350 and type 1.
  return version.Major * 100 + version.Minor <= 311 ? 0 : 1;
}

std::string WindowsTypeName(int type) {
  switch (type) {
    case 0: return "Windows 3.1";
    case 1: return "Windows 95";
    default: return "Windows NT";
  }
}

std::string FontsDirFor(const std::string& versionText, const std::string& windowsDir,
                        const std::string& systemDir) {
  // Texts are compared by character: "3.10" sorts below "3.5", "3.95" does not.
  if (versionText < "3.5") return systemDir;
  std::string dir = windowsDir;
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir + "FONTS";
}

TWindowsVersion HostWindowsVersion() {
  TWindowsVersion v{3, 95};
  if (const char* env = std::getenv("WINVER")) {
    int major = 0, minor = 0;
    char dot = 0;
    // All three parts must be read and both numbers lie in 0 to 99, so "4" and "4,0" leave the
    // default.
    if (std::sscanf(env, "%d%c%d", &major, &dot, &minor) == 3 && dot == '.' && major >= 0 &&
        major < 100 && minor >= 0 && minor < 100) {
      v = {major, minor};
    }
  }
  return v;
}

}  // namespace installer::system
