// Stand-ins for installer steps whose own code is not part of the program yet, so that
// INSTAL16 links and runs. They are weak: the real methods replace them once linked.
#include "installer/core/main_window.h"

__attribute__((weak)) void TMainWindow1::CheckRemoteSetup() {}

__attribute__((weak)) void TMainWindow1::FixupSetupFile() {}

__attribute__((weak)) void TMainWindow1::InstallProgram(bool) {
    WriteMsg(MessageText(132), "");
}
