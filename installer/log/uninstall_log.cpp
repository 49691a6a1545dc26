/*
 * Sorts uninstall log lines by their first word, reads, rewrites and extends log files, and moves
 * edited files to and from their backups. The log functions take host paths, while the backup
 * functions take DOS names and give up when HostPathOnDrives yields no path for them. ReadLogLines
 * reports a last line that was cut short as a flag, and WriteLogLines given that flag leaves the
 * line cut; AppendLogLines instead removes such a line before it adds new ones.
 * RestoreBackupIfSame finishes through MoveToBackup with the backup as the source.
 */
#include "installer/log/uninstall_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

// The argument serves as the work buffer: SplitWord takes the first word off it, so "FILE C:\X"
// gives File and leaves "C:\X". An unknown word is taken off too, so a caller that wants it must
// go back to line.
TLogLineKind ClassifyLogLine(const std::string& line, std::string& argument) {
  static const struct {
    const char* word;
    TLogLineKind kind;
  } kWords[] = {
      {"DIR", TLogLineKind::Dir},     {"FILE", TLogLineKind::File},
      {"RESTORE", TLogLineKind::Restore},
      {"PATH", TLogLineKind::Path},   {"AUTO", TLogLineKind::Auto},
      {"SHELL", TLogLineKind::Auto},  {"CONF", TLogLineKind::Conf},
      {"INI", TLogLineKind::Ini},     {"INIDEL", TLogLineKind::IniDel},
      {"INISECT", TLogLineKind::IniSection},
      {"FONT", TLogLineKind::Font},   {"GROUP", TLogLineKind::Group},
      {"ITEM", TLogLineKind::Item},
  };
  argument = line;
  const std::string word = SplitWord(argument);
  if (word.empty()) return TLogLineKind::Empty;
  for (const auto& w : kWords) {
    if (platform::EqualsIgnoreCase(word, w.word)) return w.kind;
  }
  return TLogLineKind::Unknown;
}

std::string BackupName(const std::string& fileName, const std::string& bakExt) {
  return fileName + bakExt;
}

std::string LegacyBackupName(const std::string& fileName, const std::string& bakExt) {
  const size_t nameStart = fileName.find_last_of("\\:");
  const size_t dot = fileName.rfind('.');
  // In "C:\A.B\X" the last dot belongs to the directory, and cutting there would lose the file
  // name, so bakExt is appended instead.
  if (dot == std::string::npos || (nameStart != std::string::npos && dot < nameStart)) {
    return fileName + bakExt;
  }
  return fileName.substr(0, dot) + bakExt;
}

bool MoveToBackup(const std::string& a, const std::string& b) {
  const auto hostA = installer::system::HostPathOnDrives(a);
  const auto hostB = installer::system::HostPathOnDrives(b);
  if (!hostA || !hostB) return false;
  std::error_code ec;
  if (fs::is_regular_file(*hostB, ec)) fs::remove(*hostB, ec);
  fs::rename(*hostA, *hostB, ec);
  return !ec;
}

namespace {

void DropTrailingEmpty(std::vector<std::string>& lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

}  // namespace

bool RestoreBackupIfSame(const std::string& fileName, const std::string& bakExt,
                         const std::vector<std::string>& lines) {
  std::vector<std::string> wanted = lines;
  DropTrailingEmpty(wanted);
  // The earlier name only counts where there is no backup under the current one.
  std::string backup = BackupName(fileName, bakExt);
  std::error_code ec;
  auto host = installer::system::HostPathOnDrives(backup);
  if (host && !fs::is_regular_file(*host, ec)) {
    backup = LegacyBackupName(fileName, bakExt);
    host = installer::system::HostPathOnDrives(backup);
  }
  if (!host || !fs::is_regular_file(*host, ec)) return false;
  // Trailing Ctrl-Z bytes, the DOS end-of-file mark, come off before the split; otherwise they
  // would form a last line that wanted does not have.
  std::optional<std::string> bytes = platform::ReadFileBytes(host->string());
  if (!bytes) return false;
  while (!bytes->empty() && bytes->back() == '\x1A') bytes->pop_back();
  std::vector<std::string> kept = platform::SplitLines(*bytes);
  DropTrailingEmpty(kept);
  // The comparison is exact, case included, and the move runs only after it holds, so an edited
  // file stays as it is.
  return kept == wanted && MoveToBackup(backup, fileName);
}

bool ReadLogLines(const std::string& hostPath, std::vector<std::string>& lines,
                  bool* lastLineCut) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  // Lines are gathered here first, so that a failed read leaves the caller's lines and flag
  // unchanged.
  std::vector<std::string> read;
  std::string line;
  bool cut = false;
  while (std::getline(in, line)) {
    // "A\r\nB" ends with cut true for B. After "A\r\n" the next getline fails without entering the
    // loop, so cut stays false.
    cut = in.eof();  // getline stopped at the end of the file, not at a line end
    if (!line.empty() && line.back() == '\r') line.pop_back();
    read.push_back(line);
  }
  if (in.bad()) return false;
  lines = std::move(read);
  if (lastLineCut) *lastLineCut = cut;
  return true;
}

bool WriteLogLines(const std::string& hostPath, const std::vector<std::string>& lines,
                   bool lastLineCut) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  // Takes the last CR LF off again: "A\r\nB\r\n" becomes "A\r\nB", which ReadLogLines reports as
  // cut.
  if (lastLineCut && !lines.empty()) text.resize(text.size() - 2);
  std::error_code ec;
  fs::create_directories(fs::path(hostPath).parent_path(), ec);
  return platform::WriteFileAtomic(hostPath, text);
}

bool AppendLogLines(const std::string& hostPath, const std::vector<std::string>& lines) {
  // Reading is needed for the backward search below, and O_APPEND puts each write at the current
  // end, which is the new one after a truncation. O_NOFOLLOW makes the open fail when the file
  // name itself is a symbolic link.
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return false;
  }
  // A cut last line goes back to the end of the last whole line.
  off_t end = info.st_size;
  // The search steps back until the byte before end is a line feed: "FILE A\r\nDI" has 10 bytes
  // and end stops at 8. A file without any line feed goes back to 0.
  char c = '\n';
  while (end > 0 && ::pread(fd, &c, 1, end - 1) == 1 && c != '\n') --end;
  if (end != info.st_size && ::ftruncate(fd, end) != 0) {
    ::close(fd);
    return false;
  }
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  std::size_t done = 0;
  bool ok = true;
  // write may take only part of the text, so the loop goes on from done; a call interrupted by a
  // signal is repeated.
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  if (ok && ::fdatasync(fd) != 0) ok = false;
  // A line only partly written would be read as another: the file goes back to its end
  // before this call.
  if (!ok && ::ftruncate(fd, end) == 0) ::fdatasync(fd);
  if (::close(fd) != 0) ok = false;
  return ok;
}
