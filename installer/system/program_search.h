#pragma once
// Finding the program for a name or a document, and what a program line runs.

#include <functional>
#include <string>

namespace installer::system {

// FindExecutable on the drives: a program (".EXE", ".COM", ".BAT", ".PIF" or an
// executable host file) that exists gives itself; an existing document gives the
// program of its extension in WIN.INI [Extensions] ("txt=NOTEPAD.EXE ^.TXT" gives
// "NOTEPAD.EXE"); anything else gives "". A relative file is taken in dir, or in the
// current directory when dir is empty.
std::string FindExecutableOnDrives(const std::string& file, const std::string& dir);

using FindExecutableFn = std::function<std::string(const std::string& file, const std::string& dir)>;

// The command text that runs file: the program itself, or its program, a blank and the
// document; "" when nothing is found.
std::string FindProgram(const std::string& file, const FindExecutableFn& findExecutable);

// What a program line (macros expanded) runs.
struct ProgramLineCommand {
  enum class Kind {
    kNothing,     // empty line
    kProgram,     // commandLine: the program found, a blank and the rest
    kDosCommand,  // commandLine: "COMMAND.COM /C" or "COMMAND.PIF /C", the word and the rest
    kNotFound,    // a name with "." that nothing finds: error 126 for notFoundText
  };
  Kind kind = Kind::kNothing;
  std::string commandLine;
  std::string dosCommand;    // for kDosCommand: the word and the rest
  std::string notFoundText;  // for kNotFound: the word and the rest
};

ProgramLineCommand ResolveProgramLine(const std::string& expandedLine,
                                      const std::function<std::string(const std::string&)>& fullSearch,
                                      const std::function<bool()>& commandPifFound);

}  // namespace installer::system
