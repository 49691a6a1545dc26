// Weak stand-ins for the INI and AUTOEXEC.BAT / CONFIG.SYS editors of the installer,
// so that these tests link before those editors exist; the real ones win once linked.

#include "tests/installer/log/editor_stubs.h"

#include "installer/core/main_window.h"

EditorCalls& Editors() {
  static EditorCalls calls;
  return calls;
}

__attribute__((weak)) bool TMainWindow1::WriteToIni(const std::string& file,
                                                    const std::string& section,
                                                    const std::string& key,
                                                    const std::string& value, bool remove,
                                                    bool) {
  Editors().iniWrites.push_back(file + "|" + section + "|" + key + "|" + value + "|" +
                                (remove ? "1" : "0"));
  return true;
}
__attribute__((weak)) void TMainWindow1::FlushIniFile() { Editors().flushes++; }
__attribute__((weak)) void TMainWindow1::RemoveAddedIniSection(const std::string& file,
                                                               const std::string& section) {
  Editors().iniWrites.push_back("section " + file + "|" + section);
}
__attribute__((weak)) void TMainWindow1::UninstallAutoExec() { Editors().autoExecUndone++; }
__attribute__((weak)) void TMainWindow1::UninstallConfigSys() { Editors().configSysUndone++; }
