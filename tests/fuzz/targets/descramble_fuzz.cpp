// Descrambling script lines, under the default key or a key read from the input's first
// ten characters; a line that scrambles must descramble back to itself.
#include <cstdlib>

#include "installer/core/scramble.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  TScrambleKey key = kDefaultScrambleKey;
  ParseScrambleKey(std::string(text.substr(0, 10)), key);
  for (const std::string& line : platform::SplitTextLines(text)) {
    std::string once = line;
    DescrambleLine(once, key);
    std::string scrambled = line;
    if (ScrambleLine(scrambled, key)) {
      DescrambleLine(scrambled, key);
      if (scrambled != line) std::abort();
    } else if (scrambled != line) {
      std::abort(); // a refused line is left as it was
    }
  }
  return 0;
}
