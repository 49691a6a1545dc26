/*
 * Gives a test its own scratch directory with a drives folder inside, plus helpers that write and
 * read files. SetUp has to run before drive() or tempRoot(), since both build on root_. Current
 * directories belong to the whole process, so they are reset on both sides of a test.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/dos_paths.h"

// A fresh drives folder per test (DOS_DRIVES), drive C: current at its root.
class TempDrives : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vp-drives-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so tmpl holds the real name only after this
        // call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
        ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
        ::unsetenv("WINDIR");
        std::filesystem::create_directories(root_ / "drives" / "c");
        platform::ResetCurrentDirectories();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        platform::ResetCurrentDirectories();
    }

    std::string drive(char letter = 'c') const { return (root_ / "drives" / std::string(1, letter)).string(); }
    std::string tempRoot() const { return root_.string(); }

    static void writeFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the helper returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::filesystem::path root_;
};
