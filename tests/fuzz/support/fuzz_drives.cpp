/*
 * Builds a temporary root with two folders: drives, which an input may change, and outside, which
 * must stay as it was. Get makes the tree on first use and records everything but the drives;
 * Reset empties the drives, WriteDosFile and LinkOutside put files and links in place, and
 * CheckOutside compares the outside with the record. Confine works on the finished tree, because
 * Landlock rules are tied to folders that exist.
 */
#include "tests/fuzz/support/fuzz_drives.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_confinement.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Never returns, so callers may use an optional right after testing it. abort runs no destructors,
// which leaves the temporary root on disk.
void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz drives: %s %s\n", what, detail.c_str());
  std::abort();
}

} // namespace

FuzzDrives& FuzzDrives::Get() {
  static FuzzDrives drives;
  return drives;
}

FuzzDrives::FuzzDrives() {
  std::string tmpl = (fs::temp_directory_path() / "vp-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in tmpl itself, so root_ takes the finished name.
  if (!::mkdtemp(tmpl.data())) Fail("cannot make", tmpl);
  root_ = tmpl;
  drives_ = root_ / "drives";
  outside_ = root_ / "outside";
  // Files a hostile input would like to reach: an INI file, a plain file, a folder.
  fs::create_directories(outside_ / "sub");
  platform::WriteFileAtomic((outside_ / "app.cfg").string(), "[Evil]\r\nKey=Old\r\n");
  platform::WriteFileAtomic((outside_ / "notes.txt").string(), "not an INI file\r\n");
  platform::WriteFileAtomic((outside_ / "sub" / "file.ini").string(), "[A]\r\nB=C\r\n");
  std::error_code ec;
  // Kept before the chdir below, because relative folders on the command line are meant from here.
  startDir_ = fs::current_path(ec);
  ::setenv("DOS_DRIVES", drives_.c_str(), 1);
  ::unsetenv("WINDIR");
  // Relative host names resolve here, outside the drives.
  if (::chdir(outside_.c_str()) != 0) Fail("cannot enter", outside_.string());
  outsideSnapshot_ = Snapshot();
  Reset();
}

FuzzDrives::~FuzzDrives() {
  // root_ is not among the writable folders, so with the check still on its removal would abort.
  EndWriteCheck();
  std::error_code ec;
  fs::current_path(root_.parent_path(), ec);
  fs::remove_all(root_, ec);
  // Confined, the folder itself only goes as a folder (remove() tries a file first).
  ::rmdir(root_.c_str());
}

void FuzzDrives::Reset() {
  std::error_code ec;
  // The folder itself stays: a confinement holds on to it.
  fs::create_directories(drives_, ec);
  // remove_all deletes a link and not what it points to, so links made by LinkOutside go without
  // touching the outside folder.
  for (const fs::directory_entry& e : fs::directory_iterator(drives_, ec)) fs::remove_all(e.path(), ec);
  fs::create_directories(drives_ / "a", ec);
  fs::create_directories(drives_ / "c" / "WINDOWS" / "SYSTEM", ec);
  if (ec) Fail("cannot make", drives_.string());
  platform::ResetCurrentDirectories();
}

void FuzzDrives::WriteDosFile(const std::string& dosPath, std::string_view bytes) {
  const std::optional<std::string> host = platform::ToHostPath(dosPath);
  if (!host) Fail("no host path for", dosPath);
  std::error_code ec;
  fs::create_directories(fs::path(*host).parent_path(), ec);
  if (!platform::WriteFileAtomic(*host, bytes)) Fail("cannot write", *host);
}

void FuzzDrives::LinkOutside(const std::string& dosPath, const std::string& outsidePlace) {
  const std::optional<std::string> host = platform::ToHostPath(dosPath);
  if (!host) Fail("no host path for", dosPath);
  std::error_code ec;
  fs::remove_all(*host, ec);
  fs::create_directories(fs::path(*host).parent_path(), ec);
  // An empty outsidePlace links to the outside folder itself, "sub" to the folder below it. The
  // name must be free, hence the removal above.
  fs::create_directory_symlink(outsidePlace.empty() ? outside_ : outside_ / outsidePlace, *host, ec);
  if (ec) Fail("cannot link", *host);
}

namespace {

// The folders libFuzzer writes to, from the command line: the first corpus folder (new
// inputs) and the folder of the artifact prefix (findings).
std::vector<fs::path> FuzzerOutputFolders(const fs::path& startDir) {
  std::vector<fs::path> out;
  const std::string cmdline = platform::ReadFileBytes("/proc/self/cmdline").value_or("");
  std::vector<std::string> args;
  // Each argument ends with a zero byte; an empty one is kept, and a last one without its zero
  // runs to the end of the text.
  for (std::size_t start = 0, end; start < cmdline.size(); start = end + 1) {
    end = cmdline.find('\0', start);
    if (end == std::string::npos) end = cmdline.size();
    args.push_back(cmdline.substr(start, end - start));
  }
  bool corpusSeen = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    for (const char* option : {"-artifact_prefix=", "-exact_artifact_path="}) {
      if (a.rfind(option, 0) != 0) continue;
      // An absolute value replaces startDir. With -artifact_prefix=out/ the folder is out below
      // startDir; with out/crash- the parent is taken, which is the same folder.
      const fs::path value = startDir / a.substr(std::strlen(option));
      out.push_back(a.back() == '/' ? value : value.parent_path());
    }
    std::error_code ec;
    if (a.empty() || a[0] == '-' || corpusSeen || !fs::is_directory(startDir / a, ec)) continue;
    corpusSeen = true;
    out.push_back(startDir / a);
  }
  return out;
}

} // namespace

void FuzzDrives::Confine() {
  ConfinedFolders folders;
  // New inputs and findings are written by this same process, so their folders must be open as
  // well.
  folders.writable = FuzzerOutputFolders(startDir_);
  folders.writable.push_back(drives_);
  // Only for the clean-up at exit: the outside folder is watched by CheckOutside.
  folders.removable = {root_};
  ConfineWrites(folders);
}

std::string FuzzDrives::Expand(std::string_view text) const {
  static constexpr std::string_view kMarker = "@OUTSIDE@";
  std::string out;
  // Searches only the rest after each marker, so inserted text is not expanded again. With
  // /tmp/r/outside as the folder, x=@OUTSIDE@/a becomes x=/tmp/r/outside/a.
  for (std::size_t at; (at = text.find(kMarker)) != std::string_view::npos;) {
    out.append(text.substr(0, at));
    out.append(outside_.string());
    text.remove_prefix(at + kMarker.size());
  }
  out.append(text);
  return out;
}

// Every entry below the root but the drives folder: its name, kind, permissions and bytes.
std::string FuzzDrives::Snapshot() const {
  std::string s;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->path() == drives_) {
      it.disable_recursion_pending();
      continue;
    }
    // symlink_status describes a link itself, so a link put in place of a file shows as a change.
    // Permissions are written in decimal: mode 0644 appears as 420.
    const fs::file_status st = it->symlink_status();
    s += it->path().string();
    s += ' ';
    s += std::to_string(static_cast<int>(st.type()));
    s += ' ';
    s += std::to_string(static_cast<unsigned>(st.permissions()));
    if (st.type() == fs::file_type::regular) {
      s += ' ';
      s += platform::ReadFileBytes(it->path().string()).value_or("?");
    }
    s += '\n';
  }
  return s;
}

void FuzzDrives::CheckOutside() const {
  if (Snapshot() != outsideSnapshot_) Fail("something outside the drives folder changed below", root_.string());
  std::error_code ec;
  // On an error current_path returns an empty path, which fails this comparison as well.
  if (fs::current_path(ec) != outside_) Fail("the working directory moved from", outside_.string());
}

} // namespace fuzz
