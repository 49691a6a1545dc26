#pragma once
// The installer's own bitmaps: files beside the program ("NAME.bmp" for the resource
// name NAME), found ignoring case.

#include <string>

namespace installer::system {

// The host file of the bitmap named `resourceName` in `folder`; empty when none.
std::string FindSetupBitmap(const std::string& folder, const std::string& resourceName);

// FindSetupBitmap in the running program's directory.
std::string LoadSetupBitmap(const std::string& resourceName);

}  // namespace installer::system
