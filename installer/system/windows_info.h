#pragma once
// The Windows version and the directories behind ~WINVER, ~WINTYPE, ~WINNAME and ~FONTS.

#include <string>

#include "installer/core/installer_system.h"

namespace installer::system {

// "3.10": the major version, ".", the minor version in two digits.
std::string VersionText(const TWindowsVersion& version);

// 0 up to version 3.11, 1 above.
int WindowsTypeOf(const TWindowsVersion& version);

// "Windows 3.1" (0), "Windows 95" (1), "Windows NT" (anything else).
std::string WindowsTypeName(int type);

// The System directory when the version text sorts below "3.5", else the Windows
// directory's FONTS subdirectory.
std::string FontsDirFor(const std::string& versionText, const std::string& windowsDir,
                        const std::string& systemDir);

// The version the installer reports on this machine: WINVER ("3.10", "3.95") when set
// and valid, else 3.95.
TWindowsVersion HostWindowsVersion();

}  // namespace installer::system
