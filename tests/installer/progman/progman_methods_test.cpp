/*
 * Checks UpdateProgMan on the window: it sends ItemList to a Program Manager service, logs the
 * groups and items for a later uninstall, and reports trouble in a message box. A factory supplies
 * the service on a temporary file, or none when available is false.
 */
#include <gtest/gtest.h>

#include "installer/progman/progman_client.h"
#include "tests/installer/archive/archive_test_support.h"
#include "tests/installer/core/installer_fixture.h"

namespace {

namespace pm = installer::progman;

class ProgManMethodsTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    // The flag is read each time a service is asked for, so a test can still clear it after SetUp.
    // The lambda keeps a pointer to this fixture, so TearDown must remove the factory.
    pm::SetProgManServiceFactory([this]() -> std::unique_ptr<pm::ProgManService> {
      if (!available) return nullptr;
      return std::make_unique<pm::ProgManService>((dir.path() / "PROGMAN.DAT").string());
    });
  }
  void TearDown() override {
    pm::SetProgManServiceFactory({});
    InstallerTest::TearDown();
  }
  installer::archive::testing::TempDir dir;
  bool available = true;
};

// With no service the call fails silently, and the list is kept.
TEST_F(ProgManMethodsTest, WithoutAServiceNothingIsSaid) {
  available = false;
  TMainWindow1& w = Window();
  w.ItemList = {{"", "Vardel", "VRD16.EXE,Vardel"}};
  EXPECT_FALSE(w.UpdateProgMan());
  EXPECT_TRUE(user.Boxes.empty());
  EXPECT_EQ(w.ItemList.size(), 1u);
}

TEST_F(ProgManMethodsTest, FailuresAreReportedOnceAfterAllItems) {
  TMainWindow1& w = Window();
  w.Delimit = ";";
  // With ";" as delimiter the item name is the second field, so the third entry is logged as
  // Chess, without the x. The names holding ")" and "]" are refused, but the loop goes on to the
  // items after them.
  w.ItemList = {{"", "Bad)", "A.EXE;A"}, {"", "Vardel", "B.EXE;B]"}, {"", "Vardel", "C.EXE;Chess;x"}};
  EXPECT_FALSE(w.UpdateProgMan());
  EXPECT_EQ(user.BoxNumbers(), std::vector<int32_t>{130});
  EXPECT_EQ(user.Boxes[0].Text, "Unable to update Program Manager. Please check and adjust manually.");
  // A group is logged even if its command was refused, an item only if it was accepted. The list
  // is emptied in spite of the failure.
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"GROUP Bad)", "GROUP Vardel", "ITEM Chess"}));
  EXPECT_TRUE(w.ItemList.empty());
}

TEST_F(ProgManMethodsTest, InstalledItemsAreLogged) {
  TMainWindow1& w = Window();
  w.ItemList = {{"", "Vardel", "C:\\VRD\\VRD16.EXE,Vardel Prame"}};
  EXPECT_TRUE(w.UpdateProgMan());
  EXPECT_TRUE(user.Boxes.empty());
  EXPECT_EQ(w.LogLines, (std::vector<std::string>{"GROUP Vardel", "ITEM Vardel Prame"}));
}

}  // namespace
