// An ".ORV" archive unpacked by the installer into C:\DEST; its member names must not
// reach anything outside the drives.
#include "installer/archive/orv_archive.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  fuzz::Picker in(fuzz::AsText(data, size));
  const int mode = in.Byte() % 8;
  drives.WriteDosFile("A:\\DATA.ORV", in.Rest());
  fuzz::FuzzInstaller installer;
  installer.Window->DecompressLZHFile("A:\\DATA.ORV", "C:\\DEST\\DATA.ORV", mode);
  drives.CheckOutside();
  return 0;
}
