#pragma once
// The installer's own small command interpreter for program lines whose first word is
// no program (DEL, ERASE, COPY, MD, RD, CD, ECHO). It never runs a shell, and every path
// it touches must lie on the drives.

#include <string>

namespace installer::system {

enum class DosCommandResult {
  kDone,     // the command ran (DEL of nothing included, as the DOS command)
  kFailed,   // it ran but could not do its work, or a path lay outside the drives
  kUnknown,  // not one of the built-in commands
};

DosCommandResult RunDosCommand(const std::string& commandLine);

}  // namespace installer::system
