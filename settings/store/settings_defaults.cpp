/*
 * Fills a settings record with default or preset values and converts older records. The defaults
 * come from the field table: DefaultGroup picks the rows of one group and SetFieldDefault parses
 * each row's text into the member it points to. The strength presets instead assign a fixed set of
 * fields directly.
 */
#include "settings/store/settings_defaults.h"

#include "settings/store/figurine_maps.h"
#include <type_traits>

#include "settings/store/value_text.h"

namespace settings {

// The pointer type held by the reference selects the parser at compile time, not the row's type
// entry. Numbers and colours that fail to parse become 0, and an empty text gives a null
// character.
void SetFieldDefault(TSettings& s, const SettingField& field) {
    std::string_view text = field.defaultValue;
    std::visit(
        [&](auto* member) {
            using M = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::int32_t>)
                *member = TextToInt(text).value_or(0);
            else if constexpr (std::is_same_v<M, bool>)
                *member = IniBoolValue(text);
            else if constexpr (std::is_same_v<M, char>)
                *member = text.empty() ? '\0' : text[0];
            else if constexpr (std::is_same_v<M, TColorRef>)
                *member = IniColorValue(text).value_or(0);
            else
                *member = std::string(text);
        },
        field.Ref(s));
}

void DefaultGroup(TSettings& s, SettingGroup group) {
    for (const SettingField& f : SettingFields())
        if (f.group == group) SetFieldDefault(s, f);
    // FontChars has no row in the table, so the loop cannot reset it. The name matches the default
    // of FigureFont there, and the two must change together.
    if (group == SettingGroup::Print) s.FontChars = DefaultFontChars("Chess");
}

void DefaultStrength(TSettings& s) { DefaultGroup(s, SettingGroup::Strength); }
void DefaultDisplay(TSettings& s) { DefaultGroup(s, SettingGroup::Display); }
void DefaultPieces(TSettings& s) { DefaultGroup(s, SettingGroup::Pieces); }
void DefaultBoard(TSettings& s) { DefaultGroup(s, SettingGroup::Board); }
void DefaultText(TSettings& s) { DefaultGroup(s, SettingGroup::Text); }
void DefaultAudio(TSettings& s) { DefaultGroup(s, SettingGroup::Audio); }
void DefaultPrint(TSettings& s) { DefaultGroup(s, SettingGroup::Print); }
void DefaultTips(TSettings& s) { DefaultGroup(s, SettingGroup::Tips); }

void DefaultSettings(TSettings& s) {
    // Also clears members that have no row in the table, which the group defaults would leave
    // untouched.
    s = TSettings{};
    DefaultGroup(s, SettingGroup::General);
    DefaultStrength(s);
    DefaultDisplay(s);
    DefaultPieces(s);
    DefaultBoard(s);
    DefaultText(s);
    DefaultAudio(s);
    DefaultPrint(s);
    DefaultTips(s);
}

SettingGroup OptionsPageGroup(int page) {
    static constexpr SettingGroup kPages[] = {
        SettingGroup::Strength, SettingGroup::Display, SettingGroup::Pieces, SettingGroup::Board,
        SettingGroup::Text,     SettingGroup::Audio,   SettingGroup::Print,
    };
    return page >= 0 && page < 7 ? kPages[page] : SettingGroup::General;
}

// Like the other presets, it changes only the fields listed and leaves the rest of the group, such
// as MinsPerGame, as it was.
void NoviceStrength(TSettings& s) {
    s.TimeLimitType = 2;
    s.SecsPerTurn = 1;
    s.UserLimit = 0;
    s.AutoPress = true;
    s.UseOpeningLib = false;
    s.AllowThinkAhead = false;
    s.AutoPromote = true;
    s.SearchDepth = 0;
}

void AverageStrength(TSettings& s) {
    s.TimeLimitType = 2;
    s.SecsPerTurn = 5;
    s.UserLimit = 0;
    s.AutoPress = true;
    s.UseOpeningLib = true;
    s.AllowThinkAhead = true;
    s.AutoPromote = false;
    s.SearchDepth = 5;
}

// SecsPerTurn and AutoPress keep their earlier values here, unlike in the other two presets.
void ExpertStrength(TSettings& s) {
    s.TimeLimitType = 3;
    s.MovesPerHour = 40;
    s.UserLimit = 2;
    s.UseOpeningLib = true;
    s.AllowThinkAhead = true;
    s.AutoPromote = false;
    s.SearchDepth = 23;
}

// The version is raised last because the conversions depend on the old number. An older record
// with TipTypes 2 ends with TipTypes 3 and CurTipType 0; a second call finds the current version
// and converts nothing.
void UpgradeSettings(TSettings& s) {
    if (s.Version < kSettingsVersion) {
        if (s.AudioType == 2) s.AudioType = 3;
        if (s.TipTypes == 2) {
            s.TipTypes = 3;
            s.CurTipType = 0;
        }
    }
    s.Version = kSettingsVersion;
}

void CopySettings(const TSettings& source, TSettings& destination) { destination = source; }

}  // namespace settings
