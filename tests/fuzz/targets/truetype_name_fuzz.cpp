// The full name of a TrueType font file.
#include "installer/system/truetype_name.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  drives.WriteDosFile("A:\\FONT.TTF", fuzz::AsText(data, size));
  installer::system::ReadTrueTypeFullName((drives.Drives() / "a" / "FONT.TTF").string());
  return 0;
}
