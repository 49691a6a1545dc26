/*
 * Points the DOS path layer at a private folder for the length of one test by changing environment
 * variables. The old values are saved first and put back in TearDown, so tests in one process do
 * not affect each other. Current directories are reset after each switch, because they would
 * otherwise refer to the previous drives folder.
 */
#pragma once
// A temporary drives folder (DOS_DRIVES) with C:\WINDOWS\SYSTEM, and a temporary
// XDG_DATA_HOME, for one test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/dos_paths.h"
#include "tests/installer/archive/archive_test_support.h"

namespace installer::testing {

class DrivesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Remember("DOS_DRIVES", drives_);
    Remember("XDG_DATA_HOME", xdg_);
    Remember("WINDIR", windir_);
    setenv("DOS_DRIVES", (temp_.path() / "drives").c_str(), 1);
    setenv("XDG_DATA_HOME", (temp_.path() / "xdg").c_str(), 1);
    // Cleared so that a value from the surrounding environment cannot reach the test.
    unsetenv("WINDIR");
    std::filesystem::create_directories(temp_.path() / "drives" / "c" / "WINDOWS" / "SYSTEM");
    platform::ResetCurrentDirectories();
  }
  void TearDown() override {
    Restore("DOS_DRIVES", drives_);
    Restore("XDG_DATA_HOME", xdg_);
    Restore("WINDIR", windir_);
    platform::ResetCurrentDirectories();
  }

  std::filesystem::path C() const { return temp_.path() / "drives" / "c"; }
  std::filesystem::path Root() const { return temp_.path(); }

  void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    archive::testing::WriteBytes(p, {text.begin(), text.end()});
  }
  std::string Read(const std::filesystem::path& p) {
    const auto b = archive::testing::ReadBytes(p);
    return {b.begin(), b.end()};
  }

 private:
  // Copies the text, because a later setenv may invalidate the pointer from getenv. An unset
  // variable leaves the slot empty, and Restore then unsets it again instead of setting it to "".
  static void Remember(const char* name, std::optional<std::string>& slot) {
    if (const char* v = getenv(name)) slot = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      setenv(name, slot->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  archive::testing::TempDir temp_;
  std::optional<std::string> drives_, xdg_, windir_;
};

}  // namespace installer::testing
