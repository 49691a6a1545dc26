#pragma once
// Starting a program line and waiting, with the window kept responsive.

#include <string>

#include "installer/core/installer_system.h"
#include "installer/core/installer_user.h"

namespace installer::system {

// Starts commandLine; true when it started (32 or more), and then only after the
// program has ended. Window messages are processed meanwhile.
bool StartProgramAndWait(InstallerSystem& system, InstallerUser& user,
                         const std::string& commandLine, int showState);

}  // namespace installer::system
