// The game program's command line, one argument per line of the input, read as the
// program starts: the switches classified and their values taken, the square size and
// start ply brought into range and the run-time limit set. Every argument that is no
// switch is a game file, unchanged and in order; the variation window's own command
// line, made from what was read, reads back to the same ply and square size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gamewindow/core/command_rules.h"
#include "gamewindow/core/command_switches.h"
#include "gamewindow/core/window_rules.h"
#include "settings/strings/command_line.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "command line: %s\n", what);
  std::abort();
}

// An argument ends at a line break, or where a program's argument ends: at a NUL.
std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  while (!text.empty() && args.size() < 64) {
    const std::size_t end = std::min(text.find_first_of(std::string_view("\n\0", 2)), text.size());
    args.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = Arguments(fuzz::AsText(data, size));
  const gamewindow::TStartOptions options = gamewindow::ReadCommandLine(args);

  std::vector<std::string> files;
  bool saver = false, saverSetup = false;
  for (const std::string& arg : args) {
    std::string copy = arg;
    const char letter = settings::GetSwitch(copy);
    if (letter == '\0') files.push_back(arg);
    saver = saver || letter == 'S';
    saverSetup = saverSetup || letter == 'C';
  }
  if (options.GameFiles != files) Fail("the game files are not the arguments that are no switch");
  if (options.LoadScreenSaverSettings != (saver || saverSetup) || options.ScreenSaverFilter != saver)
    Fail("the screen-saver settings without a screen-saver switch, or none with one");

  // What the window takes of the values.
  const int squareSize = gamewindow::ClampSquareSize(options.SquareSize.value_or(gamewindow::kDefaultSquareSize));
  if (squareSize < gamewindow::kMinSquareSize || squareSize > gamewindow::kMaxSquareSize)
    Fail("a square size out of range");
  const int startPly = std::clamp(options.StartPly, 0, 32000);
  if (options.FinishMinutes) {
    gamewindow::FinishLimit limit;
    const std::int64_t now = 1000;
    if (limit.Set(*options.FinishMinutes, now) != (*options.FinishMinutes > 0)) Fail("a time limit set otherwise");
    if (limit.Active() && limit.FinishMs() <= now) Fail("a time limit that ends before it starts");
  }

  // The variation window: started at the ply after the one shown, half the squares' size.
  const gamewindow::TStartOptions variation =
      gamewindow::ReadCommandLine(gamewindow::VariationArguments(startPly, squareSize));
  if (variation.RunMode != gamewindow::rmVariation || variation.StartPly != startPly + 1 ||
      !variation.GameFiles.empty())
    Fail("the variation window's command line reads back to another ply");
  if (variation.SquareSize != gamewindow::VariationSquareSize(squareSize))
    Fail("the variation window's command line reads back to another square size");
  return 0;
}
