/*
 * Makes registered fonts visible to the desktop by copying them into a per-user folder, and
 * deletes those copies again. Adding resolves the registered name to a real font file, through the
 * resource file if there is one, and stores its bytes under an upper-case name; removing works
 * from the registered name alone. Neither refreshes fontconfig's cache, so RefreshFontCache has to
 * be called after the changes. The refresher is process-wide state behind a mutex.
 */
#include "installer/system/desktop_fonts.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <mutex>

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

std::string FindFontHost(const std::string& name) {
  if (platform::HasDirectoryPart(name) || platform::IsLinuxAbsolutePath(name)) {
    auto host = platform::ToHostPath(name);
    return host && fs::is_regular_file(*host) ? *host : std::string();
  }
  // The order matters: a font in the System directory hides one of the same name in the Windows
  // directory.
  for (const std::string& dir : {platform::SystemDirectory(), platform::WindowsDirectory()}) {
    auto host = platform::ToHostPath(dir + "\\" + name);
    if (host && fs::is_regular_file(*host)) return *host;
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
  std::error_code ec;
  // The error code is not examined: if the folder could not be made, writing the copy fails and
  // the result is 0.
  fs::create_directories(folder, ec);
  const fs::path copy = fs::path(folder) / DesktopCopyName(registeredFile, font);
  const auto bytes = platform::ReadFileBytes(font, std::numeric_limits<size_t>::max());
  return bytes && platform::WriteFileAtomic(copy.string(), *bytes) ? 1 : 0;
}

bool RemoveFontResourceFile(const std::string& registeredFile) {
  const std::string folder = UserFontFolder();
  const std::string name = platform::AsciiUpper(platform::ExtractFileName(registeredFile));
  if (folder.empty() || name.empty()) return false;
  std::error_code ec;
  // Without a resource file the copy bears exactly this name, so no search is needed.
  if (!IsResourceFile(name)) return fs::remove(fs::path(folder) / name, ec);
  const std::string stem = platform::ChangeFileExt(name, "");
  bool removed = false;
  // The resource file may be gone and with it the real font's extension, so copies are matched by
  // their stem: "VRD.FOT" removes "VRD.TTF". If the folder does not exist, the loop has no entries
  // and the result is false.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (platform::ChangeFileExt(file, "") == stem && !IsResourceFile(file)) {
      removed = fs::remove(entry.path(), ec) || removed;
    }
  }
  return removed;
}

}  // namespace installer::system
