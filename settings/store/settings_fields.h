#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "settings/store/settings_record.h"

// One descriptor per INI key of TSettings, in record order. The settings file, the
// settings block of saved games and the options dialog all walk this table instead of
// naming the keys again. FontChars has no entry: it lives in its own section, keyed by
// the figure font's name.

namespace settings {

enum class SettingType : std::uint8_t { Int, Bool, Char, Colour, Text };

// The groups the options dialog resets page by page and saved games carry or not;
// Strength to Print are the dialog's pages 0 to 6.
enum class SettingGroup : std::uint8_t { General, Strength, Display, Pieces, Board, Text, Audio, Print, Tips };

enum SettingFieldFlags : unsigned {
    kFieldReadOnly = 1,   // read from the settings file, never written (MainMenu, Debug)
    kFieldStoreFlag = 2,  // the group's "store with saved games" flag
    kFieldInGames = 4,    // carried by the settings block of saved games when its group is
};

using SettingRef = std::variant<std::int32_t*, bool*, char*, TColorRef*, std::string*>;

struct SettingField {
    std::string_view key;
    std::string_view section;
    SettingGroup group;
    SettingType type;
    std::string_view defaultValue;  // in the settings file's own form: "5", "Y", "128,0,0"
    unsigned flags;
    SettingRef (*member)(TSettings&);
    // The range of an int key: what its control in the options dialog can show. Every
    // reader clamps to it, so nothing downstream meets a size or divisor out of range.
    std::int32_t minValue = std::numeric_limits<std::int32_t>::min();
    std::int32_t maxValue = std::numeric_limits<std::int32_t>::max();

    SettingRef Ref(TSettings& s) const { return member(s); }
    std::int32_t Clamp(std::int32_t value) const {
        return value < minValue ? minValue : value > maxValue ? maxValue : value;
    }
};

std::span<const SettingField> SettingFields();

// The descriptor of a key (ignoring ASCII case), or nullptr.
const SettingField* FindSettingField(std::string_view key);

// Stores a number read for an int key, clamped to the key's range: the one way the
// settings file and the settings block of saved games set an int field.
void SetIntSetting(const SettingField& field, TSettings& s, std::int32_t value);

// The Store flag of a group, or nullptr for General and Tips.
const SettingField* StoreFlagField(SettingGroup group);

}  // namespace settings
