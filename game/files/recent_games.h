// The list of the last nine game files, its [Games] section of the settings file and
// the menu entries built from it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kRecentGameCount = 9;
inline constexpr int kRecentGameTag = 1000; // the separator; entry i has 1000 + i
// Index 1 is the most recent; index 0 is unused; an empty string is an empty slot.
using TRecentGames = std::array<std::string, kRecentGameCount + 1>;

// Whether two names stand for the same file: the same path, after a DOS path has been
// mapped to the file it names (whose components are matched ignoring case). Linux names
// that differ in case are different files.
bool SameGameFile(std::string_view a, std::string_view b);

// Puts name at the top; an entry for the same file is dropped, and of a full list the
// ninth falls off. An empty name changes nothing; false then.
bool AddRecentGame(TRecentGames& list, const std::string& name);

struct TRecentMenuItem {
  std::string Name;    // "GameHistoryLine", "GameHistory1" ..
  std::string Caption; // "-" or "&i name" ("&" of the name doubled, so it shows)
  int Tag;
};
// The separator and one item per non-empty slot; nothing when slot 1 is empty.
std::vector<TRecentMenuItem> RecentMenuItems(const TRecentGames& list);

// [Games] File1 .. File9 of a settings file.
TRecentGames ReadRecentGames(std::string_view settingsFile);
bool WriteRecentGames(const TRecentGames& list, std::string_view settingsFile);

} // namespace game
