// TMainWindow1's uninstall log, backups, directories and the uninstall run.

#include <algorithm>
#include <filesystem>
#include <limits>

#include "installer/core/main_window.h"
#include "installer/install/install_names.h"
#include "installer/log/uninstall_log.h"
#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace {

// INI, INIDEL, INISECT and FONT lines are undone after the others, last first, so that
// two changes of one key restore the value from before the first and a section the
// install added goes after its keys. FILE lines come after them, in their order, so that
// an INI file the install created is judged by what the undo left in it.
struct DeferredUndo {
  TLogLineKind kind;
  std::string argument;
};

void UndoDeferred(TMainWindow1& w, const DeferredUndo& d) {
  if (d.kind == TLogLineKind::Font) {
    if (w.System.RemoveFontResource(d.argument)) w.System.BroadcastFontChange();
    return;
  }
  std::string rest = d.argument;
  const std::string file = w.NextField(rest);
  const std::string section = w.NextField(rest);
  if (d.kind == TLogLineKind::IniSection) {
    w.RemoveAddedIniSection(file, section);
    return;
  }
  const size_t eq = rest.find('=');
  std::string key = rest.substr(0, eq);
  while (!key.empty() && static_cast<unsigned char>(key.back()) <= ' ') key.pop_back();
  std::string value = eq == std::string::npos ? std::string() : rest.substr(eq + 1);
  const size_t start = value.find_first_not_of(" \t");
  value = start == std::string::npos ? std::string() : value.substr(start);
  // "key=" is a key that was there with an empty value: it gets that value back.
  const bool keepEmpty = d.kind == TLogLineKind::Ini && eq != std::string::npos && value.empty();
  w.WriteToIni(file, section, key, value, d.kind == TLogLineKind::IniDel, keepEmpty);
}

// The name is compared first; equivalent then finds the same file under another spelling or
// through a link. If it reports an error, the file counts as a different one.
bool IsRunningInstaller(TMainWindow1& w, const std::string& file) {
  if (platform::EqualsIgnoreCase(file, w.System.ProgramFile())) return true;
  const auto a = platform::ToHostPath(file);
  const auto b = platform::ToHostPath(w.System.ProgramFile());
  std::error_code ec;
  return a && b && fs::equivalent(*a, *b, ec);
}

// The name BackupFile keeps a file's previous content under.
std::string BackupNameOf(const TMainWindow1& w, const std::string& file) {
  std::string backup = BackupName(file, w.BakExt);
  // BackupFile and the RESTORE line both get the name here. The cut has to be the same on both
  // sides, or an uninstall would look for a backup under another name than the one it was written
  // to.
  if (backup.size() > kMaxText) backup.resize(kMaxText);
  return backup;
}

// Nothing in it but blanks (or nothing at all): what an undo leaves of a file it created.
bool HoldsOnlyBlanks(const fs::path& host) {
  constexpr std::uintmax_t kLargestBlank = 4096;
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(host, ec);
  if (ec || size > kLargestBlank) return false;
  const auto bytes = platform::ReadFileBytes(host.string(), kLargestBlank);
  if (!bytes) return false;
  return std::all_of(bytes->begin(), bytes->end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x1A'; });
}

// The undo of a FILE line.
bool DeleteLoggedFile(TMainWindow1& w, const std::string& file) {
  const auto host = installer::system::HostPathOnDrives(file);
  if (!host) return false;
  std::error_code ec;
  if (!fs::is_regular_file(*host, ec) || IsRunningInstaller(w, file)) return true;
  // An empty file is nobody's: no question for it.
  if (!HoldsOnlyBlanks(*host) &&
      (PosNoCase(w.System.SystemDir(), file) > 0 || PosNoCase(w.System.WindowsDir(), file) > 0)) {
    if (!w.AskYesNo(w.MessageText(145), file, 145)) return true;
  }
  return fs::remove(*host, ec);
}

// The log is kept, read and deleted only inside the drives folder.
std::optional<std::string> LogHostPath(const std::string& logName) {
  const auto host = installer::system::HostPathOnDrives(logName);
  return host ? std::optional<std::string>(host->string()) : std::nullopt;
}

// A line that does not parse: a type word the log does not know, an INI line without its
// argument, or bytes that no line of a log holds (control characters).
bool IsUnreadableLogLine(const std::string& line) {
  for (const unsigned char c : line)
    if (c < 0x20 && c != '\t') return true;
  std::string arg;
  switch (ClassifyLogLine(line, arg)) {
    case TLogLineKind::Unknown:
      return true;
    case TLogLineKind::Ini:
    case TLogLineKind::IniDel:
    case TLogLineKind::IniSection:
      return arg.empty();
    default:
      return false;
  }
}

// Undoes or collects one line; deferred lines go to `deferred` when it is given.
bool ReplayLogLine(TMainWindow1& w, const std::string& line, std::vector<DeferredUndo>* deferred) {
  if (IsUnreadableLogLine(line)) return false;
  std::string arg;
  const TLogLineKind kind = ClassifyLogLine(line, arg);
  switch (kind) {
    case TLogLineKind::Empty:
      return true;
    case TLogLineKind::File:
      // A log is a file like any other: it may only name files on the drives.
      if (!installer::system::HostPathOnDrives(arg)) return false;
      if (deferred) {
        deferred->push_back({kind, arg});
        return true;
      }
      return DeleteLoggedFile(w, arg);
    case TLogLineKind::Restore: {
      // A replaced file that existed before: its backup goes back over it (under the
      // name earlier versions gave it when there is none under today's).
      std::string backup = BackupNameOf(w, arg);
      if (!platform::FileExists(backup)) backup = LegacyBackupName(arg, w.BakExt);
      const auto host = installer::system::HostPathOnDrives(arg);
      const auto backupHost = installer::system::HostPathOnDrives(backup);
      std::error_code ec;
      if (!host || !backupHost || !fs::is_regular_file(*backupHost, ec)) return false;
      return MoveToBackup(backup, arg);
    }
    case TLogLineKind::Dir:
      if (!installer::system::HostPathOnDrives(arg)) return false;
      w.DirsToRemove.push_front(StripBackslash(arg));
      return true;
    case TLogLineKind::Path:
      AddScriptItem(w.PathList, arg, "");
      return true;
    case TLogLineKind::Auto:
      AddScriptItem(w.AutoList, arg, "");
      return true;
    case TLogLineKind::Conf:
      AddScriptItem(w.ConfList, arg, "");
      return true;
    case TLogLineKind::Ini:
    case TLogLineKind::IniDel:
    case TLogLineKind::IniSection: {
      if (arg.empty()) return false;
      // Like every other line, an INI line may only reach a file on the drives.
      std::string rest = arg;
      if (!installer::system::HostPathOnDrives(w.NextField(rest))) return false;
    }
      [[fallthrough]];
    case TLogLineKind::Font:
      if (deferred) {
        deferred->push_back({kind, arg});
      } else {
        UndoDeferred(w, {kind, arg});
      }
      return true;
    case TLogLineKind::Group:
      w.Group = arg;
      return true;
    case TLogLineKind::Item:
      w.ItemList.push_back({"", w.Group, arg});
      return true;
    case TLogLineKind::Unknown:
      return false;
  }
  return false;
}

}  // namespace

void TMainWindow1::OpenLogFile() {
  if (LogName.empty()) return;
  const auto host = LogHostPath(LogName);
  std::error_code ec;
  const bool exists = host && fs::exists(*host, ec);
  LogLastLineCut = false;
  LogAppending = false;
  if (host && !exists && Uninstalling) return;
  // The file's lines replace those of the list it was read into or written from; what
  // this run logged since (directories made by the directory dialog's Browse) follows.
  std::vector<std::string> fresh(LogLines.begin() + std::ptrdiff_t(std::min(LogLinesInFile, LogLines.size())),
                                 LogLines.end());
  if (exists || !host) {
    std::vector<std::string> loaded;
    if (!host || !ReadLogLines(*host, loaded, &LogLastLineCut)) {
      WriteError(142, LogName);
      // An install run goes on without a log it could write to: nothing it would log
      // is done, and the file is left as it is.
      if (!Uninstalling) {
        LogAppending = true;
        LogWriteFailed = true;
        LogHostFile.clear();
      }
      return;
    }
    // The install run appends to the file, which first drops a cut last line (see
    // AppendLogLines); the list follows it. The uninstall run keeps it, to report it.
    if (LogLastLineCut && !Uninstalling && !loaded.empty()) loaded.pop_back();
    loaded.insert(loaded.end(), fresh.begin(), fresh.end());
    LogLines = std::move(loaded);
  } else {
    fresh = LogLines;
  }
  LogLinesInFile = LogLines.size() - fresh.size();
  if (Uninstalling) return;

  // The install run: from here on every line goes to the file as it is logged.
  LogAppending = true;
  LogWriteFailed = false;
  LogHostFile = *host;
  if (LogLastLineCut) WriteError(142, LogName);
  if (fresh.empty()) return;
  if (AppendLogLines(LogHostFile, fresh)) {
    LogLinesInFile = LogLines.size();
  } else {
    LogWriteFailed = true;
    WriteError(142, LogName);
  }
}

bool TMainWindow1::AddLogFile(const std::string& line) {
  LogLines.push_back(line);
  if (!LogAppending) return true;
  if (!LogHostFile.empty() && AppendLogLines(LogHostFile, {line})) {
    if (!LogWriteFailed) LogLinesInFile = LogLines.size();
    return true;
  }
  if (!LogWriteFailed) WriteError(142, LogName);
  LogWriteFailed = true;
  return false;
}

bool TMainWindow1::LogComingChange(const std::string& line) {
  if (AddLogFile(line)) return true;
  LogLines.pop_back();
  return false;
}

void TMainWindow1::CloseLogFile() {
  if (LogName.empty()) return;
  const bool appended = LogAppending && !LogWriteFailed;
  const bool unwritable = LogAppending && LogHostFile.empty();
  LogAppending = false;
  LogWriteFailed = false;
  if (appended || unwritable) return;
  // Written whole: the lines that could not be appended get another chance.
  const auto host = LogHostPath(LogName);
  if (!host || !WriteLogLines(*host, LogLines)) {
    WriteError(142, LogName);
    return;
  }
  LogLinesInFile = LogLines.size();
}

bool TMainWindow1::LoggedAsInstalled(const std::string& file) const {
  for (const std::string& line : LogLines) {
    std::string arg;
    const TLogLineKind kind = ClassifyLogLine(line, arg);
    if ((kind == TLogLineKind::File || kind == TLogLineKind::Restore) && platform::EqualsIgnoreCase(arg, file))
      return true;
  }
  return false;
}

bool TMainWindow1::KeepReplacedFile(const std::string& file) {
  if (LoggedAsInstalled(file)) return true;
  std::string backup;
  return BackupFile(file, backup) && LogComingChange("RESTORE " + file);
}

bool TMainWindow1::BackupFile(const std::string& fileName, std::string& backupName) {
  backupName = BackupNameOf(*this, fileName);
  const auto from = installer::system::HostPathOnDrives(fileName);
  const auto to = installer::system::HostPathOnDrives(backupName);
  if (!from || !to) return false;
  const auto bytes = platform::ReadFileBytes(from->string(), std::numeric_limits<size_t>::max());
  if (!bytes || !platform::WriteFileAtomic(to->string(), *bytes)) return false;
  // The backup keeps the file's time stamp, which it gets back when it is restored.
  std::error_code ec;
  fs::last_write_time(*to, fs::last_write_time(*from, ec), ec);
  return true;
}

bool TMainWindow1::MakeDir(const std::string& dir) {
  if (dir.empty() || dir == "\\" || dir.substr(1) == ":\\" || platform::DirectoryExists(dir)) {
    return true;
  }
  const std::string d = StripBackslash(dir);
  if (!installer::system::HostPathOnDrives(d)) return false;
  const size_t cut = d.find_last_of("\\:");
  const std::string parent = cut == std::string::npos ? std::string() : d.substr(0, cut + 1);
  if (parent == d || parent == dir) return false;  // a drive that is not there
  if (!MakeDir(parent)) return false;
  // Into a log file that is being written the line goes first: a directory whose line
  // cannot be logged is not made.
  if (LogAppending) return LogComingChange("DIR " + d) && platform::CreateDirectory(d);
  if (!platform::CreateDirectory(d)) return false;
  AddLogFile("DIR " + d);
  return true;
}

bool TMainWindow1::RemoveDir(const std::string& dir) {
  const auto host = installer::system::HostPathOnDrives(StripBackslash(dir));
  std::error_code ec;
  return host && fs::is_directory(*host, ec) && fs::remove(*host, ec);
}

bool TMainWindow1::ProcessLogLine(const std::string& line) {
  return ReplayLogLine(*this, line, nullptr);
}

void TMainWindow1::UninstallProgram() {
  Uninstalling = true;
  if (AskYesNo(MessageText(143), "", 143)) {
    LogName = MakeAbsolute(MainDir, LogName);
    LogLines.clear();
    OpenLogFile();
    // A last line without its line end was cut short: what it named cannot be known.
    const bool cut = LogLastLineCut && !LogLines.empty();
    std::string cutLine;
    if (cut) {
      cutLine = LogLines.back();
      LogLines.pop_back();
    }
    if (LogLines.empty() && !cut) {
      WriteError(144, "");
    } else {
      UninstallSucceeded = !cut;
      FreeScriptItems(PathList);
      FreeScriptItems(AutoList);
      FreeScriptItems(ConfList);
      IniFile.clear();
      IniSection.clear();
      FreeRecords(IniList);
      FreeRecords(ItemList);

      std::vector<DeferredUndo> deferred;
      std::vector<std::string> failed;
      std::vector<std::string> restored;
      bool unreadable = cut;
      for (const std::string& line : LogLines) {
        if (!ReplayLogLine(*this, line, &deferred)) {
          UninstallSucceeded = false;
          failed.push_back(line);
          if (IsUnreadableLogLine(line)) unreadable = true;
          continue;
        }
        std::string arg;
        if (ClassifyLogLine(line, arg) == TLogLineKind::Restore) restored.push_back(arg);
      }
      if (unreadable) WriteError(142, LogName);
      for (auto it = deferred.rbegin(); it != deferred.rend(); ++it)
        if (it->kind != TLogLineKind::File) UndoDeferred(*this, *it);
      FlushIniFile();
      std::vector<std::string> copyDirs;
      for (const DeferredUndo& d : deferred) {
        if (d.kind != TLogLineKind::File) continue;
        if (!DeleteLoggedFile(*this, d.argument)) {
          UninstallSucceeded = false;
          failed.push_back("FILE " + d.argument);
        }
        const std::string dir = installer::install::DirectoryPart(d.argument);
        if (std::none_of(copyDirs.begin(), copyDirs.end(),
                         [&](const std::string& c) { return platform::EqualsIgnoreCase(c, dir); }))
          copyDirs.push_back(dir);
      }
      // A file written halfway (the installer killed) leaves its temporary file, which
      // only the installer writes, in the directory of the file.
      for (const std::string& dir : copyDirs) {
        for (const platform::DirEntry& entry : platform::ListDirectory(dir + "*.*")) {
          if (!IsInstallTempName(entry.name)) continue;
          if (const auto host = installer::system::HostPathOnDrives(dir + entry.name)) {
            std::error_code ec;
            if (fs::is_regular_file(fs::symlink_status(*host, ec))) fs::remove(*host, ec);
          }
        }
      }

      if (NotEmptyList(PathList) || NotEmptyList(AutoList)) UninstallAutoExec();
      if (NotEmptyList(ConfList)) UninstallConfigSys();
      if (NotEmptyList(ItemList)) UninstallProgMan();

      // A complete uninstall deletes the log first, so that the directory holding it goes
      // with the others.
      const auto logHost = LogHostPath(LogName);
      if (UninstallSucceeded) {
        std::error_code ec;
        if (logHost) fs::remove(*logHost, ec);
        LogName.clear();
        LogLines.clear();
        LogLinesInFile = 0;
      }
      ConsumeList(RemoveList, [&](TScriptItem& item) {
        std::string file = item.Text;
        FileReplaceAll(file);
        // A file of the user's that the install had replaced is the user's again.
        if (std::any_of(restored.begin(), restored.end(),
                        [&](const std::string& r) { return platform::EqualsIgnoreCase(r, file); }))
          return;
        // The script names these files; they may only be on the drives.
        if (const auto host = installer::system::HostPathOnDrives(file)) {
          std::error_code ec;
          if (fs::is_regular_file(*host, ec)) fs::remove(*host, ec);
        }
      });
      std::vector<std::string> dirsLeft;
      while (!DirsToRemove.empty()) {
        const std::string dir = DirsToRemove.front();
        DirsToRemove.pop_front();
        DirAccessible(dir);
        DirAccessible("..");
        if (!RemoveDir(dir) && platform::DirectoryExists(dir)) dirsLeft.push_back("DIR " + dir);
      }

      // What could not be undone stays in the log, so that the uninstall can be run
      // again; a line cut short stays last and cut.
      if (!UninstallSucceeded) {
        LogLines = failed;
        LogLines.insert(LogLines.end(), dirsLeft.rbegin(), dirsLeft.rend());
        if (cut) LogLines.push_back(cutLine);
        if (!logHost || !WriteLogLines(*logHost, LogLines, cut)) WriteError(142, LogName);
        LogLinesInFile = LogLines.size();
      }
    }
  }
  Uninstalling = false;
  WriteMsg(MessageText(UninstallSucceeded ? 133 : 134), "");
}
