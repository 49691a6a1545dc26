// The main window with the shipped piece sets and textures beside the program.
#pragma once

#include <filesystem>
#include <string>

#include "window_fixture.h"

class BoardTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(std::string(VP_SOURCE_DIR) + "/data")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("pieces", 0) == 0 || name.rfind("texture", 0) == 0)
        fs::copy_file(entry.path(), ProgramDir() + name, fs::copy_options::overwrite_existing);
    }
  }
};
