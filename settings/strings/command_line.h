#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/strings/text_functions.h"

// The game's own command line: classifying arguments and starting programs.

namespace settings {

// The switch letter of one argument, in upper case, or '\0' for a file name.
// - One character A, C, P or S (either case) is that switch; arg becomes empty.
// - '-' and at least one more character ("-s", "-T10"): the second character; arg
//   becomes the text after it (the switch's value), cut to capacity.
// - '/' and a letter, with an optional number and nothing else ("/B40", "/s"): likewise.
//   Any other argument that begins with '/' is a Linux path, so "/home/u/x.pgn" is a file.
// - Anything else is a file name; arg is unchanged.
char GetSwitch(std::string& arg, std::size_t capacity = kShortTextMax);

// Starts program with the arguments and does not wait; a program that cannot be started
// is ignored. A program path with blanks needs no quoting.
void RunProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace settings
