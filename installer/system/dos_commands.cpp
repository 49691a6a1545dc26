#include "installer/system/dos_commands.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace installer::system {

namespace fs = std::filesystem;

namespace {

// The words of the command's arguments; double quotes group, switches ("/Q") dropped.
std::vector<std::string> Arguments(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // any records that a word has begun, so that a quoted empty word ("") is kept while a run of
  // blanks adds none.
  bool quoted = false, any = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && static_cast<unsigned char>(c) <= ' ') {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  std::vector<std::string> result;
  for (auto& w : words) {
    // Switches go before the arguments are counted, so "COPY /Y A B" still has two. A lone "/"
    // stays.
    if (!(w.size() >= 2 && w[0] == '/')) result.push_back(w);
  }
  return result;
}

std::optional<fs::path> OnDrives(const std::string& path) { return HostPathOnDrives(path); }

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The files a pattern names, as DOS paths.
std::optional<std::vector<std::string>> Files(const std::string& pattern) {
  // No value means the path was refused; an empty list means that nothing matched. Del accepts the
  // second case, Copy does not.
  if (!OnDrives(pattern)) return std::nullopt;
  std::vector<std::string> files;
  const std::string dir = platform::ExtractFilePath(pattern);
  if (HasWildcard(platform::ExtractFileName(pattern))) {
    for (const auto& e : platform::ListDirectory(pattern, platform::kListFiles)) {
      // The listing gives bare names, so the pattern's directory is put in front again.
      files.push_back(dir + e.name);
    }
  } else if (platform::FileExists(pattern)) {
    files.push_back(pattern);
  }
  return files;
}

DosCommandResult Del(const std::vector<std::string>& args) {
  if (args.empty()) return DosCommandResult::kFailed;
  bool ok = true;
  for (const auto& pattern : args) {
    const auto files = Files(pattern);
    if (!files) return DosCommandResult::kFailed;
    for (const auto& f : *files) {
      std::error_code ec;
      // A file that cannot be deleted does not stop the others. A refused pattern above does end
      // the command, and files of earlier patterns are gone by then.
      if (!fs::remove(*OnDrives(f), ec)) ok = false;
    }
  }
  return ok ? DosCommandResult::kDone : DosCommandResult::kFailed;
}

DosCommandResult Copy(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return DosCommandResult::kFailed;
  const auto files = Files(args[0]);
  const std::string target = args.size() == 2 ? args[1] : std::string(".");
  const auto targetHost = OnDrives(target);
  if (!files || !targetHost || files->empty()) return DosCommandResult::kFailed;
  const bool intoDir = platform::DirectoryExists(target) ||
                       platform::IsPathSeparator(target.back());
  if (!intoDir && files->size() > 1) return DosCommandResult::kFailed;
  for (const auto& f : *files) {
    const fs::path to = intoDir ? *targetHost / platform::ExtractFileName(f) : *targetHost;
    // A new file renamed into place: a link at the target is replaced, never written through.
    const std::string from = OnDrives(f)->string();
    const auto bytes = platform::ReadFileBytes(from, std::numeric_limits<size_t>::max());
    if (!bytes || !platform::WriteFileAtomic(to.string(), *bytes)) return DosCommandResult::kFailed;
    // The copy is what the source is: a program copied stays a program.
    std::error_code ec;
    fs::permissions(to, fs::status(from, ec).permissions(), ec);
  }
  return DosCommandResult::kDone;
}

DosCommandResult OneDirectory(const std::vector<std::string>& args, char what) {
  if (args.size() != 1 || !OnDrives(args[0])) return DosCommandResult::kFailed;
  bool ok = false;
  if (what == 'M') {
    ok = platform::CreateDirectory(args[0]);
  } else if (what == 'R') {
    std::error_code ec;
    const fs::path dir = *OnDrives(args[0]);
    // fs::remove would also delete a plain file, hence the directory test. A directory that is not
    // empty is not removed.
    ok = fs::is_directory(dir, ec) && fs::remove(dir, ec);
  } else {
    ok = platform::SetCurrentDirectory(args[0]);
  }
  return ok ? DosCommandResult::kDone : DosCommandResult::kFailed;
}

}  // namespace

DosCommandResult RunDosCommand(const std::string& commandLine) {
  std::string rest = commandLine;
  std::string word = platform::AsciiUpper(SplitWord(rest));
  // "@ECHO OFF" is split into "@ECHO" and "OFF", and without the "@" it is handled as ECHO, which
  // succeeds without output.
  if (!word.empty() && word[0] == '@') word.erase(0, 1);
  if (word == "ECHO") return DosCommandResult::kDone;
  const auto args = Arguments(rest);
  if (word == "DEL" || word == "ERASE") return Del(args);
  if (word == "COPY") return Copy(args);
  if (word == "MD" || word == "MKDIR") return OneDirectory(args, 'M');
  if (word == "RD" || word == "RMDIR") return OneDirectory(args, 'R');
  if (word == "CD" || word == "CHDIR") {
    // CD without a directory changes nothing and counts as done.
    if (args.empty()) return DosCommandResult::kDone;
    return OneDirectory(args, 'C');
  }
  // kUnknown is kept apart from kFailed so that the caller can tell a word not handled here from a
  // command that went wrong.
  return DosCommandResult::kUnknown;
}

}  // namespace installer::system
