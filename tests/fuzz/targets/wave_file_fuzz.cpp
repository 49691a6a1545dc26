// The chunk walk of the sound player over a wave image, as a file or the place sound in
// memory gives it: the playing time it reads is never negative and never above ten
// minutes, and an image that is no RIFF wave has none. The image lies on the heap with
// exactly its bytes, so a read past its end is caught.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/sound_player.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto bytes = std::make_unique<char[]>(size);
  std::copy(data, data + size, bytes.get());
  const std::string_view wave(bytes.get(), size);
  const int ms = platform::WaveDurationMs(wave);
  if (ms < 0 || ms > 600000) {
    std::fprintf(stderr, "a playing time of %d ms\n", ms);
    std::abort();
  }
  const bool riff = size >= 12 && wave.substr(0, 4) == "RIFF" && wave.substr(8, 4) == "WAVE";
  if (!riff && ms != 0) {
    std::fprintf(stderr, "a playing time of %d ms for no wave\n", ms);
    std::abort();
  }
  return 0;
}
