#pragma once
// What the stand-ins for the INI and AUTOEXEC/CONFIG editors were asked to do.

#include <string>
#include <vector>

struct EditorCalls {
  std::vector<std::string> iniWrites;  // "file|section|key|value|remove"
  int flushes = 0;
  int autoExecUndone = 0;
  int configSysUndone = 0;
};
EditorCalls& Editors();
