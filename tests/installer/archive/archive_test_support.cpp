/*
 * Supplies archive tests with temporary folders, whole-file reading and writing, repeatable sample
 * data and a way to run outside tools. A tool is found with FindTool and its full path passed as
 * argv[0] to RunTool or RunToolOutput, which share one spawn-and-wait helper.
 */
#include "archive_test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace installer::archive::testing {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vp-archive-XXXXXX").string();
  // If the folder can't be made, path_ stays empty and the destructor has nothing to remove.
  if (mkdtemp(tmpl.data())) path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  // A file that can't be opened gives an empty vector, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& data) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

std::string FindTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string full = dir + "/" + name;
    // Empty PATH entries are skipped, so the current directory is not searched through them.
    if (!dir.empty() && access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

namespace {

// posix_spawn does not search PATH, so argv[0] must be a path. The result is the exit status, or
// -1 when the start or the wait fails or a signal ends the tool.
int Run(const std::vector<std::string>& argv, const std::filesystem::path& dir,
        const std::string& stdoutFile) {
  std::vector<char*> args;
  // The pointers borrow from argv, which outlives the spawn call; the array must end with a null
  // pointer.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the child in this order, so the caller's own directory stays as it is, and a
  // relative stdoutFile would be opened under dir.
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunTool(const std::vector<std::string>& argv, const std::filesystem::path& dir) {
  return Run(argv, dir, "/dev/null");
}

int RunToolOutput(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                  std::string& output) {
  // The capture file lives outside dir, so it can't mix with the tool's files, and it is removed
  // on return, after its bytes are read.
  TempDir temp;
  const auto file = temp.path() / "stdout";
  const int rc = Run(argv, dir, file.string());
  const auto bytes = ReadBytes(file);
  output.assign(bytes.begin(), bytes.end());
  return rc;
}

std::vector<uint8_t> SampleText(size_t size) {
  static const std::string words =
      "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs! "
      "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {Ruy Lopez} 4. Ba4 Nf6 5. O-O Be7\r\n";
  std::vector<uint8_t> out;
  // The fixed start value gives the same text in each run. Each round copies 1 to 40 bytes from a
  // varying place in words, wrapping at its end, so the output is full of repeats.
  uint32_t x = 12345;
  while (out.size() < size) {
    x = x * 1103515245 + 12345;
    const size_t start = (x >> 8) % words.size();
    const size_t len = 1 + (x >> 20) % 40;
    for (size_t i = 0; i < len && out.size() < size; i++) {
      out.push_back(static_cast<uint8_t>(words[(start + i) % words.size()]));
    }
  }
  return out;
}

std::vector<uint8_t> NoiseBytes(size_t size, uint32_t seed) {
  std::vector<uint8_t> out(size);
  // The seed must not be 0: the shifts and exclusive-ors would then keep x at 0 and fill the
  // output with zeros.
  uint32_t x = seed;
  for (auto& b : out) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x >> 24);
  }
  return out;
}

}  // namespace installer::archive::testing
