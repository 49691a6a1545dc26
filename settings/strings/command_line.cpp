/*
 * Tells switches from file names in one command-line argument and hands program starts to the
 * platform layer.
 */
#include "settings/strings/command_line.h"

#include "platform/path_text.h"
#include "platform/process.h"

namespace settings {
namespace {

bool isLetter(char c) {
    char u = platform::AsciiUpper(c);
    return u >= 'A' && u <= 'Z';
}

// "/" + letter + optional digits, and nothing else.
bool isSlashSwitch(const std::string& arg) {
    if (arg.size() < 2 || arg[0] != '/' || !isLetter(arg[1])) return false;
    for (std::size_t i = 2; i < arg.size(); ++i)
        if (arg[i] < '0' || arg[i] > '9') return false;
    return true;
}

}  // namespace

char GetSwitch(std::string& arg, std::size_t capacity) {
    // A lone letter outside these four is a file name, and so is a lone "-".
    if (arg.size() == 1) {
        char u = platform::AsciiUpper(arg[0]);
        if (u == 'A' || u == 'C' || u == 'P' || u == 'S') {
            arg.clear();
            return u;
        }
        return '\0';
    }
    // A dash accepts any second character, so "-5" yields '5'; a slash must pass the stricter
    // test.
    if ((arg.size() >= 2 && arg[0] == '-') || isSlashSwitch(arg)) {
        char u = platform::AsciiUpper(arg[1]);
        // The letter is taken first because arg is overwritten here: "/B40" returns 'B' and leaves
        // "40".
        arg = CutText(std::string_view(arg).substr(2), capacity);
        return u;
    }
    return '\0';
}

void RunProgram(const std::string& program, const std::vector<std::string>& args) {
    platform::StartDetached(program, args);
}

}  // namespace settings
