#include <gtest/gtest.h>

#include "installer/archive/archive_encoder.h"
#include "platform/dos_paths.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

using installer::archive::encoder::MakeOrvArchive;
using installer::archive::encoder::EncodedMember;

class ArchiveMethodsTest : public InstallerTest {};

TEST_F(ArchiveMethodsTest, MembersAreLoggedAndBadNamesReported) {
  const std::vector<EncodedMember> members = {
      {"VRD16.EXE", {'M', 'Z', 1, 2, 3}},
      {"..\\EVIL.EXE", {'x'}},
      {"ECO.DAT", std::vector<uint8_t>(20000, 'e')},
  };
  const auto archive = MakeOrvArchive(members);
  WriteDosFile("A:\\VRD.ORV", std::string(archive.begin(), archive.end()));
  WriteDosFile("C:\\VRD\\ECO.DAT", "old");
  TMainWindow1& w = Window();
  // A member that could not be installed makes the whole archive a failure.
  EXPECT_FALSE(w.DecompressLZHFile("A:\\VRD.ORV", "C:\\VRD\\VRD.ORV", 0));
  EXPECT_EQ(ReadDosFile("C:\\VRD\\VRD16.EXE"), std::string("MZ\1\2\3"));
  EXPECT_EQ(ReadDosFile("C:\\VRD\\ECO.DAT"), std::string(20000, 'e'));
  // The file that was there goes to its backup, for the uninstall to put back.
  EXPECT_EQ(ReadDosFile("C:\\VRD\\ECO.DAT.ORV"), "old");
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"FILE C:\\VRD\\VRD16.EXE", "RESTORE C:\\VRD\\ECO.DAT"}));
  EXPECT_FALSE(platform::FileExists("C:\\EVIL.EXE"));
  ASSERT_EQ(user.BoxNumbers(), std::vector<int32_t>{125});
  EXPECT_EQ(user.Boxes[0].Text, "..\\EVIL.EXE invalid.");
  EXPECT_FALSE(w.DecompressLZHFile("A:\\NONE.ORV", "C:\\VRD", 0));
}

}  // namespace
