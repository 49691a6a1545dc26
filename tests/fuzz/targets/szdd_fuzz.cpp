// An MS COMPRESS ("SZDD") file: its header's last name character, and its expansion in
// memory and from file to file.
#include "installer/archive/szdd.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace ar = installer::archive;
  const std::vector<uint8_t> bytes(data, data + size);
  ar::SzddLastCharOf(data, size);
  std::vector<uint8_t> out;
  if (ar::IsSzdd(bytes)) ar::ExpandSzdd(bytes, out);
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  drives.WriteDosFile("A:\\README.TX_", fuzz::AsText(data, size));
  const std::string source = (drives.Drives() / "a" / "README.TX_").string();
  ar::SzddLastChar(source);
  ar::ExpandCompressedFile(source, (drives.Drives() / "c" / "README.TXT").string());
  drives.CheckOutside();
  return 0;
}
