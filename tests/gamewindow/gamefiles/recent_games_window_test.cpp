/*
 * Tests the list of recent games in its three places: the slots of RecentGames, the entries of the
 * file menu and the keys in the settings file. LoadGameHistory reads the stored keys and builds
 * the menu; after that, saving a game updates all three. A list that was not read first stays in
 * memory.
 */
#include "window_fixture.h"

#include <QAction>
#include <QMenu>

#include "platform/profile.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

namespace {

using FormTest = WindowTest;

using gamewindow::TChessForm;

std::vector<std::string> HistoryCaptions(TChessForm& f) {
  std::vector<std::string> captions;
  bool afterExit = false;
  for (QAction* a : f.FileMenu1->actions()) {
    // The flag is tested before it is set, so the Exit item itself is left out.
    if (afterExit) captions.push_back(a->isSeparator() ? "-" : settings::FromQString(a->text()));
    if (a == f.FileExit1) afterExit = true;
  }
  return captions;
}

TEST_F(FormTest, SavedGamesEnterTheListAndTheMenu) {
  TChessForm& f = MakeForm();
  platform::WritePrivateProfileString("Games", "File1", "/old/first.vrd", settings::SettingsFileName);
  platform::WritePrivateProfileString("Games", "File3", "/old/third & more.vrd", settings::SettingsFileName);
  f.LoadGameHistory();
  // The empty slot 2 gives no entry and the others keep their slot numbers. An ampersand in a name
  // is doubled, or Qt would take it as a shortcut mark.
  EXPECT_EQ(HistoryCaptions(f), (std::vector<std::string>{"-", "&1 first.vrd", "&3 third && more.vrd"}));

  PlayMoves({"e2-e4"});
  const std::string path = PathOf("new.vrd");
  ASSERT_TRUE(f.SaveGame(path));
  EXPECT_EQ(f.RecentGames[1], path);
  EXPECT_EQ(f.RecentGames[2], "/old/first.vrd");
  // The old first entry moves into the empty slot 2, so the third stays where it was.
  EXPECT_EQ(f.RecentGames[3], "/old/third & more.vrd");
  EXPECT_EQ(HistoryCaptions(f), (std::vector<std::string>{"-", "&1 new.vrd", "&2 first.vrd", "&3 third && more.vrd"}));
  EXPECT_EQ(platform::GetPrivateProfileString("Games", "File1", "", settings::SettingsFileName), path);

  // Picking the entry opens the game.
  f.RestartGame(0);
  f.InitAndRedrawGame(nullptr, nullptr);
  EXPECT_EQ(f.LastPly, 0);
  // Menu ids are 1000 plus the slot number.
  f.GameHistory1Click(1001);
  EXPECT_EQ(f.LastPly, 1);
  f.GameHistory1Click(1000); // the separator does nothing
  f.GameHistory1Click(1009); // an empty slot neither
}

TEST_F(FormTest, EmptyListHasNoSeparatorAndUnreadListIsNotSaved) {
  TChessForm& f = MakeForm();
  platform::WritePrivateProfileString("Games", "File1", "/kept.vrd", settings::SettingsFileName);
  // The list was never read (as in the variation window): naming a game keeps it in memory.
  f.AddGameHistory(PathOf("x.vrd"));
  // Writing out a list that was not read would wipe the stored entries.
  EXPECT_EQ(platform::GetPrivateProfileString("Games", "File1", "", settings::SettingsFileName), "/kept.vrd");
  EXPECT_EQ(f.RecentGames[1], PathOf("x.vrd"));
  f.RecentGames = {};
  f.BuildGameHistoryMenu();
  EXPECT_TRUE(HistoryCaptions(f).empty());
}

} // namespace
