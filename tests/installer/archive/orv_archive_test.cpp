/*
 * Unpacks archives built in memory, then checks both the files on disk and what the unpacker told
 * its host. Unpack stores the bytes as PROD.ORV in a temporary folder and runs
 * DecompressLzhArchive with a target in C:\DEST, which RecordingHost maps to the dest subfolder.
 * The host's lists and gauge add up over a whole test, so a test that unpacks repeatedly has to
 * clear those it compares. The last two tests work without the fixture: one checks how the output
 * directory is derived, the other has an outside tool decode the same data.
 */
#include "installer/archive/orv_archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "archive_test_support.h"
#include "installer/archive/archive_encoder.h"

namespace installer::archive {
namespace {

namespace fs = std::filesystem;
using encoder::EncodedMember;

// Maps C:\DEST\... onto a temporary folder; records what the unpacker reports.
class RecordingHost : public OrvHost {
 public:
  explicit RecordingHost(fs::path root) : root_(std::move(root)) {}
  std::string HostPath(const std::string& dos) override {
    const std::string prefix = "C:\\DEST\\";
    if (dos.rfind(prefix, 0) != 0) return {};
    return (root_ / dos.substr(prefix.size())).string();
  }
  void Unpacking(const std::string& m) override { unpacked.push_back(m); }
  bool LogNewFile(const std::string& f) override {
    logged.push_back(f);
    return true;
  }
  void AddToGauge(int32_t b) override { gauge += b; }
  void RefusedName(const std::string& m) override { refused.push_back(m); }
  void UnreadableMember(const std::string& m) override { unreadable.push_back(m); }

  std::vector<std::string> unpacked, logged, refused, unreadable;
  int64_t gauge = 0;

 private:
  fs::path root_;
};

class OrvArchiveTest : public ::testing::Test {
 protected:
  fs::path Dest() const { return dir_.path() / "dest"; }
  void SetUp() override { fs::create_directories(Dest()); }

  bool Unpack(const std::vector<uint8_t>& archive, int mode = 0) {
    const fs::path file = dir_.path() / "PROD.ORV";
    testing::WriteBytes(file, archive);
    return DecompressLzhArchive(file.string(), "C:\\DEST\\PROD.ORV", mode, host_);
  }
  std::vector<uint8_t> Read(const std::string& name) const {
    return testing::ReadBytes(Dest() / name);
  }

  // Has to stay declared before host_, whose initializer calls dir_.path(); members are built in
  // declaration order.
  testing::TempDir dir_;
  RecordingHost host_{dir_.path() / "dest"};
};

TEST_F(OrvArchiveTest, FiveMembersStayInStepThroughTheOneByteStepBack) {
  // Empty, one-byte, noisy and highly repetitive members follow one another, so a stream that
  // ended a byte too early or too late would spoil the header read after it.
  std::vector<EncodedMember> members = {
      {"README.TXT", testing::SampleText(3000)},
      {"EMPTY.DAT", {}},
      {"ONE.BIN", {'Z'}},
      {"NOISE.BIN", testing::NoiseBytes(20000, 5)},
      {"BLANKS.TXT", std::vector<uint8_t>(17000, ' ')},
  };
  ASSERT_TRUE(Unpack(encoder::MakeOrvArchive(members)));
  int64_t total = 0;
  std::vector<std::string> expectedLog;
  for (const auto& m : members) {
    EXPECT_EQ(Read(m.name), m.data) << m.name;
    // The empty member compares equal to zero bytes, so its file's existence is checked
    // separately.
    EXPECT_TRUE(fs::exists(Dest() / m.name)) << m.name;
    expectedLog.push_back("C:\\DEST\\" + m.name);
    // The gauge is expected to advance by unpacked sizes, whatever the packed streams take up.
    total += static_cast<int64_t>(m.data.size());
  }
  EXPECT_EQ(host_.logged, expectedLog);
  EXPECT_EQ(host_.unpacked.size(), 5u);
  EXPECT_EQ(host_.gauge, total);
  EXPECT_TRUE(host_.refused.empty());
}

TEST_F(OrvArchiveTest, HeaderOnlyArchiveGivesFalse) {
  // Just the four opening bytes and no member: an archive that yields nothing counts as a failure.
  EXPECT_FALSE(Unpack({'O', 'R', 'V', 0x1A}));
  EXPECT_TRUE(host_.unpacked.empty());
}

TEST_F(OrvArchiveTest, MissingArchiveGivesFalse) {
  EXPECT_FALSE(DecompressLzhArchive((dir_.path() / "NONE.ORV").string(), "C:\\DEST", 0, host_));
}

TEST_F(OrvArchiveTest, ExistingFileIsReplacedAndNotLogged) {
  testing::WriteBytes(Dest() / "A.TXT", {'o', 'l', 'd'});
  ASSERT_TRUE(Unpack(encoder::MakeOrvArchive({{"A.TXT", {'n', 'e', 'w'}}})));
  EXPECT_EQ(Read("A.TXT"), (std::vector<uint8_t>{'n', 'e', 'w'}));
  // Only files that were not there before are logged, so a replaced file leaves the log empty.
  EXPECT_TRUE(host_.logged.empty());
}

TEST_F(OrvArchiveTest, AppendModeAppendsToAnExistingFile) {
  testing::WriteBytes(Dest() / "A.TXT", {'o', 'l', 'd'});
  ASSERT_TRUE(Unpack(encoder::MakeOrvArchive({{"A.TXT", {'n', 'e', 'w'}}}), kOrvAppendMode));
  EXPECT_EQ(Read("A.TXT"), (std::vector<uint8_t>{'o', 'l', 'd', 'n', 'e', 'w'}));
}

TEST_F(OrvArchiveTest, ReadOnlyMemberIsWrittenWritable) {
  EncodedMember m{"RO.TXT", {'r'}};
  // 0x21 is the DOS read-only bit 0x01 plus the archive bit 0x20. The read-only bit must not carry
  // over to the host file, which has to keep its owner write permission.
  m.attributes = 0x21;
  ASSERT_TRUE(Unpack(encoder::MakeOrvArchive({m})));
  struct stat st {};
  ASSERT_EQ(stat((Dest() / "RO.TXT").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IWUSR);
}

TEST_F(OrvArchiveTest, ReplacedAndAppendedMembersKeepTheFilesModeAndLeaveNoTemporaryFile) {
  for (const int mode : {0, kOrvAppendMode}) {
    // The old file and its mode are set up anew in each round, so the append round starts from
    // three bytes and ends with 3 + 40000 = 40003, while the replacing round ends with 40000.
    testing::WriteBytes(Dest() / "RUN.SH", {'o', 'l', 'd'});
    fs::permissions(Dest() / "RUN.SH", fs::perms(0750));
    ASSERT_TRUE(Unpack(encoder::MakeOrvArchive({{"RUN.SH", testing::SampleText(40000)}}), mode));
    EXPECT_EQ(Read("RUN.SH").size(), mode ? 40003u : 40000u);
    EXPECT_EQ(fs::status(Dest() / "RUN.SH").permissions(), fs::perms(0750)) << mode;
    // RUN.SH must be the only entry in the folder; a leftover working file would make this 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(Dest()), fs::directory_iterator()), 1) << mode;
  }
}

TEST_F(OrvArchiveTest, NamesThatWouldLeaveTheDestinationAreRefused) {
  // Covers a parent directory step, both kinds of slash, a drive prefix, a bare "..", a control
  // character and an empty name. Each must be reported exactly as it stands in the archive, in
  // order.
  const std::vector<std::string> bad = {"..\\EVIL.TXT", "SUB\\X.TXT", "A/B.TXT", "C:EVIL.TXT",
                                        "..",          "BAD\x01.TXT", ""};
  std::vector<EncodedMember> members;
  for (const auto& name : bad) members.push_back({name, testing::SampleText(500)});
  // Comes after all the refused members, so it is unpacked correctly only if their data was passed
  // over to the right position.
  members.push_back({"GOOD.TXT", testing::SampleText(800)});
  // Refused members are not installed: the archive is not unpacked completely.
  EXPECT_FALSE(Unpack(encoder::MakeOrvArchive(members)));
  EXPECT_EQ(host_.refused, bad);
  EXPECT_TRUE(host_.unreadable.empty());
  EXPECT_EQ(Read("GOOD.TXT"), members.back().data);
  EXPECT_EQ(host_.logged, std::vector<std::string>{"C:\\DEST\\GOOD.TXT"});
  size_t files = 0;
  // Counts from the folder above the destination, so a file that climbed out of dest through ".."
  // would be found as well.
  for (const auto& e : fs::recursive_directory_iterator(dir_.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 2u);  // the archive and GOOD.TXT
}

TEST_F(OrvArchiveTest, TruncatedLastMemberFailsAndLeavesNoFile) {
  const std::vector<EncodedMember> members = {{"FIRST.TXT", testing::SampleText(2000)},
                                              {"LAST.BIN", testing::NoiseBytes(4000, 1)}};
  const auto full = encoder::MakeOrvArchive(members);
  for (const size_t cut : {size_t{1}, size_t{2}, size_t{500}}) {
    SCOPED_TRACE(cut);
    fs::remove_all(Dest());
    fs::create_directories(Dest());
    // The host lives through all three rounds, so the lists are emptied before each; otherwise
    // LAST.BIN would pile up in unreadable and the comparison would fail from the second round on.
    host_.logged.clear();
    host_.unreadable.clear();
    std::vector<uint8_t> archive(full.begin(), full.end() - static_cast<long>(cut));
    // The first member is complete, the last one cannot be read: a failure, reported.
    EXPECT_FALSE(Unpack(archive));
    EXPECT_EQ(Read("FIRST.TXT"), members[0].data);
    EXPECT_FALSE(fs::exists(Dest() / "LAST.BIN"));
    EXPECT_EQ(host_.unreadable, std::vector<std::string>{"LAST.BIN"});
  }
}

TEST_F(OrvArchiveTest, TruncatedMemberDoesNotDamageTheFileItWouldReplace) {
  testing::WriteBytes(Dest() / "A.BIN", {'k', 'e', 'e', 'p'});
  auto archive = encoder::MakeOrvArchive({{"A.BIN", testing::NoiseBytes(3000, 2)}});
  // With its last 100 bytes gone the member cannot be decoded in full. The old content must
  // survive, which means the target may not be overwritten before decoding has succeeded.
  archive.resize(archive.size() - 100);
  EXPECT_FALSE(Unpack(archive));
  EXPECT_EQ(Read("A.BIN"), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST_F(OrvArchiveTest, ImplausibleStatedSizeEndsQuickly) {
  EncodedMember m{"BIG.BIN", testing::SampleText(100)};
  // The header claims 2147483647 bytes while the stream holds 100. Decoding has to stop when the
  // input runs out instead of producing output up to the claimed size.
  m.statedSize = 0x7FFFFFFF;
  EXPECT_FALSE(Unpack(encoder::MakeOrvArchive({m})));
  EXPECT_FALSE(fs::exists(Dest() / "BIG.BIN"));
}

TEST_F(OrvArchiveTest, UnmappableMemberIsDecodedToNowhere) {
  const auto archive = encoder::MakeOrvArchive({{"A.TXT", testing::SampleText(900)},
                                                {"B.TXT", testing::SampleText(700)}});
  const fs::path file = dir_.path() / "PROD.ORV";
  testing::WriteBytes(file, archive);
  // A target the host cannot map: nothing is written, every member still passes.
  EXPECT_FALSE(DecompressLzhArchive(file.string(), "D:\\ELSEWHERE", 0, host_));
  // B.TXT is reported too, which shows that A.TXT's stream was still consumed although it had
  // nowhere to go.
  EXPECT_EQ(host_.unpacked, (std::vector<std::string>{"A.TXT", "B.TXT"}));
}

TEST(OrvOutputDirectory, FromTheTarget) {
  const struct {
    const char* target;
    const char* dir;
  } cases[] = {
      {"C:\\PROD\\PROD.ORV", "C:\\PROD\\"}, {"C:\\PROD", "C:\\PROD\\"}, {"C:\\PROD\\", "C:\\PROD\\"},
      {"C:PROD.ORV", "C:\\"},                 {"PROD.ORV", ""},           {"", ""},
      {"C:\\A.B\\C", "C:\\A.B\\"},
  };
  // A last part with a dot is taken as a file name and dropped, one without a dot as a directory
  // that gets a closing backslash. Only the last part counts: C:\A.B\C keeps both. C:PROD.ORV
  // gives the drive's root, and a bare file name gives an empty directory.
  for (const auto& c : cases) EXPECT_EQ(OrvOutputDirectory(c.target), c.dir) << c.target;
}

// The same streams wrapped as LHA "-lh1-" members must expand identically in lhasa.
TEST(LzhOracle, LhasaDecodesTheSameStreams) {
  const std::string lha = testing::FindTool("lha");
  if (lha.empty()) GTEST_SKIP() << "lhasa is not installed";
  const std::vector<EncodedMember> members = {
      {"text.txt", testing::SampleText(30000)},
      {"noise.bin", testing::NoiseBytes(45000, 11)},
      {"blanks.txt", std::vector<uint8_t>(5000, ' ')},
      {"one.bin", {'!'}},
  };
  testing::TempDir dir;
  testing::WriteBytes(dir.path() / "t.lzh", encoder::MakeLh1Archive(members));
  fs::create_directories(dir.path() / "out");
  // The letters ask lha to extract quietly, overwrite without asking and write into the folder
  // after "w=", so it never waits for input.
  ASSERT_EQ(testing::RunTool({lha, "xqfw=" + (dir.path() / "out").string(), "t.lzh"}, dir.path()),
            0);
  for (const auto& m : members) {
    EXPECT_EQ(testing::ReadBytes(dir.path() / "out" / m.name), m.data) << m.name;
  }
}

}  // namespace
}  // namespace installer::archive
