/*
 * Turns the WIN.INI association of the game files into a command line and starts it with the
 * launcher's arguments. The line is first joined under its length limit and then split into words
 * again for StartProgram; when nothing could be started the result is empty.
 */
#include "launcher/launch_command.h"

#include "platform/profile.h"

namespace launcher {

std::string BuildLaunchCommand(std::string_view association,
                               const std::vector<std::string>& arguments) {
    // Cutting the value first keeps command within the limit, so the subtraction in the loop
    // cannot wrap. "GAME.EXE ^.VRD" with the argument "/s" becomes "GAME.EXE /s".
    std::string command(association.substr(0, kMaxCommandLine));
    if (auto blank = command.find(' '); blank != std::string::npos) command.resize(blank);
    for (const auto& argument : arguments) {
        std::string piece = " " + argument;
        if (command.size() + piece.size() > kMaxCommandLine) {
            command += piece.substr(0, kMaxCommandLine - command.size());
            break;
        }
        command += piece;
    }
    return command;
}

std::vector<std::string> SplitArguments(const std::vector<std::string>& argv) {
    std::vector<std::string> arguments;
    for (const auto& text : argv) {
        std::string current;
        // The unsigned type keeps bytes above 127 as text; as negative chars they would count as
        // separators. One argument "a b" yields two.
        for (unsigned char c : text) {
            if (c > 32) {
                current += static_cast<char>(c);
            } else if (!current.empty()) {
                arguments.push_back(std::move(current));
                current.clear();
            }
        }
        if (!current.empty()) arguments.push_back(std::move(current));
    }
    return arguments;
}

std::optional<platform::Process> LaunchAssociatedGame(const std::vector<std::string>& arguments,
                                                      std::ostream& notes) {
    const std::string association = platform::GetProfileString("Extensions", "vrd", "");
    const std::string command = BuildLaunchCommand(association, arguments);
    // Without a program the line would start its first argument: "/s" or any path given.
    if (command.empty() || command.front() == ' ') {
        notes << "VARDEL: no game program is associated with .vrd files in WIN.INI "
                 "[Extensions]; nothing started.\n";
        return std::nullopt;
    }
    // Splitting the joined line, rather than passing the arguments on directly, makes the length
    // limit hold for what is started.
    std::vector<std::string> words = platform::SplitCommandLine(command);
    if (words.empty()) return std::nullopt;
    const std::string program = words.front();
    // StartProgram takes the program apart from its arguments, so the first word must go.
    words.erase(words.begin());
    std::optional<platform::Process> game = platform::StartProgram(program, words);
    if (!game) {
        notes << "VARDEL: the game program " << program
              << " associated with .vrd files in WIN.INI [Extensions] cannot be found or started; "
                 "nothing started.\n";
    }
    return game;
}

}  // namespace launcher
