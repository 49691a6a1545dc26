/*
 * Gives a test its own randomly named folder under the system's temporary path, with DOS_DRIVES
 * and settings::SettingsFileName pointing into it. SetUp creates the drives folders but no
 * settings file, so a test starts from a missing file until something writes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "settings/store/settings_record.h"

// A temporary folder per test holding the drives folder and the settings file.
class TempSettingsDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("vp_settings_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "drives" / "c");
        setenv("DOS_DRIVES", (dir_ / "drives").c_str(), 1);
        settings::SettingsFileName = IniPath();
    }
    void TearDown() override {
        // With an error_code, a failed removal is ignored instead of thrown out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string IniPath() const { return (dir_ / "test.ini").string(); }

    void WriteIni(const std::string& text) const {
        // Binary mode keeps CR LF pairs exactly as a test states them.
        std::ofstream out(IniPath(), std::ios::binary);
        out << text;
    }

    std::string ReadIni() const {
        std::ifstream in(IniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir_;
};
