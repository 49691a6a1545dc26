// One LZHUF stream decoded from memory to at most the size the input's first two bytes give.
#include <cstdlib>

#include "installer/archive/lzh_decoder.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

// Feeds the decoder from memory and keeps only a count of what it writes, which is compared with
// the announced size once decoding ends.
class MemoryStream : public installer::archive::LzhStream {
public:
  explicit MemoryStream(std::string_view in) : in_(in) {}
  int GetBlock(uint8_t* buffer, int count) override {
    // With 3 bytes left and 8 asked for, 3 are copied and returned; later calls return 0.
    int got = 0;
    for (; got < count && pos_ < in_.size(); ++got) buffer[got] = uint8_t(in_[pos_++]);
    return got;
  }
  int PutBlock(const uint8_t*, int count) override {
    put += count;
    return count;
  }
  int64_t put = 0;

private:
  std::string_view in_;
  std::size_t pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  const int32_t expanded = in.Byte() | (in.Byte() << 8);
  MemoryStream stream(in.Rest());
  try {
    installer::archive::LzhDecode(expanded, stream);
  } catch (const installer::archive::ElzhException&) {
    // A stream rejected by exception is a normal end, so the size check covers completed runs
    // only.
    return 0;
  }
  if (stream.put > expanded) std::abort();
  return 0;
}
