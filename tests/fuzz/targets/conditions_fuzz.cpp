// The installer's conditions, masks and macros: the first line is a condition, the
// second a value and the third a mask, the rest text with macros to expand.
#include <cstdio>
#include <cstdlib>

#include "installer/macros/patterns.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_drives.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/fuzz_installer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzDrives& drives = fuzz::FuzzDrives::Get();
  drives.Confine();
  drives.Reset();
  std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  lines.resize(std::max<std::size_t>(lines.size(), 4));
  fuzz::FuzzInstaller installer;
  TMainWindow1& w = *installer.Window;
  w.SetSystemVars();
  w.Evaluate(lines[0]);
  w.EvaluateR(lines[0]);
  w.MaskMatch(lines[1], lines[2]);
  MatchPattern(lines[1], lines[2]);
  MatchMaskChars(lines[1], lines[2]);
  PosMask(lines[1], lines[2]);
  for (std::size_t i = 3; i < lines.size() && i < 12; ++i) {
    // Expanding a text that fits its limit keeps it within the limit.
    const std::string line = lines[i].substr(0, 40);
    std::string a = line, b = line, c = line, d = line;
    w.FileReplaceAll(a);
    w.StringReplaceAll(b, 40);
    w.DataReplaceAll(c, kMaxText, lines[1], 7);
    w.FileReplace(d);
    if (a.size() > kMaxText || b.size() > 40 || c.size() > kMaxText || d.size() > kMaxText) {
      std::fprintf(stderr, "expanded past the limit: %zu %zu %zu %zu\n", a.size(), b.size(), c.size(), d.size());
      std::abort();
    }
  }
  drives.CheckOutside();
  return 0;
}
