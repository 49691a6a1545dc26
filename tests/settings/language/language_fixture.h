/*
 * Sets up a temporary directory as the place where language files are searched, with English
 * selected and no file open. The directory, the language and the open file are global state, so
 * TearDown closes the file and clears the directory before deleting the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "settings/language/language_file.h"
#include "settings/store/settings_record.h"

// A temporary program directory for language files, with its own drives folder.
class LanguageDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("vp_language_" + std::to_string(rd()) + "_" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "drives" / "c");
        setenv("DOS_DRIVES", (dir_ / "drives").c_str(), 1);
        settings::SetLanguageDirectory(dir_.string() + "/");
        settings::Settings.Language = "English";
        settings::CloseLanguageFile();
    }
    void TearDown() override {
        settings::CloseLanguageFile();
        settings::SetLanguageDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // A name may include a folder, but the folder must exist already, since ofstream does not
    // create it.
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream out(dir_ / name, std::ios::binary);
        out << text;
    }

    std::filesystem::path dir_;
};
