#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules by which [Objects] texts are taken apart, independent of any widget set.
// The separator is the vertical bar.

namespace settings {

// The ten forms that [Objects] keys may name (compared ignoring ASCII case).
bool IsLanguageFormName(std::string_view name);
const std::vector<std::string_view>& LanguageFormNames();

// "caption|rest": the text before the first bar, and everything after it (left-trimmed);
// without a bar the whole text is the caption and hasBar is false.
struct CaptionAndRest {
    std::string caption;
    std::string rest;
    bool hasBar = false;
};
CaptionAndRest SplitCaption(std::string text);

// Replaces items from the front by the bar-separated parts of text; never adds or removes
// items: surplus parts are dropped, surplus items keep their texts.
void SetStringsText(std::vector<std::string>& items, std::string text);

// A shortcut as a Windows virtual-key code with its modifiers; key 0 is no shortcut.
struct TShortCut {
    std::uint16_t key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const TShortCut&) const = default;
};

// The menus' shortcut texts: "Shift+", "Ctrl+" and "Alt+" in any order and case, then a
// letter, a digit, F1 to F12 or one of BkSp, Tab, Esc, Enter, Space, PgUp, PgDn, End,
// Home, Left, Up, Right, Down, Ins, Del. Anything else is no shortcut.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(const TShortCut& shortcut);

}  // namespace settings
