/*
 * Stores a chosen part of the program's settings inside a game file and reads it back line by
 * line. Both directions run through the shared table of setting fields, whose flags decide what
 * may appear in a game. Writing is switched per group by store flags in the record itself, while
 * reading accepts a permitted key whatever those flags say. The type of a field selects how its
 * value is turned into text and back.
 */
#include "game/gameblock/game_settings_block.h"

#include <string>

#include "platform/path_text.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_fields.h"
#include "settings/store/value_text.h"
#include "settings/strings/text_functions.h"

namespace settings {

namespace {

// Also the order in which the groups are written.
constexpr SettingGroup kBlockGroups[] = {SettingGroup::Strength, SettingGroup::Display, SettingGroup::Pieces,
                                         SettingGroup::Board,    SettingGroup::Text,    SettingGroup::Audio,
                                         SettingGroup::Print};

// The time-limit type whose limit a key holds; 0 for the other keys.
int LimitTypeOf(std::string_view key) {
    // Type 4 has no key here, so with it none of these four limits is written.
    if (key == "MinsPerGame") return 1;
    if (key == "SecsPerTurn") return 2;
    if (key == "MovesPerHour") return 3;
    if (key == "SecsInSandclock") return 5;
    return 0;
}

// Version is let in by name because the writer puts it at the head of the block, outside the
// flagged fields.
bool InBlock(const SettingField& f) { return (f.flags & kFieldInGames) || f.key == "Version"; }

void WriteField(game::GameTextStore& store, const SettingField& f, TSettings& s) {
    const std::string key(f.key);
    // The reference points into s, and f.type must name the pointer type it holds, since std::get
    // takes exactly that one.
    const SettingRef ref = f.Ref(s);
    switch (f.type) {
    case SettingType::Int: store.WriteKeyInt(key, *std::get<std::int32_t*>(ref)); break;
    case SettingType::Bool: store.WriteKeyBool(key, *std::get<bool*>(ref)); break;
    case SettingType::Char: {
        // Character 0 has no text form; the reader then keeps its own letter.
        const char c = *std::get<char*>(ref);
        if (c != 0) store.WriteGameLine(key + ": " + std::string(1, c));
        break;
    }
    case SettingType::Colour:
        store.WriteKeyColor(key, static_cast<std::int32_t>(*std::get<TColorRef*>(ref)));
        break;
    case SettingType::Text: store.WriteKeyString(key, *std::get<std::string*>(ref)); break;
    }
}

// A colour split at its first two commas; each part an integer (0 when it is none),
// its low 8 bits.
TColorRef ColourValue(std::string_view text) {
    // "10,20" gives 10, 20 and 0, as the missing part is empty. In "1,2,3,4" the fourth number is
    // dropped.
    unsigned parts[3] = {0, 0, 0};
    for (unsigned& part : parts) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        part = static_cast<unsigned>(TextToInt(piece).value_or(0));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return MakeColorRef(parts[0], parts[1], parts[2]);
}

// Finds separators, a drive colon or ".." in a name that should be a plain one.
bool HasPathParts(std::string_view name) {
    return name.find_first_of("/\\:") != std::string_view::npos || name.find("..") != std::string_view::npos;
}

void ReadField(const SettingField& f, std::string_view value, TSettings& s) {
    const SettingRef ref = f.Ref(s);
    switch (f.type) {
    case SettingType::Int:
        // Text that is no integer leaves the setting as it was.
        if (const auto n = TextToInt(value)) SetIntSetting(f, s, *n);
        break;
    // Any value other than "Y" in either case switches the setting off.
    case SettingType::Bool: *std::get<bool*>(ref) = UpperText(value) == "Y"; break;
    case SettingType::Char: *std::get<char*>(ref) = value.empty() ? ' ' : value.front(); break;
    case SettingType::Colour: *std::get<TColorRef*>(ref) = ColourValue(value); break;
    case SettingType::Text: {
        const std::string text = CutText(value);
        // A language name with path parts is ignored and the current language stays; the line
        // still counts as read.
        if (f.key == "Language" && HasPathParts(text)) break;
        std::string& field = *std::get<std::string*>(ref);
        // Compared before the assignment below, which would otherwise make old and new equal.
        const bool newFont = f.key == "FigureFont" && !platform::EqualsIgnoreCase(field, text);
        field = text;
        // FontChars belongs to the figurine font, so it is read anew whenever that font's name
        // changes by more than case.
        if (newFont) s.FontChars = ReadFontChars(s.FigureFont);
        break;
    }
    }
}

}  // namespace

void WriteGameSettings(game::GameTextStore& store, const TSettings& record) {
    TSettings& s = const_cast<TSettings&>(record); // the field table hands out writable references; nothing is written
    bool any = false;
    // With every group switched off nothing is written, not even the section line.
    for (SettingGroup g : kBlockGroups) any = any || *std::get<bool*>(StoreFlagField(g)->Ref(s));
    if (!any) return;
    store.WriteGameLine("[Settings]");
    store.WriteKeyInt("Version", s.Version);
    for (SettingGroup g : kBlockGroups) {
        if (!*std::get<bool*>(StoreFlagField(g)->Ref(s))) continue;
        for (const SettingField& f : SettingFields()) {
            if (f.group != g || !(f.flags & kFieldInGames)) continue;
            const int limitType = LimitTypeOf(f.key);
            // Only the limit of the time control in force is written: with TimeLimitType 2,
            // SecsPerTurn goes out and MinsPerGame, MovesPerHour and SecsInSandclock are skipped.
            if (limitType != 0 && limitType != s.TimeLimitType) continue;
            WriteField(store, f, s);
        }
    }
}

// The token must end in a colon, which is taken off before the lookup. True means the key is
// known, even if its value was unusable and changed nothing.
bool ReadGameSetting(std::string_view token, std::string_view value, TSettings& s) {
    if (token.empty() || token.back() != ':') return false;
    const std::string_view key = token.substr(0, token.size() - 1);
    for (const SettingField& f : SettingFields()) {
        // Settings outside the block are passed over, so a game file cannot change them by naming
        // their keys.
        if (!InBlock(f) || !platform::EqualsIgnoreCase(f.key, key)) continue;
        ReadField(f, value, s);
        return true;
    }
    return false;
}

}  // namespace settings
