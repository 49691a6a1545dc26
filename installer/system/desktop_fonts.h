#pragma once
// Font resources on Linux: a registered font is copied into a folder of the user's
// fonts that fontconfig reads, so that every program sees it, and removed from there
// again. The folder is $XDG_DATA_HOME/fonts/VardelPrame (default
// ~/.local/share/fonts/VardelPrame); it goes once its last font is removed, with the
// folders above it that were made for it. Fonts come from the drives folder only.

#include <functional>
#include <string>

namespace installer::system {

std::string UserFontFolder();

// Refreshes fontconfig's cache of the user font folder (fc-cache, started without a
// shell); replaceable for tests, an empty function restores it.
using FontCacheRefresher = std::function<void(const std::string& folder)>;
void SetFontCacheRefresher(FontCacheRefresher refresher);
void RefreshFontCache();

// The host file of the font a registered file stands for: a resource file (".FOT")
// gives the TrueType file it names, any other file itself. A relative name is looked
// for in the System directory, then the Windows directory. Empty when not found.
std::string ResolveFontFile(const std::string& registeredFile);

// AddFontResource: 1 when the font was made available, 0 on failure.
int AddFontResourceFile(const std::string& registeredFile);
// RemoveFontResource: true when the font had been made available and was removed.
bool RemoveFontResourceFile(const std::string& registeredFile);

}  // namespace installer::system
