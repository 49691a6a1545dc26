// The screen-saver launcher's run: WIN.INI (the input's first part) gives the game
// program's association, the launcher's own command line (the second part, one argv
// entry a line) gives the arguments, and the command line built from them is split as
// the program start splits it. The command line is never longer than 255 characters;
// an argument is never empty and holds no blank; when everything fits and nothing is
// quoted, the program start gets the association's program and the arguments back.
// Nothing is started: an association may name any program of the host.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "launcher/launch_command.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& command) {
  std::fprintf(stderr, "launcher: %s: \"%s\"\n", what, command.c_str());
  std::abort();
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < 64) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Reset();
  // A program named without a folder is looked for in the drives only.
  const std::filesystem::path bin = drives.Drives() / "bin";
  std::filesystem::create_directories(bin);
  ::setenv("PATH", bin.c_str(), 1);
  const std::vector<std::string> parts = fuzz::SplitParts(fuzz::AsText(data, size), 2);
  drives.WriteDosFile("C:\\WINDOWS\\WIN.INI", parts[0]);
  const std::vector<std::string> argv = Lines(parts.size() > 1 ? parts[1] : std::string());

  const std::vector<std::string> arguments = launcher::SplitArguments(argv);
  for (const std::string& a : arguments) {
    if (a.empty()) Fail("an empty argument", a);
    for (const unsigned char c : a)
      if (c <= 32) Fail("an argument with a blank", a);
  }
  const std::string association = platform::GetProfileString("Extensions", "vrd", "");
  const std::string command = launcher::BuildLaunchCommand(association, arguments);
  if (command.size() > launcher::kMaxCommandLine) Fail("a command line over 255 characters", command);

  const std::string program = association.substr(0, std::min(association.find(' '), launcher::kMaxCommandLine));
  std::size_t length = program.size();
  for (const std::string& a : arguments) length += 1 + a.size();
  bool plain = !program.empty() && length <= launcher::kMaxCommandLine;
  for (const unsigned char c : program) plain = plain && c > 32 && c != '"';
  for (const std::string& a : arguments) plain = plain && a.find('"') == std::string::npos;
  if (plain) {
    std::vector<std::string> expected{program};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    if (platform::SplitCommandLine(command) != expected) Fail("the program start splits it otherwise", command);
  }
  drives.CheckOutside();
  return 0;
}
