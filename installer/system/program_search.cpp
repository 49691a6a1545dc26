/*
 * Finds what runs a file and sorts a program line into a kind with the texts its caller needs.
 * FindExecutableOnDrives answers for one name and directory, and FindProgram turns such an answer,
 * given through a callback, into command text. ResolveProgramLine also searches through callbacks
 * and starts nothing itself.
 */
#include "installer/system/program_search.h"

#include <unistd.h>

#include <filesystem>

#include "installer/strings/install_strings.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "platform/process.h"
#include "platform/profile.h"

namespace installer::system {

namespace {

bool HasProgramExtension(const std::string& file) {
  const std::string ext = platform::AsciiUpper(platform::ExtractFileExt(file));
  return ext == ".EXE" || ext == ".COM" || ext == ".BAT" || ext == ".PIF";
}

// Gives a host path only for an existing regular file, so an empty result covers a path without a
// host form, a directory and a missing file alike.
std::string HostOf(const std::string& file, const std::string& dir) {
  std::string name = file;
  if (!dir.empty() && !platform::IsLinuxAbsolutePath(file)) name = MakeAbsolute(dir, file);
  const auto host = platform::ToHostPath(name);
  std::error_code ec;
  return host && std::filesystem::is_regular_file(*host, ec) ? *host : std::string();
}

}  // namespace

std::string FindExecutableOnDrives(const std::string& file, const std::string& dir) {
  if (file.empty()) return {};
  const std::string host = HostOf(file, dir);
  // A file counts as a program by its extension or by the host's execute permission. The answer is
  // the name as given, not the host path.
  if (HasProgramExtension(file) || (!host.empty() && access(host.c_str(), X_OK) == 0)) {
    if (!host.empty()) return file;
    // A bare program name is also looked for along the program search path.
    if (!platform::HasDirectoryPart(file) && platform::FindProgramPath(file)) return file;
    return {};
  }
  if (host.empty()) return {};
  std::string ext = platform::ExtractFileExt(file);
  if (ext.size() < 2) return {};
  std::string association = platform::GetProfileString("Extensions", ext.substr(1), "");
  return FirstWord(association);
}

std::string FindProgram(const std::string& file, const FindExecutableFn& findExecutable) {
  const std::string found = findExecutable(file, "");
  // An answer equal to the file means it is itself the program. Any other answer opens it:
  // README.TXT with NOTEPAD.EXE gives "NOTEPAD.EXE README.TXT".
  if (found.empty() || platform::EqualsIgnoreCase(found, file)) return found;
  return found + " " + file;
}

ProgramLineCommand ResolveProgramLine(const std::string& expandedLine,
                                      const std::function<std::string(const std::string&)>& fullSearch,
                                      const std::function<bool()>& commandPifFound) {
  ProgramLineCommand result;
  std::string rest = expandedLine;
  const std::string word = SplitWord(rest);
  if (word.empty()) return result;
  const std::string wordAndRest = rest.empty() ? word : word + " " + rest;
  // A line that names the command interpreter itself is run by ours as well.
  if (platform::EqualsIgnoreCase(word, "COMMAND.COM") || platform::EqualsIgnoreCase(word, "COMMAND.PIF")) {
    std::string command = rest;
    // "COMMAND.COM /C DEL A.TXT" leaves "DEL A.TXT" as the DOS command. Without /C, or with
    // nothing after it, the line goes on to the normal search with rest untouched, since the split
    // works on a copy.
    if (platform::EqualsIgnoreCase(SplitWord(command), "/C") && !command.empty()) {
      result.kind = ProgramLineCommand::Kind::kDosCommand;
      result.dosCommand = command;
      result.commandLine = wordAndRest;
      return result;
    }
  }
  std::string program = fullSearch(word);
  if (program.empty()) {
    // A word with a dot is taken as a file name and reported as missing. Another unfound word is
    // only assumed to be a command; RunDosCommand answers kUnknown when it is not.
    if (word.find('.') != std::string::npos) {
      result.kind = ProgramLineCommand::Kind::kNotFound;
      result.notFoundText = word + " " + rest;
      return result;
    }
    result.kind = ProgramLineCommand::Kind::kDosCommand;
    result.dosCommand = wordAndRest;
    program = std::string(commandPifFound() ? "COMMAND.PIF /C" : "COMMAND.COM /C") + " " + word;
  } else {
    result.kind = ProgramLineCommand::Kind::kProgram;
  }
  result.commandLine = rest.empty() ? program : program + " " + rest;
  return result;
}

}  // namespace installer::system
