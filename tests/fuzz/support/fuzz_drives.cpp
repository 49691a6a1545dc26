#include "tests/fuzz/support/fuzz_drives.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/dos_paths.h"
#include "platform/file_io.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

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
  if (!::mkdtemp(tmpl.data())) Fail("cannot make", tmpl);
  root_ = tmpl;
  drives_ = root_ / "drives";
  outside_ = root_ / "outside";
  // Files a hostile input would like to reach: an INI file, a plain file, a folder.
  fs::create_directories(outside_ / "sub");
  platform::WriteFileAtomic((outside_ / "app.cfg").string(), "[Evil]\r\nKey=Old\r\n");
  platform::WriteFileAtomic((outside_ / "notes.txt").string(), "not an INI file\r\n");
  platform::WriteFileAtomic((outside_ / "sub" / "file.ini").string(), "[A]\r\nB=C\r\n");
  ::setenv("DOS_DRIVES", drives_.c_str(), 1);
  ::unsetenv("WINDIR");
  // Relative host names resolve here, outside the drives.
  if (::chdir(outside_.c_str()) != 0) Fail("cannot enter", outside_.string());
  outsideSnapshot_ = Snapshot();
  Reset();
}

FuzzDrives::~FuzzDrives() {
  std::error_code ec;
  fs::current_path(root_.parent_path(), ec);
  fs::remove_all(root_, ec);
}

void FuzzDrives::Reset() {
  std::error_code ec;
  fs::remove_all(drives_, ec);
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

std::string FuzzDrives::Expand(std::string_view text) const {
  static constexpr std::string_view kMarker = "@OUTSIDE@";
  std::string out;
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
  if (fs::current_path(ec) != outside_) Fail("the working directory moved from", outside_.string());
}

} // namespace fuzz
