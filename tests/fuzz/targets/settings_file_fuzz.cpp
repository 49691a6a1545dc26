// The settings file: loaded over the defaults, upgraded, saved and loaded again.
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_file.h"
#include "settings/store/settings_record.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Reset();
  const std::string file = "C:\\WINDOWS\\VRD16.INI";
  drives.WriteDosFile(file, fuzz::AsText(data, size));
  settings::SetSettingsFile(file);
  settings::LoadSettings();
  settings::UpgradeSettings();
  settings::SaveSettings();
  settings::LoadSettings();
  drives.CheckOutside();
  return 0;
}
