// The installer's settings script and up to two scripts it may CALL (PART1.SET,
// PART2.SET), read as the installer reads them at start-up. However the scripts call
// each other, the reading ends soon and shows few boxes.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 3);
  constexpr const char* kFiles[] = {"A:\\INSTAL16.SET", "A:\\PART1.SET", "A:\\PART2.SET"};
  for (std::size_t i = 0; i < parts.size(); ++i) drives.WriteDosFile(kFiles[i], drives.Expand(parts[i]));
  fuzz::FuzzInstaller installer;
  installer.Window->FormCreate();
  // Invalid lines, the depth and the length each end in a summary; a few keywords warn.
  if (installer.User.Boxes.size() > kMaxReportedLines + 40) {
    std::fprintf(stderr, "reading the scripts showed %zu boxes\n", installer.User.Boxes.size());
    std::abort();
  }
  if (installer.Window->ScriptLinesRead > kMaxScriptLines + 1) std::abort();
  drives.CheckOutside();
  return 0;
}
