#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

// The screen-saver launcher: finds the game program through the game-file association
// in WIN.INI and starts it with the launcher's own arguments appended.
namespace launcher {

inline constexpr std::size_t kMaxCommandLine = 255;

// The command line made of the association value (cut at its first blank, which drops
// the " ^.VRD" pattern) and each argument with a blank before it, never longer than
// 255 characters: an argument that does not fit whole is cut at the limit and nothing
// further is appended.
std::string BuildLaunchCommand(std::string_view association,
                               const std::vector<std::string>& arguments);

// The launcher's arguments as Windows gave them: runs of characters with codes above 32.
std::vector<std::string> SplitArguments(const std::vector<std::string>& argv);

// The launcher's whole run: reads WIN.INI [Extensions] "vrd" and starts the command line.
// With no association nothing starts (the arguments alone are never a program) and a
// note goes to notes, as it does when the associated program cannot be started; empty
// when nothing was started. No box is ever shown.
std::optional<platform::Process> LaunchAssociatedGame(const std::vector<std::string>& arguments,
                                                      std::ostream& notes);

}  // namespace launcher
