// The settings file: loaded over the defaults, upgraded, saved and loaded again. What is
// loaded again equals what was saved, and saving that gives the same bytes once more.
#include <cstdio>
#include <cstdlib>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "settings file: %s\n", what);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Reset();
  const std::string file = "C:\\WINDOWS\\VRD16.INI";
  drives.WriteDosFile(file, fuzz::AsText(data, size));
  const std::string host = platform::ToHostPath(file).value_or("");
  settings::SetSettingsFile(file);
  settings::LoadSettings();
  settings::UpgradeSettings();
  const settings::TSettings saved = settings::Settings;
  settings::SaveSettings();
  const std::optional<std::string> first = platform::ReadFileBytes(host);
  settings::LoadSettings();
  if (!(settings::Settings == saved)) Fail("the settings loaded again differ from those saved");
  settings::SaveSettings();
  if (platform::ReadFileBytes(host) != first) Fail("a second save writes other bytes");
  drives.CheckOutside();
  return 0;
}
