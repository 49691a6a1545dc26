// An install from a script of any lines into a drives folder that holds symbolic links to
// the outside folder, then the uninstall of what it logged. The first byte picks where the
// links are; the rest is the settings script, then (after a line "--8<--") the bytes of a
// source file. Every question is answered Yes and the directory entry with C:\VARDEL, so
// nothing waits; nothing outside the drives folder may change.
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

namespace {

void PlaceLinks(fuzz::FuzzDrives& drives, uint8_t choice) {
  switch (choice % 4) {
    case 0:
      drives.LinkOutside("C:\\WINDOWS", "");
      break;
    case 1:
      drives.LinkOutside("C:\\VARDEL", "sub");
      break;
    case 2:
      drives.LinkOutside("C:\\WINDOWS\\SYSTEM", "");
      drives.WriteDosFile("C:\\WINDOWS\\WIN.INI", "[Extensions]\r\ntxt=notepad.exe ^.txt\r\n");
      break;
    default:
      // A link to a single file stands for itself and is replaced by what is written.
      drives.LinkOutside("C:\\LINK", "");
      drives.LinkOutside("C:\\VARDEL\\HELP", "sub");
      drives.WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", "[boot]\r\nshell=progman.exe\r\n");
      std::filesystem::create_symlink(drives.Outside() / "app.cfg", drives.Drives() / "c" / "WINDOWS" / "WIN.INI");
      break;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  fuzz::Picker pick(fuzz::AsText(data, size));
  PlaceLinks(drives, pick.Byte());
  const std::vector<std::string> parts = fuzz::SplitParts(pick.Rest(), 2);
  drives.WriteDosFile("A:\\INSTAL16.SET", parts.empty() ? std::string() : drives.Expand(parts[0]));
  drives.WriteDosFile("A:\\README.TXT", parts.size() > 1 ? parts[1] : "read me\r\n");
  drives.WriteDosFile("A:\\PROG.EXE", "MZ program");
  drives.WriteDosFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS\r\n");
  drives.WriteDosFile("C:\\CONFIG.SYS", "FILES=20\r\n");

  std::string mainDir, logName;
  {
    fuzz::FuzzInstaller installer;
    installer.User.EntryAnswers = {std::string("C:\\VARDEL")};
    installer.Window->FormCreate();
    installer.Window->InstallProgram(true);
    installer.Window->FixupSetupFile();
    mainDir = installer.Window->MainDir;
    logName = installer.Window->LogName;
  }
  drives.CheckOutside();
  if (!mainDir.empty() && !logName.empty()) {
    fuzz::FuzzInstaller uninstaller;
    uninstaller.Window->MainDir = mainDir;
    uninstaller.Window->LogName = logName;
    uninstaller.Window->UninstallProgram();
  }
  drives.CheckOutside();
  return 0;
}
