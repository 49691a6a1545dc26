#pragma once
// Temporary folders, whole-file helpers and a shell-free runner for outside tools.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace installer::archive::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p);
void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& data);

// Full path of a program on PATH, empty when absent.
std::string FindTool(const std::string& name);
// Runs argv (no shell) in `dir` with output discarded; the exit status, -1 on failure.
int RunTool(const std::vector<std::string>& argv, const std::filesystem::path& dir);
// The same with standard output kept in `output`.
int RunToolOutput(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                  std::string& output);

std::vector<uint8_t> SampleText(size_t size);
std::vector<uint8_t> NoiseBytes(size_t size, uint32_t seed);

}  // namespace installer::archive::testing
