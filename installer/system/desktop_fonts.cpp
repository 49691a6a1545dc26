#include "installer/system/desktop_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>
#include <vector>

#include "installer/system/drive_confinement.h"
#include "installer/system/fot_file.h"
#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "platform/process.h"

namespace installer::system {

namespace fs = std::filesystem;

namespace {

std::mutex& RefresherMutex() {
  static std::mutex m;
  return m;
}
// The process is started detached, so the cache may still be under construction when this returns.
void RunFcCache(const std::string& folder) { platform::StartDetached("fc-cache", {"-f", folder}); }

FontCacheRefresher& Refresher() {
  static FontCacheRefresher r = RunFcCache;
  return r;
}

// Fonts come from the drives only: a Linux path, here or in a resource file, finds nothing.
std::string FindFontHost(const std::string& name) {
  const auto onDrives = [](const std::string& dosPath) {
    const auto host = HostPathOnDrives(dosPath);
    std::error_code ec;
    return host && fs::is_regular_file(*host, ec) ? host->string() : std::string();
  };
  if (platform::HasDirectoryPart(name) || platform::IsLinuxAbsolutePath(name)) return onDrives(name);
  for (const std::string& dir : {platform::SystemDirectory(), platform::WindowsDirectory()}) {
    if (std::string host = onDrives(dir + "\\" + name); !host.empty()) return host;
  }
  return {};
}

bool IsResourceFile(const std::string& name) {
  return platform::EqualsIgnoreCase(platform::ExtractFileExt(name), ".FOT");
}

// The copy bears the registered name, with the real font's extension for a resource
// file, so that it can be found again after the resource file has gone.
std::string DesktopCopyName(const std::string& registeredFile, const std::string& fontHost) {
  std::string name = platform::AsciiUpper(platform::ExtractFileName(registeredFile));
  // "vrd.fot" naming "Vrd16.ttf" is stored as "VRD.TTF". Upper case gives a fixed spelling, which
  // matters on a case-sensitive file system.
  if (IsResourceFile(name)) name = platform::ChangeFileExt(name, platform::AsciiUpper(platform::ExtractFileExt(fontHost)));
  return name;
}

// Inside the font folder: the folders above it that the installer made, one a line, so
// that the last removal takes them away again and leaves every other folder alone.
constexpr const char* kMadeFoldersFile = ".folders-made";

// Makes the font folder and the folders missing above it; false when it is not there.
bool MakeFontFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  std::vector<fs::path> made;
  for (fs::path p = folder.parent_path(); !p.empty() && p != p.parent_path() && !fs::exists(p, ec);
       p = p.parent_path())
    made.push_back(p);
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return false;
  if (!made.empty()) {
    std::string lines;
    for (const fs::path& p : made) lines += p.string() + "\n";
    platform::WriteFileAtomic((folder / kMadeFoldersFile).string(), lines);
  }
  return true;
}

// Once the font folder holds no font, it goes, with the folders above it the installer
// made that are empty then.
void RemoveEmptyFontFolder(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename() != kMadeFoldersFile) return;
  if (ec) return;
  const auto listed = platform::ReadFileBytes((folder / kMadeFoldersFile).string(), 1 << 16);
  const std::vector<std::string> made = platform::SplitLines(listed.value_or(""));
  fs::remove(folder / kMadeFoldersFile, ec);
  if (!fs::remove(folder, ec)) return;
  for (fs::path p = folder.parent_path(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
    if (std::find(made.begin(), made.end(), p.string()) == made.end() || !fs::remove(p, ec)) return;
  }
}

}  // namespace

std::string UserFontFolder() {
  fs::path base;
  // A relative XDG_DATA_HOME is ignored and HOME is used. With neither usable the result is empty,
  // which adding and removing treat as failure.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {};
  }
  return (base / "fonts" / "VardelPrame").string();
}

void SetFontCacheRefresher(FontCacheRefresher refresher) {
  std::lock_guard<std::mutex> lock(RefresherMutex());
  Refresher() = refresher ? std::move(refresher) : FontCacheRefresher(RunFcCache);
}

void RefreshFontCache() {
  const std::string folder = UserFontFolder();
  // Held while the refresher runs, so a refresher must not call back into SetFontCacheRefresher or
  // RefreshFontCache.
  std::lock_guard<std::mutex> lock(RefresherMutex());
  if (Refresher() && !folder.empty()) Refresher()(folder);
}

std::string ResolveFontFile(const std::string& registeredFile) {
  const std::string host = FindFontHost(registeredFile);
  if (host.empty()) return {};
  if (IsResourceFile(registeredFile)) {
    const auto trueType = ReadFotFile(host);
    // The name inside the resource file goes through the same directory search, since it may come
    // without a path.
    return trueType ? FindFontHost(*trueType) : std::string();
  }
  return host;
}

int AddFontResourceFile(const std::string& registeredFile) {
  const std::string font = ResolveFontFile(registeredFile);
  const std::string folder = UserFontFolder();
  if (font.empty() || folder.empty()) return 0;
  if (!MakeFontFolder(folder)) return 0;
  const fs::path copy = fs::path(folder) / DesktopCopyName(registeredFile, font);
  const auto bytes = platform::ReadFileBytes(font, std::numeric_limits<size_t>::max());
  return bytes && platform::WriteFileAtomic(copy.string(), *bytes) ? 1 : 0;
}

bool RemoveFontResourceFile(const std::string& registeredFile) {
  const std::string folder = UserFontFolder();
  const std::string name = platform::AsciiUpper(platform::ExtractFileName(registeredFile));
  if (folder.empty() || name.empty()) return false;
  std::error_code ec;
  bool removed = false;
  if (!IsResourceFile(name)) {
    removed = fs::remove(fs::path(folder) / name, ec);
  } else {
    const std::string stem = platform::ChangeFileExt(name, "");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      const std::string file = entry.path().filename().string();
      if (platform::ChangeFileExt(file, "") == stem && !IsResourceFile(file)) {
        removed = fs::remove(entry.path(), ec) || removed;
      }
    }
  }
  RemoveEmptyFontFolder(folder);
  return removed;
}

}  // namespace installer::system
