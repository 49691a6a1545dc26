/*
 * Checks the Windows version rules and the lookup of the setup picture. The version's text is made
 * first and then handed to the fonts rule, so a row follows the chain from numbers to directory.
 */
#include <gtest/gtest.h>

#include "installer/system/windows_info.h"

namespace installer::system {
namespace {

TEST(WindowsInfo, VersionTypeAndFontsDirectory) {
  // The type changes between 3.11 and 3.95, and with it the fonts move from the system directory
  // to FONTS.
  const struct {
    TWindowsVersion version;
    const char* text;
    int type;
    const char* fonts;
  } cases[] = {
      {{3, 10}, "3.10", 0, "C:\\WINDOWS\\SYSTEM"},
      {{3, 11}, "3.11", 0, "C:\\WINDOWS\\SYSTEM"},
      {{3, 95}, "3.95", 1, "C:\\WINDOWS\\FONTS"},
      {{4, 0}, "4.00", 1, "C:\\WINDOWS\\FONTS"},
  };
  for (const auto& c : cases) {
    const std::string text = VersionText(c.version);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(WindowsTypeOf(c.version), c.type) << c.text;
    EXPECT_EQ(FontsDirFor(text, "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"), c.fonts) << c.text;
  }
  EXPECT_EQ(WindowsTypeName(0), "Windows 3.1");
  EXPECT_EQ(WindowsTypeName(1), "Windows 95");
  EXPECT_EQ(WindowsTypeName(2), "Windows NT");
  EXPECT_EQ(WindowsTypeName(-3), "Windows NT");
}

}  // namespace
}  // namespace installer::system

#include "installer/system/setup_bitmap.h"
#include "tests/installer/archive/archive_test_support.h"

namespace installer::system {
namespace {

TEST(SetupBitmap, FoundBesideTheProgramIgnoringCase) {
  archive::testing::TempDir dir;
  archive::testing::WriteBytes(dir.path() / "Setup1.BMP", {'B', 'M'});
  archive::testing::WriteBytes(dir.path() / "logo.bmp", {'B', 'M'});
  // The missing extension is supplied, and the result keeps the spelling found on disk.
  EXPECT_EQ(FindSetupBitmap(dir.path().string(), "SETUP1"), (dir.path() / "Setup1.BMP").string());
  EXPECT_EQ(FindSetupBitmap(dir.path().string(), "logo.bmp"), (dir.path() / "logo.bmp").string());
  EXPECT_EQ(FindSetupBitmap(dir.path().string(), "NONE"), "");
  // logo.bmp does lie beside the program, so this shows that the directory part is not simply
  // dropped.
  EXPECT_EQ(FindSetupBitmap(dir.path().string(), "..\\logo"), "");
}

}  // namespace
}  // namespace installer::system
