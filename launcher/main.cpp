#include <iostream>
#include <string>
#include <vector>

#include "launcher/launch_command.h"

// Marks the program as a screen saver, as the desktop's screen-saver list expects; kept
// in a section of its own so that standard tools (readelf -p) can read it.
[[gnu::used, gnu::section(".moddesc")]] static const char kModuleDescription[] =
    "SCRNSAVE Vardel Prame";

int main(int argc, char** argv) {
    std::vector<std::string> argv_text(argv + 1, argv + argc);
    if (auto game = launcher::LaunchAssociatedGame(launcher::SplitArguments(argv_text), std::cerr)) {
        game->detach();
    }
    return 0;
}
