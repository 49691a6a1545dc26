/*
 * Exercises a list of recent games with slots numbered 1 to 9: putting a name on top, treating two
 * DOS spellings of one file as one entry, turning the slots into menu items, and carrying the list
 * through the [Games] section of a settings file. The fixture gives a test its own temporary
 * directory and points DOS_DRIVES at a drive tree inside it, so DOS names such as C:\GAMES resolve
 * there and not on the machine's real files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/files/recent_games.h"
#include "platform/dos_paths.h"

namespace {

namespace fs = std::filesystem;
using game::TRecentGames;

class RecentGamesTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vp-recent-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so the string must be writable and root_ is
    // taken from it afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    ::setenv("DOS_DRIVES", (root_ / "drives").c_str(), 1);
    fs::create_directories(root_ / "drives" / "c" / "GAMES");
    platform::ResetCurrentDirectories();
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    fs::remove_all(root_, ec);
    platform::ResetCurrentDirectories();
  }
  static TRecentGames Full() {
    TRecentGames list;
    for (int i = 1; i <= 9; ++i) list[i] = "/g/game" + std::to_string(i) + ".vrd";
    return list;
  }
  fs::path root_;
};

TEST_F(RecentGamesTest, PuttingANameAtTheTop) {
  struct Case {
    const char* What;
    std::string Name;
    std::vector<int> Order; // previous slots now in 2..9 (0: the new name)
  };
  const std::vector<Case> cases{
      {"third moves up", "/g/game3.vrd", {1, 2, 4, 5, 6, 7, 8, 9}},
      {"a tenth drops the ninth", "/g/new.vrd", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"the ninth stands once", "/g/game9.vrd", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"the first stays", "/g/game1.vrd", {2, 3, 4, 5, 6, 7, 8, 9}},
      // Linux names differ by case: another file.
      {"case differs", "/g/GAME3.vrd", {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    TRecentGames list = Full();
    const TRecentGames before = list;
    ASSERT_TRUE(game::AddRecentGame(list, c.Name));
    EXPECT_EQ(list[1], c.Name) << c.What;
    // Order starts at slot 2, hence the index i - 2. For "third moves up", slot 3 must hold the
    // former 2 and slot 4 still the former 4.
    for (int i = 2; i <= 9; ++i) EXPECT_EQ(list[i], before[c.Order[i - 2]]) << c.What << " slot " << i;
  }
  TRecentGames list = Full();
  // An empty name is refused and leaves the list untouched.
  EXPECT_FALSE(game::AddRecentGame(list, ""));
  EXPECT_EQ(list, Full());
}

TEST_F(RecentGamesTest, DosNamesOfOneFileAreOneEntryAndTheLastSpellingStays) {
  // The file exists on disk in upper case, so both spellings below can be traced to the same file.
  std::ofstream(root_ / "drives" / "c" / "GAMES" / "ONE.VRD") << "x";
  TRecentGames list;
  game::AddRecentGame(list, "C:\\GAMES\\ONE.VRD");
  game::AddRecentGame(list, "/g/other.vrd");
  game::AddRecentGame(list, "c:\\games\\one.vrd");
  EXPECT_EQ(list[1], "c:\\games\\one.vrd");
  EXPECT_EQ(list[2], "/g/other.vrd");
  EXPECT_EQ(list[3], "");
}

TEST_F(RecentGamesTest, MenuItemsWithGapsAndAmpersands) {
  TRecentGames list;
  EXPECT_TRUE(game::RecentMenuItems(list).empty());
  list[1] = "C:\\GAMES\\Tom & Jerry.vrd";
  // Slot 2 stays empty. The caption and the tag follow the slot number, so this entry is 3 and
  // 1003 although it is the second game in the menu.
  list[3] = "/home/u/games/x.pgn";
  const auto items = game::RecentMenuItems(list);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Name, "GameHistoryLine");
  EXPECT_EQ(items[0].Caption, "-");
  EXPECT_EQ(items[0].Tag, 1000);
  EXPECT_EQ(items[1].Name, "GameHistory1");
  // A single & marks the shortcut key, so an ampersand in the file name has to be doubled to be
  // shown.
  EXPECT_EQ(items[1].Caption, "&1 Tom && Jerry.vrd");
  EXPECT_EQ(items[1].Tag, 1001);
  EXPECT_EQ(items[2].Caption, "&3 x.pgn");
  EXPECT_EQ(items[2].Tag, 1003);
}

TEST_F(RecentGamesTest, GamesSectionOfTheSettingsFile) {
  const std::string ini = (root_ / "vrd.ini").string();
  std::ofstream(ini) << "[Settings]\r\nLevel=3\r\n[Games]\r\nFile1=/a.vrd\r\nFile2=\r\nFile3=C:\\B.PGN\r\n";
  TRecentGames list = game::ReadRecentGames(ini);
  EXPECT_EQ(list[1], "/a.vrd");
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(list[3], "C:\\B.PGN");
  EXPECT_EQ(list[9], "");
  game::AddRecentGame(list, "/c.vrd");
  ASSERT_TRUE(game::WriteRecentGames(list, ini));
  const TRecentGames back = game::ReadRecentGames(ini);
  EXPECT_EQ(back, list);
  // The new name fills the gap; the later slots stay where they were.
  EXPECT_EQ(back[2], "/a.vrd");
  EXPECT_EQ(back[3], "C:\\B.PGN");
  EXPECT_EQ(back[4], "");
}

} // namespace
