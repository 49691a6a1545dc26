/*
 * Texts of the language file are taken apart here: bar-separated captions and lists on one side,
 * menu shortcuts on the other. Shortcut texts are parsed into a key code with modifiers and
 * written back in one fixed spelling, both directions sharing kKeyNames for the keys that are
 * neither letters, digits nor function keys.
 */
#include "settings/language/form_text.h"

#include <algorithm>

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace settings {
namespace {

struct KeyName {
    std::string_view name;
    std::uint16_t key;
};

constexpr KeyName kKeyNames[] = {
    {"BkSp", 0x08}, {"Tab", 0x09},   {"Enter", 0x0D}, {"Esc", 0x1B},   {"Space", 0x20},
    {"PgUp", 0x21}, {"PgDn", 0x22},  {"End", 0x23},   {"Home", 0x24},  {"Left", 0x25},
    {"Up", 0x26},   {"Right", 0x27}, {"Down", 0x28},  {"Ins", 0x2D},   {"Del", 0x2E},
};

// The view is shortened only on a match; otherwise it stays as it was, so the caller can try the
// next prefix.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (text.size() < prefix.size() || !platform::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

const std::vector<std::string_view>& LanguageFormNames() {
    static const std::vector<std::string_view> kForms = {
        "AboutDlg", "BoardSetDlg", "ChessForm",  "EnterMoveDlg", "InfoDlg",
        "OpeningsDlg", "OptionsDlg", "PromoteDlg", "SelectDlg", "TipsDlg",
    };
    return kForms;
}

bool IsLanguageFormName(std::string_view name) {
    for (std::string_view f : LanguageFormNames())
        if (platform::EqualsIgnoreCase(f, name)) return true;
    return false;
}

CaptionAndRest SplitCaption(std::string text) {
    CaptionAndRest r;
    // Looked up before the split takes the text apart; it is what tells "Open|" from "Open", whose
    // rest is empty too.
    r.hasBar = text.find('|') != std::string::npos;
    r.caption = SplitFirst(text, '|');
    r.rest = std::move(text);
    return r;
}

void SetStringsText(std::vector<std::string>& items, std::string text) {
    // The loop ends when either side runs out: "A|B" over three items sets two, and an empty text
    // changes nothing.
    for (std::size_t i = 0; !text.empty() && i < items.size(); ++i) items[i] = SplitFirst(text, '|');
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut s;
    for (;;) {
        if (TakePrefix(text, "Shift+")) s.shift = true;
        else if (TakePrefix(text, "Ctrl+")) s.ctrl = true;
        else if (TakePrefix(text, "Alt+")) s.alt = true;
        else break;
    }
    // A single "F" is handled here as the letter, so the function key branch needs at least two
    // characters.
    if (text.size() == 1) {
        char c = platform::AsciiUpper(text[0]);
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) s.key = static_cast<std::uint16_t>(c);
    } else if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        // At most two digits: a longer number is no key and would overflow.
        std::string_view digits = text.substr(1);
        if (digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            int n = 0;
            for (char c : digits) n = n * 10 + (c - '0');
            // F12 gives 0x70 + 11 = 0x7B; F0 and F13 leave the key at 0 and end as no shortcut.
            if (n >= 1 && n <= 12) s.key = static_cast<std::uint16_t>(0x70 + n - 1);
        }
    }
    if (s.key == 0)
        for (const KeyName& k : kKeyNames)
            if (platform::EqualsIgnoreCase(k.name, text)) s.key = k.key;
    // Modifiers without a valid key are dropped, so "Ctrl+" equals a default TShortCut.
    if (s.key == 0) return TShortCut{};
    return s;
}

std::string ShortCutToText(const TShortCut& s) {
    if (s.key == 0) return {};
    std::string name;
    if ((s.key >= 'A' && s.key <= 'Z') || (s.key >= '0' && s.key <= '9'))
        name = std::string(1, static_cast<char>(s.key));
    else if (s.key >= 0x70 && s.key <= 0x7B)
        name = "F" + std::to_string(s.key - 0x70 + 1);
    else
        for (const KeyName& k : kKeyNames)
            if (k.key == s.key) name = std::string(k.name);
    if (name.empty()) return {};
    // The modifiers come in fixed order: "alt+shift+f4" parsed and written back reads
    // "Shift+Alt+F4".
    return std::string(s.shift ? "Shift+" : "") + (s.ctrl ? "Ctrl+" : "") + (s.alt ? "Alt+" : "") + name;
}

}  // namespace settings
