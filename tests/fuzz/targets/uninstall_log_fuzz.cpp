// The uninstall run over a log of any lines, in a drives folder with a few installed
// files; "@OUTSIDE@" in the log names a folder outside the drives, which must stay as it is.
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  drives.WriteDosFile("C:\\PROG\\PROG.EXE", "program");
  drives.WriteDosFile("C:\\PROG\\PROG.INI", "[Options]\r\nKey=Value\r\n");
  drives.WriteDosFile("C:\\PROG\\README.ORV", "old readme");
  drives.WriteDosFile("C:\\WINDOWS\\WIN.INI", "[Extensions]\r\nvrd=C:\\PROG\\PROG.EXE ^.vrd\r\n");
  drives.WriteDosFile("C:\\WINDOWS\\SYSTEM.INI", "[386Enh]\r\ndevice=C:\\PROG\\VDRV.386\r\n");
  drives.WriteDosFile("C:\\AUTOEXEC.BAT", "@ECHO OFF\r\nPATH C:\\DOS;C:\\PROG\r\nC:\\PROG\\VDRV.COM\r\n");
  drives.WriteDosFile("C:\\CONFIG.SYS", "FILES=40\r\nDEVICE=C:\\PROG\\VDRV.SYS\r\n");
  drives.WriteDosFile("C:\\PROG\\UNINSTAL.LOG", drives.Expand(fuzz::AsText(data, size)));
  fuzz::FuzzInstaller installer;
  installer.System.ProgramFileName = "C:\\PROG\\INSTAL16.EXE";
  installer.Window->MainDir = "C:\\PROG\\";
  installer.Window->UninstallProgram();
  drives.CheckOutside();
  return 0;
}
