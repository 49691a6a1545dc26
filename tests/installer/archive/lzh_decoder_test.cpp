/*
 * Checks the LZH decoder against streams made by the test encoder, and the position code tables by
 * themselves. MemoryStream feeds the packed bytes in, collects the output and counts what the
 * decoder asks for. The round-trip cases cover varied data, while the single tests cover the
 * prefilled ring, tree rebuilding, size limits and missing input.
 */
#include "installer/archive/lzh_decoder.h"
#include "installer/archive/lzh_tree.h"

#include <gtest/gtest.h>

#include "archive_test_support.h"
#include "installer/archive/archive_encoder.h"

namespace installer::archive {
namespace {

using encoder::EncodeStats;
using encoder::LzhEncode;

class MemoryStream : public LzhStream {
 public:
  // Only a reference is kept, so the input vector must outlive the stream.
  explicit MemoryStream(const std::vector<uint8_t>& in) : in_(in) {}
  int GetBlock(uint8_t* buffer, int count) override {
    int got = 0;
    for (; got < count && pos_ < in_.size(); got++) buffer[got] = in_[pos_++];
    // Counts the bytes requested, not those delivered, so reads past the end of the input show up
    // as well.
    asked_ += count;
    return got;
  }
  int PutBlock(const uint8_t* buffer, int count) override {
    out.insert(out.end(), buffer, buffer + count);
    return count;
  }
  std::vector<uint8_t> out;
  size_t asked() const { return asked_; }

 private:
  const std::vector<uint8_t>& in_;
  size_t pos_ = 0;
  size_t asked_ = 0;
};

struct RoundTripCase {
  const char* label;
  std::vector<uint8_t> data;
  // GoogleTest finds this by argument lookup and prints the label instead of the data bytes.
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.label; }
};

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  cases.push_back({"one_byte", {'x'}});
  cases.push_back({"two_bytes", {0, 255}});
  cases.push_back({"leading_blanks", std::vector<uint8_t>(100, ' ')});
  cases.push_back({"text", testing::SampleText(20000)});
  cases.push_back({"noise", testing::NoiseBytes(5000, 7)});
  // 70000 is more than a 16-bit counter can hold.
  cases.push_back({"one_value", std::vector<uint8_t>(70000, 0xAA)});
  auto mixed = testing::SampleText(3000);
  auto noise = testing::NoiseBytes(3000, 99);
  mixed.insert(mixed.end(), noise.begin(), noise.end());
  mixed.insert(mixed.end(), mixed.begin(), mixed.begin() + 2500);
  cases.push_back({"mixed", mixed});
  return cases;
}

class LzhRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LzhRoundTrip, DecodesWhatTheEncoderWrote) {
  const auto& data = GetParam().data;
  const auto stream = LzhEncode(data);
  MemoryStream s(stream);
  // The decoder is told the unpacked size and stops by it.
  LzhDecode(static_cast<int32_t>(data.size()), s);
  EXPECT_EQ(s.out, data);
  // The bit reader reads exactly one byte beyond the stream, never more.
  EXPECT_EQ(s.asked(), stream.size() + 1);
}

// The labels become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Streams, LzhRoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(LzhDecode, FirstSymbolCanCopyBlanksFromThePrefilledRing) {
  const std::vector<uint8_t> data(40, ' ');
  EncodeStats stats;
  const auto stream = LzhEncode(data, &stats);
  // Makes sure the stream really opens with a match; if it began with a literal, the prefilled
  // ring would go untested.
  ASSERT_TRUE(stats.firstIsMatch);
  MemoryStream s(stream);
  LzhDecode(40, s);
  EXPECT_EQ(s.out, data);
}

TEST(LzhDecode, LongStreamRebuildsTheTree) {
  const auto data = testing::NoiseBytes(45000, 3);
  EncodeStats stats;
  const auto stream = LzhEncode(data, &stats);
  // Confirms that the encoder rebuilt its tree at least once, so the decoder has to do the same at
  // the same point.
  ASSERT_GT(stats.reconsts, 0);
  MemoryStream s(stream);
  LzhDecode(static_cast<int32_t>(data.size()), s);
  EXPECT_EQ(s.out, data);
}

TEST(LzhDecode, SizeZeroReadsNothing) {
  const std::vector<uint8_t> stream = {1, 2, 3};
  MemoryStream s(stream);
  LzhDecode(0, s);
  EXPECT_TRUE(s.out.empty());
  // Not even the bit reader may fetch a byte ahead when there is nothing to decode.
  EXPECT_EQ(s.asked(), 0u);
}

TEST(LzhDecode, OutputIsCappedAtTheStatedSize) {
  const std::vector<uint8_t> data(200, 'q');
  const auto stream = LzhEncode(data);
  MemoryStream s(stream);
  // The stream holds 200 bytes, so a copy that runs past byte 50 has to be cut short.
  LzhDecode(50, s);
  EXPECT_EQ(s.out, std::vector<uint8_t>(50, 'q'));
}

TEST(LzhDecode, MissingInputDecodesAsZeroBitsWithoutFailing) {
  const std::vector<uint8_t> empty;
  MemoryStream s(empty);
  LzhDecode(1000, s);
  // Only the length is checked; the test leaves the byte values open.
  EXPECT_EQ(s.out.size(), 1000u);
}

TEST(LzhTables, PositionCodesAreCanonicalAndInverse) {
  const auto& t = LzhTables();
  // The index is eight bits that begin with a code. A 3-bit code leaves 5 bits free and fills 32
  // entries, 0 to 31, so entry 32 starts the next code; an 8-bit code fills just one, such as 255.
  EXPECT_EQ(t.d_code[0], 0);
  EXPECT_EQ(t.d_len[0], 3);
  EXPECT_EQ(t.d_code[31], 0);
  EXPECT_EQ(t.d_code[32], 1);
  EXPECT_EQ(t.d_len[32], 4);
  EXPECT_EQ(t.d_code[255], 63);
  EXPECT_EQ(t.d_len[255], 8);
  for (int upper = 0; upper < 64; upper++) {
    // p_code is aligned to the top of the byte, so it can index the decoding tables directly and
    // must lead back to its own number and length.
    EXPECT_EQ(t.d_code[t.p_code[upper]], upper);
    EXPECT_EQ(t.d_len[t.p_code[upper]], t.p_len[upper]);
  }
}

}  // namespace
}  // namespace installer::archive
