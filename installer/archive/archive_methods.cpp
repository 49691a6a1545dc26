// TMainWindow1's unpacking of ".ORV" archives.

#include "installer/archive/lzh_decoder.h"
#include "installer/archive/orv_archive.h"
#include "installer/core/main_window.h"
#include "installer/strings/install_strings.h"
#include "installer/system/drive_confinement.h"
#include "platform/dos_paths.h"

namespace {

class WindowArchiveHost : public installer::archive::OrvHost {
 public:
  WindowArchiveHost(TMainWindow1& w, std::string archive) : w_(w), archive_(std::move(archive)) {}
  // Members are written only inside the drives folder.
  std::string HostPath(const std::string& dosFile) override {
    const auto host = installer::system::HostPathOnDrives(dosFile);
    return host ? host->string() : std::string();
  }
  // Names come from the archive's bytes: shown only as text a window can show.
  void Unpacking(const std::string& member) override {
    w_.Status.AddStatusProc(w_.MessageText(122), ShowableText(member));
  }
  bool LogNewFile(const std::string& dosFile) override { return w_.LogComingChange("FILE " + dosFile); }
  bool KeepExisting(const std::string& dosFile) override { return w_.KeepReplacedFile(dosFile); }
  void AddToGauge(int32_t bytes) override { w_.Status.AddStatusBarTemp(bytes); }
  void RefusedName(const std::string& member) override { w_.WriteError(125, ShowableText(member)); }
  void UnreadableMember(const std::string& member) override {
    w_.WriteError(125, member.empty() ? archive_ : archive_ + ": " + ShowableText(member));
  }

 private:
  TMainWindow1& w_;
  std::string archive_;
};

}  // namespace

bool TMainWindow1::DecompressLZHFile(const std::string& source, const std::string& target,
                                     int32_t mode) {
  const auto archive = platform::ToHostPath(source);
  if (!archive) return false;
  WindowArchiveHost host(*this, source);
  try {
    return installer::archive::DecompressLzhArchive(*archive, target, mode, host);
  } catch (const installer::archive::ElzhException& e) {
    // Reported here, so that the run goes on to its end and writes the uninstall log.
    WriteErrorText(e.what(), "");
    return false;
  }
}
