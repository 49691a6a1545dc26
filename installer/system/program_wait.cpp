/*
 * Starts a program and polls it about every 20 milliseconds until it ends, handling window
 * messages between polls.
 */
#include "installer/system/program_wait.h"

#include <chrono>
#include <thread>

namespace installer::system {

bool StartProgramAndWait(InstallerSystem& system, InstallerUser& user,
                         const std::string& commandLine, int showState) {
  const uint32_t handle = system.StartProgram(commandLine, showState);
  // Results below 32 are error codes, as with WinExec, and must not be polled as handles.
  const bool started = handle >= 32;
  user.ProcessMessages();
  if (started) {
    while (system.ProgramRunning(handle)) {
      user.ProcessMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  user.ProcessMessages();
  return started;
}

}  // namespace installer::system
