/*
 * Sets the program's path before building the window over both fakes.
 */
#include "tests/fuzz/support/fuzz_installer.h"

namespace fuzz {

FuzzInstaller::FuzzInstaller() {
  System.ProgramFileName = "A:\\INSTAL16.EXE";
  Window = std::make_unique<TMainWindow1>(User, System);
}

} // namespace fuzz
