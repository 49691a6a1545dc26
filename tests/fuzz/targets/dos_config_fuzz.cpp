// The AUTOEXEC.BAT and CONFIG.SYS editors over files of any lines (the input's first
// and second parts), with PATH, AUTO and CONF items from its third part, then the
// uninstall of what they logged.
#include "installer/dosfiles/dos_config_text.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 3);
  // An input with fewer separators gives fewer parts; the missing ones become empty, so the
  // indexes below exist and both files are written.
  parts.resize(3);
  drives.WriteDosFile("C:\\AUTOEXEC.BAT", parts[0]);
  drives.WriteDosFile("C:\\CONFIG.SYS", parts[1]);
  for (const std::string& line : platform::SplitTextLines(parts[0])) {
    const std::string trimmed = TrimTrailingBlanks(line);
    if (IsPathLine(trimmed)) {
      RemovePathElement(trimmed, "C:\\PROG");
      PathLineIsEmpty(trimmed);
    }
  }
  // The result is dropped: the call only runs the splitter over every line.
  for (const std::string& line : platform::SplitTextLines(parts[1])) SplitConfigLine(line);

  fuzz::FuzzInstaller installer;
  TMainWindow1& w = *installer.Window;
  w.MinFiles = 30;
  w.MinBuffers = 20;
  for (const std::string& line : platform::SplitTextLines(parts[2])) {
    // The first character picks the action and the rest is its text: "PC:\BIN" adds C:\BIN to
    // PathList, "F40" sets MinFiles to 40. A letter alone is skipped.
    if (line.size() < 2) continue;
    const std::string text = line.substr(1);
    switch (line[0]) {
    case 'P': AddScriptItem(w.PathList, text, ""); break;
    case 'A': AddScriptItem(w.AutoList, text, ""); break;
    case 'C': AddScriptItem(w.ConfList, text, ""); break;
    // Text without a leading number gives 0, which replaces the starting value of 30.
    case 'F': w.MinFiles = std::atoi(text.c_str()); break;
    case 'B': w.MinBuffers = std::atoi(text.c_str()); break;
    default: break;
    }
  }
  w.UpdateAutoExec();
  w.UpdateConfigSys();
  // Taken after both updates, so that the log covers the two of them.
  const std::vector<std::string> log = w.LogLines;
  drives.WriteDosFile("C:\\PROG\\UNINSTAL.LOG", platform::JoinLinesCrlf(log));
  // A second installer with its own window: the first run reaches it through the files on the
  // drives, with the log in the folder set as MainDir.
  fuzz::FuzzInstaller uninstaller;
  uninstaller.System.ProgramFileName = "C:\\PROG\\INSTAL16.EXE";
  uninstaller.Window->MainDir = "C:\\PROG\\";
  uninstaller.Window->UninstallProgram();
  drives.CheckOutside();
  return 0;
}
