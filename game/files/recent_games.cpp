/*
 * Keeps a most-recent-first list of game files, stores it in the settings file and builds menu
 * items from it. Callers own the list: they read it, add names and write it back, and no state is
 * kept here.
 */
#include "game/files/recent_games.h"

#include "platform/dos_paths.h"
#include "platform/profile.h"

namespace game {

namespace {

std::string FileKey(int i) { return "File" + std::to_string(i); }

std::string WithoutDirectory(const std::string& name) {
  // The colon also ends a directory part, so "C:GAME.PGN" gives "GAME.PGN".
  const auto cut = name.find_last_of("\\/:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

std::string MenuText(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return shown;
}

} // namespace

bool SameGameFile(std::string_view a, std::string_view b) {
  // Equal names match even when they cannot be mapped to a host path.
  if (a == b) return true;
  const auto hostA = platform::ToHostPath(a);
  const auto hostB = platform::ToHostPath(b);
  return hostA && hostB && *hostA == *hostB;
}

bool AddRecentGame(TRecentGames& list, const std::string& name) {
  if (name.empty()) return false;
  // k stops at the same file, the first empty slot or slot 9. Adding B to A, B, C stops at 2, so A
  // moves to 2, B goes on top and C stays.
  int k = 1;
  while (k < kRecentGameCount && !list[k].empty() && !SameGameFile(list[k], name)) ++k;
  for (int j = k - 1; j >= 1; --j) list[j + 1] = list[j];
  list[1] = name;
  return true;
}

std::vector<TRecentMenuItem> RecentMenuItems(const TRecentGames& list) {
  std::vector<TRecentMenuItem> items;
  if (list[1].empty()) return items;
  items.push_back({"GameHistoryLine", "-", kRecentGameTag});
  for (int i = 1; i <= kRecentGameCount; ++i)
    if (!list[i].empty())
      items.push_back({"GameHistory" + std::to_string(i), "&" + std::to_string(i) + " " + MenuText(WithoutDirectory(list[i])),
                       kRecentGameTag + i});
  return items;
}

TRecentGames ReadRecentGames(std::string_view settingsFile) {
  TRecentGames list;
  for (int i = 1; i <= kRecentGameCount; ++i)
    list[i] = platform::GetPrivateProfileString("Games", FileKey(i), "", settingsFile);
  return list;
}

bool WriteRecentGames(const TRecentGames& list, std::string_view settingsFile) {
  bool ok = true;
  for (int i = 1; i <= kRecentGameCount; ++i)
    ok = platform::WritePrivateProfileString("Games", FileKey(i), list[i], settingsFile) && ok;
  return ok;
}

} // namespace game
