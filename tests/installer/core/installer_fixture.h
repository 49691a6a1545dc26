// One installer core per test, on a fresh drives folder (DOS_DRIVES) with drives A:
// and C: and C:\WINDOWS\SYSTEM, a fake user and a fake machine.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "installer/core/main_window.h"
#include "tests/installer/core/fake_system.h"
#include "tests/installer/core/fake_user.h"

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes to a file named by a DOS path, making its directories.
    void WriteDosFile(const std::string& dosPath, const std::string& bytes);
    std::string ReadDosFile(const std::string& dosPath);

    // A new main window object over the fake user and machine (script not read).
    TMainWindow1& Window();
    // Reads the script text as the settings script A:\INSTAL16.SET through FormCreate.
    TMainWindow1& Start(const std::string& script);
    // Replays the log as the uninstall run does, from a new installer started in C:\PROG
    // with Yes to its question, and expects "Uninstallation completed.".
    void UninstallLog(const std::vector<std::string>& log);

    FakeInstallerUser user;
    FakeInstallerSystem system;

private:
    std::filesystem::path root_;
    std::optional<std::string> savedDrives_, savedWindir_;
    std::unique_ptr<TMainWindow1> window_;
};
