/*
 * Checks the SZDD expander and the lookup of the last character in its header, on files packed by
 * the mscompress tool and on headers built by hand. Tests that need the tool pack a file in their
 * own temporary folder, expand or patch the result and compare; without the tool they are skipped,
 * which leaves the hand-made input. The results expanded, copied and failed each have a test, and
 * the failed one also checks that the target file keeps its old contents.
 */
#include "installer/archive/szdd.h"

#include <gtest/gtest.h>

#include "archive_test_support.h"

namespace installer::archive {
namespace {

namespace fs = std::filesystem;

struct SzddCase {
  const char* label;
  std::vector<uint8_t> data;
  // GoogleTest finds this by argument-dependent lookup and prints the label instead of dumping the
  // data, which can be 50000 bytes long.
  friend void PrintTo(const SzddCase& c, std::ostream* os) { *os << c.label; }
};

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class SzddOracle : public ::testing::TestWithParam<SzddCase> {};

// mscompress makes the compressed file; our expander must give back every byte.
TEST_P(SzddOracle, ExpandsWhatMscompressMade) {
  const std::string tool = testing::FindTool("mscompress");
  if (tool.empty()) GTEST_SKIP() << "mscompress is not installed";
  testing::TempDir dir;
  testing::WriteBytes(dir.path() / "file.txt", GetParam().data);
  ASSERT_EQ(testing::RunTool({tool, "file.txt"}, dir.path()), 0);
  const fs::path packed = dir.path() / "file.txt_";
  // Separates a packed file that was never made, or was given another name, from a fault in
  // expanding it.
  ASSERT_TRUE(fs::exists(packed));
  const fs::path out = dir.path() / "out.txt";
  EXPECT_EQ(ExpandCompressedFile(packed.string(), out.string()), ExpandResult::kExpanded);
  EXPECT_EQ(testing::ReadBytes(out), GetParam().data);
}

// Blanks match the initial fill of the 4096-byte window, the text is long enough to go round it
// many times, and noise offers few matches. The labels become test names, so they must be unique
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SzddOracle,
    ::testing::Values(SzddCase{"empty", {}}, SzddCase{"line", Bytes("hello hello hello world\r\n")},
                      SzddCase{"blanks", std::vector<uint8_t>(3000, ' ')},
                      SzddCase{"text", testing::SampleText(50000)},
                      SzddCase{"noise", testing::NoiseBytes(9000, 4)}),
    [](const auto& info) { return std::string(info.param.label); });

// Builds the 14-byte header: eight signature bytes, the mode 'A', the last character at index 9,
// then the expanded size as four bytes, low byte first, here 0.
std::vector<uint8_t> Header(uint8_t last) {
  return {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A', last, 0, 0, 0, 0};
}

// Letters come back in upper case. The "short" header has nine bytes, so index 9 is past its end
// and gives 0. "not_szdd" has an 'x' at index 9 but the wrong signature. The last case differs in
// bytes 0 to 3 and in byte 7 and still counts, so the match rests on bytes 4 to 6.
TEST(SzddLastChar, FromTheHeader) {
  const struct {
    const char* label;
    std::vector<uint8_t> bytes;
    char expected;
  } cases[] = {
      {"lower", Header('x'), 'X'},
      {"upper", Header('L'), 'L'},
      {"digit", Header('1'), '1'},
      {"none", Header(0), 0},
      {"short", {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33, 'A'}, 0},
      {"not_szdd", {'M', 'Z', 0, 0, 0, 0, 0, 0, 0, 'x'}, 0},
      {"signature_bytes_0_to_3_untested", {'K', 'W', 'A', 'J', 0x88, 0xF0, 0x27, 0, 0, 'd'}, 'D'},
  };
  testing::TempDir dir;
  for (const auto& c : cases) {
    const fs::path p = dir.path() / c.label;
    testing::WriteBytes(p, c.bytes);
    EXPECT_EQ(SzddLastChar(p.string()), c.expected) << c.label;
  }
  // A missing file gives 0 as well, so a caller can't tell it from a header without a character.
  EXPECT_EQ(SzddLastChar((dir.path() / "missing").string()), 0);
}

TEST(SzddLastChar, PatchedMscompressOutput) {
  const std::string tool = testing::FindTool("mscompress");
  if (tool.empty()) GTEST_SKIP() << "mscompress is not installed";
  testing::TempDir dir;
  testing::WriteBytes(dir.path() / "prog.exe", testing::SampleText(100));
  ASSERT_EQ(testing::RunTool({tool, "prog.exe"}, dir.path()), 0);
  auto bytes = testing::ReadBytes(dir.path() / "prog.exe_");
  ASSERT_GE(bytes.size(), 10u);
  // Index 9 is the header's last character; the lower-case 'e' must come back as 'E'.
  bytes[9] = 'e';
  testing::WriteBytes(dir.path() / "PROG.EX_", bytes);
  EXPECT_EQ(SzddLastChar((dir.path() / "PROG.EX_").string()), 'E');
}

TEST(ExpandCompressedFile, PlainFileIsCopiedAsItIs) {
  testing::TempDir dir;
  const auto data = testing::SampleText(1234);
  testing::WriteBytes(dir.path() / "plain", data);
  EXPECT_EQ(ExpandCompressedFile((dir.path() / "plain").string(), (dir.path() / "out").string()),
            ExpandResult::kCopied);
  EXPECT_EQ(testing::ReadBytes(dir.path() / "out"), data);
}

TEST(ExpandCompressedFile, TruncatedDataFailsAndKeepsTheTarget) {
  const std::string tool = testing::FindTool("mscompress");
  if (tool.empty()) GTEST_SKIP() << "mscompress is not installed";
  testing::TempDir dir;
  testing::WriteBytes(dir.path() / "f.txt", testing::SampleText(20000));
  ASSERT_EQ(testing::RunTool({tool, "f.txt"}, dir.path()), 0);
  auto bytes = testing::ReadBytes(dir.path() / "f.txt_");
  // The header stays whole, so the file is still taken for a compressed one and fails while
  // expanding instead of being copied.
  bytes.resize(bytes.size() / 2);
  testing::WriteBytes(dir.path() / "cut_", bytes);
  testing::WriteBytes(dir.path() / "out", {'o', 'l', 'd'});
  EXPECT_EQ(ExpandCompressedFile((dir.path() / "cut_").string(), (dir.path() / "out").string()),
            ExpandResult::kFailed);
  EXPECT_EQ(testing::ReadBytes(dir.path() / "out"), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

TEST(ExpandSzdd, PairCopiesFromTheBlankWindowStart) {
  // Flag 0b10: a pair for 4080, length 5 (blanks), then the literal 'x'.
  std::vector<uint8_t> data = Header(0);
  // Low byte of the expanded size: five blanks and one literal make 6.
  data[10] = 6;
  // Flag bits are read from the lowest up: bit 0 is 0, a pair; bit 1 is 1, a literal. In F0 F2 the
  // high half of the second byte extends the position to 0xFF0 = 4080, and its low half gives the
  // length 2 + 3 = 5.
  data.insert(data.end(), {0x02, 0xF0, 0xF2, 'x'});
  std::vector<uint8_t> out;
  ASSERT_TRUE(ExpandSzdd(data, out));
  EXPECT_EQ(out, (std::vector<uint8_t>{' ', ' ', ' ', ' ', ' ', 'x'}));
}

}  // namespace
}  // namespace installer::archive
