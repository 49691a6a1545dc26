// The profile functions over a corrupt INI file: every section and key read as the
// programs read them, then a key written, one deleted and a section deleted. A written
// value must read back.
#include <cstdio>
#include <cstdlib>

#include "platform/profile.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Reset();
  const std::string file = "C:\\WINDOWS\\FUZZ.INI";
  drives.WriteDosFile(file, fuzz::AsText(data, size));

  const std::vector<std::string> sections = platform::GetPrivateProfileSectionNames(file);
  for (std::size_t i = 0; i < sections.size() && i < 8; ++i) {
    const std::string& section = sections[i];
    for (const std::string& key : platform::GetPrivateProfileKeys(section, file)) {
      platform::GetPrivateProfileString(section, key, "default", file);
      platform::GetPrivateProfileString(section, key, "", file, 8);
      platform::GetPrivateProfileInt(section, key, -1, file);
      platform::PrivateProfileKeyExists(section, key, file);
    }
    platform::GetPrivateProfileSection(section, file);
  }
  const std::string section = sections.empty() ? "New" : sections.front();
  if (platform::WritePrivateProfileString(section, "FuzzKey", "Written value", file) &&
      platform::GetPrivateProfileString(section, "FuzzKey", "", file) != "Written value") {
    std::fprintf(stderr, "[%s] FuzzKey does not read back\n", section.c_str());
    std::abort();
  }
  if (sections.size() > 1) {
    const std::vector<std::string> keys = platform::GetPrivateProfileKeys(sections[1], file);
    if (!keys.empty() && platform::DeletePrivateProfileKey(sections[1], keys.front(), file) &&
        platform::PrivateProfileKeyExists(sections[1], keys.front(), file)) {
      std::fprintf(stderr, "[%s] %s is still there\n", sections[1].c_str(), keys.front().c_str());
      std::abort();
    }
    platform::DeletePrivateProfileSection(sections.back(), file);
  }
  platform::GetPrivateProfileSectionNames(file);
  drives.CheckOutside();
  return 0;
}
