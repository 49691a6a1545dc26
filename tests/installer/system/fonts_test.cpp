/*
 * Checks how a TrueType font's full name is read, how a FOT file names its font, and how fonts get
 * into the user's font folder and out again. SyntheticFont builds the smallest font the name
 * reader needs, and the table tests damage such fonts in one place each. The desktop tests put
 * files into the Windows system folder of the test drive, add or remove them by DOS name and then
 * look for the copy under UserFontFolder. During these tests a recorder stands in for the font
 * cache refresher.
 */
#include <gtest/gtest.h>

#include "drives_fixture.h"
#include "installer/system/desktop_fonts.h"
#include "installer/system/fot_file.h"
#include "installer/system/truetype_name.h"

namespace installer::system {
namespace {

namespace fs = std::filesystem;
using archive::testing::ReadBytes;
using archive::testing::WriteBytes;

// TrueType numbers are stored high byte first. The vector grows with zeros when needed, and only
// the low 16 bits of `v` are written: 0x409 becomes 04 09.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}
// Writes the high half first, so 0x00010000 is stored as 00 01 00 00.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  Put16(b, at, v >> 16);
  Put16(b, at + 2, v & 0xFFFF);
}

// Platform 3 marks a Windows record and 1 a Mac one; name 4 is the full name and 1 the family. The
// text must be plain ASCII, as SyntheticFont puts a zero byte before each character.
struct NameRecord {
  uint16_t platform, nameId;
  std::string text;
};

// A font file holding only a table directory and a "name" table at `nameOffset`.
std::vector<uint8_t> SyntheticFont(const std::vector<NameRecord>& records, uint32_t nameOffset = 60,
                                   bool withNameTable = true) {
  // The header takes 12 bytes and the two directory entries 16 each, so the directory ends at 44.
  // `nameOffset` must not be smaller, or the resize further down would cut the directory.
  std::vector<uint8_t> b(12, 0);
  Put32(b, 0, 0x00010000);
  Put16(b, 4, 2);
  // Without a name table only the tag changes; the name data is still written, but no directory
  // entry called "name" leads to it.
  const char* tags[2] = {"cmap", withNameTable ? "name" : "post"};
  for (int i = 0; i < 2; i++) {
    const size_t e = 12 + 16 * i;
    b.resize(e + 16);
    for (int k = 0; k < 4; k++) b[e + k] = static_cast<uint8_t>(tags[i][k]);
    // The table's offset is 8 bytes into its entry. Checksum and length stay zero.
    Put32(b, e + 8, i == 1 ? nameOffset : 44);
  }
  b.resize(nameOffset);
  // Strings start behind the 6-byte table header and 12 bytes for each record: with four records
  // at 6 + 48 = 54, counted from the start of the table.
  const size_t storage = 6 + 12 * records.size();
  Put16(b, nameOffset, 0);
  Put16(b, nameOffset + 2, static_cast<uint32_t>(records.size()));
  Put16(b, nameOffset + 4, static_cast<uint32_t>(storage));
  std::vector<uint8_t> strings;
  for (size_t i = 0; i < records.size(); i++) {
    const size_t r = nameOffset + 6 + 12 * i;
    Put16(b, r, records[i].platform);
    Put16(b, r + 2, 1);
    Put16(b, r + 4, 0x409);
    Put16(b, r + 6, records[i].nameId);
    // The length is in bytes, two for each character: 28 for "Synthetic Bold".
    Put16(b, r + 8, static_cast<uint32_t>(records[i].text.size() * 2));
    // A text's offset is counted from the start of the strings, so it has to be taken before the
    // loop below appends the text.
    Put16(b, r + 10, static_cast<uint32_t>(strings.size()));
    for (const char c : records[i].text) {
      strings.push_back(0);
      strings.push_back(static_cast<uint8_t>(c));
    }
  }
  b.resize(nameOffset + storage);
  b.insert(b.end(), strings.begin(), strings.end());
  return b;
}

TEST(ReadTrueTypeFullName, SyntheticFonts) {
  archive::testing::TempDir dir;
  // The Mac full name and the Windows family name come first and a second Windows full name comes
  // last, so a reader that checks only one of the two numbers, or keeps the last match, gets a
  // wrong name.
  const std::vector<NameRecord> good = {
      {1, 4, "Mac Name"}, {3, 1, "Family"}, {3, 4, "Synthetic Bold"}, {3, 4, "Second"}};
  auto truncated = SyntheticFont({{1, 4, "Mac"}, {3, 4, "Synthetic Bold"}});
  // The last record's text ends the file, so this removes 5 of its 14 characters while the record
  // still claims 28 bytes. The reader has to return nothing, not a shortened name.
  truncated.resize(truncated.size() - 10);
  auto hugeCount = SyntheticFont({{1, 1, "x"}});
  // The record count is 2 bytes into the name table. It now claims 65535 records where the file
  // holds one.
  Put16(hugeCount, 60 + 2, 0xFFFF);
  const struct {
    const char* label;
    std::vector<uint8_t> bytes;
    const char* expected;
  } cases[] = {
      {"first_windows_full_name", SyntheticFont(good), "Synthetic Bold"},
      {"far_name_table", SyntheticFont(good, 70000), "Synthetic Bold"},
      {"no_windows_record", SyntheticFont({{1, 4, "Mac"}, {3, 1, "Family"}}), ""},
      {"no_name_table", SyntheticFont(good, 60, false), ""},
      {"text_beyond_end", truncated, ""},
      {"record_count_beyond_end", hugeCount, ""},
      {"name_offset_beyond_end", SyntheticFont(good, 60), ""},
      {"tiny", {0, 1, 0}, ""},
  };
  for (const auto& c : cases) {
    auto bytes = c.bytes;
    // Overwrites the offset in the second directory entry, which starts at 12 + 16, with a
    // position just below 2 GB.
    if (std::string(c.label) == "name_offset_beyond_end") Put32(bytes, 12 + 16 + 8, 0x7FFFFFF0);
    const fs::path p = dir.path() / c.label;
    WriteBytes(p, bytes);
    EXPECT_EQ(ReadTrueTypeFullName(p.string()), c.expected) << c.label;
  }
  EXPECT_EQ(ReadTrueTypeFullName((dir.path() / "missing").string()), "");
}

TEST(ReadTrueTypeFullName, DejaVuSansAgreesWithFontconfig) {
  const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!fs::exists(font)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  // Used when fc-query is not there; otherwise the tool's own answer is what the reader must
  // match.
  std::string expected = "DejaVu Sans";
  const std::string fcQuery = archive::testing::FindTool("fc-query");
  if (!fcQuery.empty()) {
    std::string out;
    ASSERT_EQ(archive::testing::RunToolOutput({fcQuery, "-f", "%{fullname[0]}", font}, "/", out), 0);
    expected = out;
  }
  EXPECT_EQ(ReadTrueTypeFullName(font), expected);
}

TEST(FotFile, NamesItsTrueTypeFile) {
  archive::testing::TempDir dir;
  const std::string fot = (dir.path() / "X.FOT").string();
  ASSERT_TRUE(CreateFotFile(fot, "C:\\WINDOWS\\SYSTEM\\X.TTF"));
  EXPECT_EQ(ReadFotFile(fot), std::optional<std::string>("C:\\WINDOWS\\SYSTEM\\X.TTF"));
  // A path with a line break is refused instead of written.
  EXPECT_FALSE(CreateFotFile(fot, "A\r\nB"));
  WriteBytes(dir.path() / "OTHER.FOT", {'M', 'Z', '\n', 'x', '\n'});
  EXPECT_EQ(ReadFotFile((dir.path() / "OTHER.FOT").string()), std::nullopt);
}

class DesktopFontsTest : public testing::DrivesTest {
 protected:
  void SetUp() override {
    DrivesTest::SetUp();
    SetFontCacheRefresher([this](const std::string& folder) { refreshed.push_back(folder); });
  }
  void TearDown() override {
    // The recorder holds a pointer to this fixture, so it must be taken out before the fixture is
    // destroyed.
    SetFontCacheRefresher({});
    DrivesTest::TearDown();
  }
  // Folders passed to the recorder, in the order of the calls.
  std::vector<std::string> refreshed;
};

TEST_F(DesktopFontsTest, ResourceFileMakesItsTrueTypeFontVisibleAndRemovable) {
  const auto font = SyntheticFont({{3, 4, "Synthetic"}});
  WriteBytes(C() / "WINDOWS" / "SYSTEM" / "SYNTH.TTF", font);
  // The resource file names its font without a directory; the font is found in the system folder.
  ASSERT_TRUE(CreateFotFile((C() / "WINDOWS" / "SYSTEM" / "SYNTH.FOT").string(), "SYNTH.TTF"));
  const fs::path copy = fs::path(UserFontFolder()) / "SYNTH.TTF";
  EXPECT_EQ(UserFontFolder(), (Root() / "xdg" / "fonts" / "VardelPrame").string());
  // The result is the number of fonts added, so 0 means failure.
  ASSERT_EQ(AddFontResourceFile("SYNTH.FOT"), 1);
  EXPECT_EQ(ReadBytes(copy), font);
  RefreshFontCache();
  EXPECT_EQ(refreshed, std::vector<std::string>{UserFontFolder()});
  // The uninstall deletes the resource file before it removes the font.
  fs::remove(C() / "WINDOWS" / "SYSTEM" / "SYNTH.FOT");
  // With the resource file gone nothing on the drive leads from SYNTH.FOT to SYNTH.TTF any more,
  // yet the copy has to be found.
  EXPECT_TRUE(RemoveFontResourceFile("SYNTH.FOT"));
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_FALSE(RemoveFontResourceFile("SYNTH.FOT"));
}

TEST_F(DesktopFontsTest, PlainFontFileAndMissingFonts) {
  // Three bytes are no real font: a file of this type is copied without a look at its contents.
  WriteBytes(C() / "WINDOWS" / "SYSTEM" / "PLAIN.FON", {1, 2, 3});
  EXPECT_EQ(AddFontResourceFile("PLAIN.FON"), 1);
  EXPECT_TRUE(fs::exists(fs::path(UserFontFolder()) / "PLAIN.FON"));
  // The font was added by its bare name; the full path must lead to the same copy.
  EXPECT_TRUE(RemoveFontResourceFile("C:\\WINDOWS\\SYSTEM\\PLAIN.FON"));
  EXPECT_EQ(AddFontResourceFile("NONE.FON"), 0);
  EXPECT_EQ(AddFontResourceFile("NONE.FOT"), 0);
}

// Fonts come from the drives folder only, however the name or a resource file points out.
TEST_F(DesktopFontsTest, FontsOutsideTheDrivesAreNotCopied) {
  const fs::path outside = Root() / "outside";
  fs::create_directories(outside);
  WriteBytes(outside / "EVIL.TTF", SyntheticFont({{3, 4, "Evil"}}));
  // Makes sure the font is really there, so that the refusals below cannot come from a missing
  // file.
  ASSERT_TRUE(fs::is_regular_file(outside / "EVIL.TTF"));
  fs::create_directory_symlink(outside, C() / "WINDOWS" / "SYSTEM" / "OUT");
  ASSERT_TRUE(CreateFotFile((C() / "WINDOWS" / "SYSTEM" / "EVIL.FOT").string(), (outside / "EVIL.TTF").string()));
  ASSERT_TRUE(CreateFotFile((C() / "WINDOWS" / "SYSTEM" / "UP.FOT").string(), "C:\\..\\..\\outside\\EVIL.TTF"));
  const std::string cases[] = {
      (outside / "EVIL.TTF").string(),             // a Linux absolute path
      "C:\\WINDOWS\\SYSTEM\\OUT\\EVIL.TTF",        // through a link out of the drives
      "OUT\\EVIL.TTF",
      "EVIL.FOT",                                  // a resource file naming a Linux path
      "UP.FOT",                                    // or a path above the drive
  };
  for (const std::string& name : cases) {
    EXPECT_EQ(ResolveFontFile(name), "") << name;
    EXPECT_EQ(AddFontResourceFile(name), 0) << name;
  }
  // A refused font must not even leave an empty font folder behind.
  EXPECT_FALSE(fs::exists(UserFontFolder()));
}

// The font folder and the folders made for it go with the last font; folders that were
// there before and anything of the user's stay.
TEST_F(DesktopFontsTest, TheLastRemovalTakesTheFontFolderAway) {
  WriteBytes(C() / "WINDOWS" / "SYSTEM" / "ONE.FON", {1});
  WriteBytes(C() / "WINDOWS" / "SYSTEM" / "TWO.FON", {2});
  const fs::path folder = UserFontFolder();
  // The folder has to be missing at first: only folders made for the fonts are taken away, so an
  // existing one would make the later check fail.
  ASSERT_FALSE(fs::exists(Root() / "xdg"));
  ASSERT_EQ(AddFontResourceFile("ONE.FON"), 1);
  ASSERT_EQ(AddFontResourceFile("TWO.FON"), 1);
  EXPECT_TRUE(RemoveFontResourceFile("ONE.FON"));
  EXPECT_TRUE(fs::exists(folder / "TWO.FON"));
  EXPECT_TRUE(RemoveFontResourceFile("TWO.FON"));
  EXPECT_FALSE(fs::exists(Root() / "xdg"));  // all three folders were made for the fonts

  // A fonts folder of the user's stays, even empty.
  fs::create_directories(Root() / "xdg" / "fonts");
  ASSERT_EQ(AddFontResourceFile("ONE.FON"), 1);
  EXPECT_TRUE(RemoveFontResourceFile("ONE.FON"));
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::is_directory(Root() / "xdg" / "fonts"));

  // A file the user put beside the fonts keeps the folder.
  ASSERT_EQ(AddFontResourceFile("ONE.FON"), 1);
  WriteBytes(folder / "MINE.TTF", {3});
  EXPECT_TRUE(RemoveFontResourceFile("ONE.FON"));
  EXPECT_TRUE(fs::exists(folder / "MINE.TTF"));
}

}  // namespace
}  // namespace installer::system
