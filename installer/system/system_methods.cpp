// TMainWindow1's program search, program lines and fonts.

#include "installer/core/main_window.h"
#include "installer/strings/install_strings.h"
#include "installer/system/dos_commands.h"
#include "installer/system/drive_confinement.h"
#include "installer/system/fot_file.h"
#include "installer/system/program_search.h"
#include "installer/system/program_wait.h"
#include "installer/system/truetype_name.h"
#include "platform/dos_paths.h"
#include "platform/path_text.h"

namespace sys = installer::system;

// Searches for the name as given, then in InstDir, then in MainDir if searchMain is set, and stops
// at the first hit. Macros are replaced in a copy first. The result is command text from
// FindProgram, so for a document it holds the program as well.
std::string TMainWindow1::FullSearch(const std::string& name, bool searchMain) {
  std::string n = name;
  StringReplaceAll(n);
  if (n.empty()) return {};
  auto find = [this](const std::string& file, const std::string& dir) {
    return System.FindExecutable(file, dir);
  };
  std::string found = sys::FindProgram(n, find);
  // A name with a directory part already says where the file lies, so the other folders are not
  // tried.
  if (!found.empty() || platform::HasDirectoryPart(n)) return found;
  found = sys::FindProgram(MakeAbsolute(InstDir, n), find);
  if (!found.empty() || !searchMain) return found;
  return sys::FindProgram(MakeAbsolute(MainDir, n), find);
}

bool TMainWindow1::CanFind(const std::string& name, bool searchMain) {
  return !FullSearch(name, searchMain).empty();
}

// Runs one program line to its end. True means that a program was started or a built-in command
// did its work; how the program itself ended plays no part.
bool TMainWindow1::ExecProgWin(const std::string& programLine, int showState) {
  if (programLine.empty()) return false;
  std::string line = programLine;
  StringReplaceAll(line);
  // The program word is searched for in MainDir only when Installed is set, but COMMAND.PIF is
  // searched for there in either case.
  const sys::ProgramLineCommand command = sys::ResolveProgramLine(
      line, [this](const std::string& word) { return FullSearch(word, Installed); },
      [this] { return CanFind("COMMAND.PIF", true); });
  switch (command.kind) {
    case sys::ProgramLineCommand::Kind::kNothing:
      return false;
    case sys::ProgramLineCommand::Kind::kNotFound:
      WriteError(126, command.notFoundText);
      return false;
    case sys::ProgramLineCommand::Kind::kDosCommand:
      // The command interpreter's work is done by our own, without a shell.
      switch (sys::RunDosCommand(command.dosCommand)) {
        case sys::DosCommandResult::kDone:
          return true;
        case sys::DosCommandResult::kFailed:
          return false;
        // A word that was only assumed to be a command gets the same error 126 as a missing
        // program file.
        case sys::DosCommandResult::kUnknown:
          WriteError(126, command.dosCommand);
          return false;
      }
      return false;
    case sys::ProgramLineCommand::Kind::kProgram:
      return sys::StartProgramAndWait(System, User, command.commandLine, showState);
  }
  return false;
}

bool TMainWindow1::UpdateFonts() {
  Status.AddStatusProc(MessageText(123), "Fonts");
  bool result = true;
  ConsumeList(FontList, [&](TFontItem& item) {
    StringReplaceAll(item.FontFile);
    std::string registered = item.FontFile;
    if (PosNoCase(".TTF", item.FontFile) > 0) {
      const auto fontHost = sys::HostPathOnDrives(MakeAbsolute(System.SystemDir(), item.FontFile));
      item.FontName = fontHost ? sys::ReadTrueTypeFullName(fontHost->string()) : std::string();
      registered = platform::ChangeFileExt(item.FontFile, ".FOT");
      const std::string resource = MakeAbsolute(System.SystemDir(), registered);
      const bool isNew = !platform::FileExists(resource);
      const auto resourceHost = sys::HostPathOnDrives(resource);
      if (!resourceHost || !sys::CreateFotFile(resourceHost->string(), item.FontFile)) {
        result = false;
      } else if (isNew) {
        AddLogFile("FILE " + resource);
      }
    }
    if (System.AddFontResource(registered) != 0) {
      System.BroadcastFontChange();
    } else {
      result = false;
    }
    if (!WriteToIni(System.WindowsDir() + "\\WIN.INI", "fonts", item.FontName, registered,
                    false)) {
      result = false;
    }
    AddLogFile("FONT " + registered);
  });
  FlushIniFile();
  return result;
}
