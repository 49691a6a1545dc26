/*
 * Exercises the Program Manager client and service against a real service working on a temporary
 * file. Most tests use a fixture that installs a service factory, so the client under test gets a
 * service that notes each command string before carrying it out. Install and uninstall runs are
 * then judged from three sides: the commands sent, the uninstall log lines, and the groups read
 * back from the file. The factory is global state, so whoever sets it also resets it. The last
 * tests use the service, the client and the token helper directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "installer/progman/progman_client.h"
#include "installer/progman/progman_service.h"
#include "tests/installer/archive/archive_test_support.h"

namespace installer::progman {
namespace {

// The real service on a temporary file, recording what it was sent.
class RecordingService : public ProgManService {
 public:
  // The list is held by reference because the client obtains the service from the factory, while
  // the test reads the commands after that service is gone.
  RecordingService(std::string file, std::vector<std::string>& sent)
      : ProgManService(std::move(file)), sent_(sent) {}
  // Recorded before the base class runs, so a command the service refuses appears in the list too.
  bool Execute(const std::string& commands) override {
    sent_.push_back(commands);
    return ProgManService::Execute(commands);
  }

 private:
  std::vector<std::string>& sent_;
};

class ProgManTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flag is read when the factory is called, not here, so a test can still clear it after
    // SetUp to simulate a missing Program Manager.
    SetProgManServiceFactory([this]() -> std::unique_ptr<ProgManService> {
      if (!available) return nullptr;
      return std::make_unique<RecordingService>(File(), sent);
    });
    // An empty condition counts as true; only the literal "false" skips an item.
    steps.evaluate = [](const std::string& c) { return c != "false"; };
    steps.expand = [](const std::string& t) {
      std::string s = t;
      // Replaces every occurrence: "~MAIN\README.TXT" becomes "C:\VRD\README.TXT". The loop ends
      // because the replacement does not itself contain "~MAIN".
      for (size_t p; (p = s.find("~MAIN")) != std::string::npos;) s.replace(p, 5, "C:\\VRD");
      return s;
    };
    // The name is the second comma-separated field: "A.EXE,A" has its comma at 5 and no other, so
    // the rest, "A", is taken. Without a comma the name is empty.
    steps.itemName = [](const std::string& args) {
      const size_t a = args.find(',');
      if (a == std::string::npos) return std::string();
      const size_t b = args.find(',', a + 1);
      return args.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    };
    steps.log = [this](const std::string& line) { log.push_back(line); };
  }
  // The factory captures this fixture, so it must not outlive it.
  void TearDown() override { SetProgManServiceFactory({}); }

  std::string File() const { return (dir.path() / "PROGMAN.DAT").string(); }

  // Each call starts with a new client and an empty last group, so the first item installed has to
  // open its group.
  ProgManUpdate Install(TRecordList<TProgManItem> items) {
    ProgManClient client;
    std::string last;
    return UpdateProgManItems(client, items, last, steps);
  }
  void Uninstall(TRecordList<TProgManItem> items) {
    ProgManClient client;
    UninstallProgManItems(client, items, [](const std::string&) { return true; });
  }
  // Reads through a fresh, plain service: the result shows only what reached the file, and nothing
  // is added to the recorded commands.
  std::vector<ProgManGroup> Groups() const { return ProgManService(File()).Groups(); }

  archive::testing::TempDir dir;
  bool available = true;
  std::vector<std::string> sent, log;
  ProgManSteps steps;
};

// Returning to "vardel" after StartUp sends a second CreateGroup, yet the name matches "Vardel"
// regardless of case, so that group ends with three items and keeps its first spelling. The
// skipped item leaves neither a command nor a log line for its group.
TEST_F(ProgManTest, InstallSendsOneCreateGroupPerRunOfAGroup) {
  ASSERT_EQ(Install({{"", "Vardel", "~MAIN\\VRD16.EXE,Vardel Prame"},
                     {"", "Vardel", "~MAIN\\README.TXT,Read Me"},
                     {"false", "Other", "X.EXE,Skipped"},
                     {"", "StartUp", "~MAIN\\VARDEL.EXE,Saver"},
                     {"", "vardel", "~MAIN\\VRD.HLP,Help"}}),
            ProgManUpdate::kDone);
  const std::vector<std::string> expectedSent = {
      "[CreateGroup(Vardel)]",
      "[ReplaceItem(Vardel Prame)]",
      "[AddItem(C:\\VRD\\VRD16.EXE,Vardel Prame)]",
      "[ReplaceItem(Read Me)]",
      "[AddItem(C:\\VRD\\README.TXT,Read Me)]",
      "[CreateGroup(StartUp)]",
      "[ReplaceItem(Saver)]",
      "[AddItem(C:\\VRD\\VARDEL.EXE,Saver)]",
      "[CreateGroup(vardel)]",
      "[ReplaceItem(Help)]",
      "[AddItem(C:\\VRD\\VRD.HLP,Help)]",
  };
  EXPECT_EQ(sent, expectedSent);
  const std::vector<std::string> expectedLog = {"GROUP Vardel", "ITEM Vardel Prame",
                                                "ITEM Read Me",  "GROUP StartUp",
                                                "ITEM Saver",    "GROUP vardel",
                                                "ITEM Help"};
  EXPECT_EQ(log, expectedLog);
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "Vardel");
  EXPECT_EQ(groups[0].items.size(), 3u);
  EXPECT_EQ(groups[1].items[0].name, "Saver");
}

// ReplaceItem goes out before AddItem, which is what keeps the second run from leaving two entries
// of the same name.
TEST_F(ProgManTest, InstallingTwiceReplacesTheItems) {
  for (int run = 0; run < 2; run++) {
    ASSERT_EQ(Install({{"", "Vardel", "C:\\VRD\\VRD16.EXE,Vardel Prame"}}), ProgManUpdate::kDone);
  }
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].items.size(), 1u);
}

TEST_F(ProgManTest, NoServiceReturnsWithoutTouchingTheList) {
  available = false;
  TRecordList<TProgManItem> items = {{"", "Vardel", "A.EXE,A"}};
  // The client functions are called directly because the fixture's helpers take the list by value
  // and would hide a change to it.
  ProgManClient client;
  std::string last;
  EXPECT_EQ(UpdateProgManItems(client, items, last, steps), ProgManUpdate::kNoService);
  EXPECT_EQ(items.size(), 1u);
  EXPECT_TRUE(log.empty());
  UninstallProgManItems(client, items, [](const std::string&) { return true; });
  EXPECT_EQ(items.size(), 1u);
}

// Commands are built by splicing in names, so "B])[DeleteGroup(Good" would close AddItem and start
// a second command. A refused entry makes the result kFailed, but the valid one after it is still
// installed.
TEST_F(ProgManTest, NamesThatWouldBreakTheCommandAreRefused) {
  EXPECT_EQ(Install({{"", "Bad)Group", "A.EXE,A"},
                     {"", "Good", "B.EXE,B])[DeleteGroup(Good"},
                     {"", "Good", "C.EXE,C\r\nD"},
                     {"", "Good", "D.EXE,Fine"}}),
            ProgManUpdate::kFailed);
  for (const auto& command : sent) {
    EXPECT_EQ(command.find(")]", command.size() - 2), command.size() - 2) << command;
    // The first ")]" must also be the last, so each string holds exactly one command: in
    // "[CreateGroup(Good)]", 19 characters long, it is found at 17.
    EXPECT_EQ(command.find(")]"), command.size() - 2) << command;
  }
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].name, "Good");
  ASSERT_EQ(groups[0].items.size(), 1u);
  EXPECT_EQ(groups[0].items[0].name, "Fine");
}

// DeleteItem names no group, so CreateGroup is sent first to select the existing one. Vardel goes
// only after B, its last item; Shared stays for the other product's item, and StartUp stays even
// though it is empty. For Gone, a CreateGroup would make the very group that is missing.
TEST_F(ProgManTest, UninstallDeletesItemsAndTheGroupsTheyLeaveEmpty) {
  ASSERT_EQ(Install({{"", "Vardel", "A.EXE,A"},
                     {"", "Vardel", "B.EXE,B"},
                     {"", "Shared", "C.EXE,C"},
                     {"", "Shared", "OTHER.EXE,Other product"},
                     {"", "StartUp", "S.EXE,S"}}),
            ProgManUpdate::kDone);
  sent.clear();
  // Uninstall entries carry the bare item name, not the "command,name" form used to install.
  Uninstall({{"", "Vardel", "A"},
             {"", "Vardel", "B"},
             {"", "Shared", "C"},
             {"", "StartUp", "S"},
             {"", "Gone", "G"}});
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].name, "Shared");
  ASSERT_EQ(groups[0].items.size(), 1u);
  EXPECT_EQ(groups[0].items[0].name, "Other product");
  EXPECT_EQ(groups[1].name, "StartUp");
  EXPECT_TRUE(groups[1].items.empty());
  const std::vector<std::string> expected = {
      "[CreateGroup(Vardel)]",  "[DeleteItem(A)]", "[CreateGroup(Vardel)]",
      "[DeleteItem(B)]",        "[DeleteGroup(Vardel)]", "[CreateGroup(Shared)]",
      "[DeleteItem(C)]",        "[CreateGroup(StartUp)]", "[DeleteItem(S)]",
  };
  EXPECT_EQ(sent, expected);  // nothing is sent for the missing group
}

TEST(ProgManService, GroupReplyAndState) {
  archive::testing::TempDir dir;
  const std::string file = (dir.path() / "PROGMAN.DAT").string();
  SetProgManServiceFactory([&] { return std::make_unique<ProgManService>(file); });
  ProgManService service(file);
  ASSERT_TRUE(service.Execute("[CreateGroup(Games)][AddItem(\"C:\\G\\CHESS.EXE\",Chess)]"));
  ASSERT_TRUE(service.Execute("[CreateGroup(Empty)]"));
  // The lookup ignores case, but the reply gives the name as stored, followed by the item count.
  EXPECT_EQ(service.Request("games"),
            std::optional<std::string>("\"Games\",1\r\n\"Chess\",\"C:\\G\\CHESS.EXE\",Chess\r\n"));
  EXPECT_EQ(service.Request("Empty"), std::optional<std::string>("\"Empty\",0\r\n"));
  EXPECT_EQ(service.Request("None"), std::nullopt);
  EXPECT_FALSE(service.Execute("[AddItem(X.EXE,X)"));  // unterminated
  EXPECT_FALSE(service.Execute("[Explode(Games)]"));

  ProgManClient client;
  ASSERT_TRUE(client.DdeStart());
  ASSERT_TRUE(client.ProgManConnect());
  // The state is 2 for a group with items, 1 for an empty one and 0 for none. The client sees
  // these groups because its own service works on the same file.
  EXPECT_EQ(client.ProgManGroupState("Games"), 2);
  EXPECT_EQ(client.ProgManGroupState("Empty"), 1);
  EXPECT_EQ(client.ProgManGroupState("None"), 0);
  client.ProgManDisconnect();
  client.DdeStop();
  EXPECT_FALSE(client.ProgManExecute("[CreateGroup(X)]"));
  SetProgManServiceFactory({});
}

// The last group deleted, there is nothing to keep: no empty file stays behind.
TEST(ProgManService, NoGroupsNoFile) {
  archive::testing::TempDir dir;
  const std::string file = (dir.path() / "PROGMAN.DAT").string();
  ProgManService service(file);
  ASSERT_TRUE(service.Execute("[CreateGroup(Games)][AddItem(CHESS.EXE,Chess)]"));
  // Shows that the file did exist, so its absence below comes from the deletion.
  ASSERT_TRUE(std::filesystem::exists(file));
  ASSERT_TRUE(service.Execute("[DeleteItem(Chess)][DeleteGroup(Games)]"));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(service.Groups().empty());
}

// All blanks after the first word are skipped and the rest is returned unsplit; with no second
// word the result is empty, trailing blanks or not.
TEST(SkipToken, MovesToTheNextWord) {
  EXPECT_EQ(SkipToken("one   two three"), "two three");
  EXPECT_EQ(SkipToken("one"), "");
  EXPECT_EQ(SkipToken("one   "), "");
}

}  // namespace
}  // namespace installer::progman
