// An installer core over a scripted user who answers every question with Yes and
// cancels every entry, on the fuzz drives folder.
#pragma once

#include <memory>

#include "installer/core/main_window.h"
#include "tests/installer/core/fake_system.h"
#include "tests/installer/core/fake_user.h"

namespace fuzz {

struct FuzzInstaller {
  FuzzInstaller();
  FakeInstallerUser User;
  FakeInstallerSystem System;
  std::unique_ptr<TMainWindow1> Window;
};

} // namespace fuzz
