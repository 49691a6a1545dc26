/*
 * Moves the live settings record between memory and the current settings file by walking the field
 * table. Loading sets the defaults, reads the rows in table order with a few keys handled
 * specially, and then runs the upgrade step. Saving walks the same table and skips the read-only
 * rows. The record, the file name and the seed receiver are globals without locking, so the
 * receiver must be set before the load that should deliver a seed.
 */
#include "settings/store/settings_file.h"

#include <string>
#include <type_traits>

#include "platform/profile.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_fields.h"
#include "settings/store/settings_ini.h"
#include "settings/store/value_text.h"

namespace settings {

TSettings Settings;
std::string SettingsFileName;
bool GameSettingsLoaded = false;

namespace {

RandSeedReceiver gRandSeedReceiver = nullptr;

// Picks the reader from the member's C++ type, not from the type column. The member's present
// value is passed as the default, so a missing key leaves the field as it was.
void ReadField(TSettings& s, const SettingField& f) {
    std::visit(
        [&](auto* member) {
            using M = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::int32_t>)
                SetIntSetting(f, s, ReadIniInteger(f.section, f.key, *member));
            else if constexpr (std::is_same_v<M, bool>)
                *member = ReadIniBool(f.section, f.key, *member);
            else if constexpr (std::is_same_v<M, char>)
                *member = UpperAscii(ReadIniChar(f.section, f.key, *member));
            else if constexpr (std::is_same_v<M, TColorRef>)
                *member = ReadIniColor(f.section, f.key, *member);
            else
                *member = ReadIniString(f.section, f.key, *member);
        },
        f.Ref(s));
}

void WriteField(TSettings& s, const SettingField& f) {
    std::visit(
        [&](auto* member) {
            using M = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<M, std::int32_t>)
                WriteIniInteger(f.section, f.key, *member);
            else if constexpr (std::is_same_v<M, bool>)
                WriteIniBool(f.section, f.key, *member);
            else if constexpr (std::is_same_v<M, char>)
                WriteIniChar(f.section, f.key, *member);
            else if constexpr (std::is_same_v<M, TColorRef>)
                WriteIniColor(f.section, f.key, *member);
            else
                WriteIniString(f.section, f.key, *member);
        },
        f.Ref(s));
}

// The seed is handed on and not kept in the record, so SaveSettings has nothing to write for it.
// Text that is not a number leaves the receiver uncalled.
void ReadRandSeed() {
    if (!gRandSeedReceiver) return;
    std::string text = platform::GetPrivateProfileString("Settings", "RandSeed", "",
                                                         SettingsFileName, 21);
    if (auto seed = TextToInt(text)) gRandSeedReceiver(*seed);
}

}  // namespace

void SetSettingsFile(std::string_view fileName) { SettingsFileName = std::string(fileName); }

// Returns the previous receiver so that a caller can put it back later; nullptr turns delivery
// off.
RandSeedReceiver SetRandSeedReceiver(RandSeedReceiver receiver) {
    RandSeedReceiver old = gRandSeedReceiver;
    gRandSeedReceiver = receiver;
    return old;
}

void LoadSettings(std::string_view fileName) {
    if (!fileName.empty()) SetSettingsFile(fileName);
    TSettings& s = Settings;
    // Must come before the loop, because ReadField falls back on what the record already holds.
    DefaultSettings(s);
    for (const SettingField& f : SettingFields()) {
        if (f.key == "Version") {
            // The fallback is 0 and not the default version, so UpgradeSettings sees 0 for a file
            // that has no Version key.
            s.Version = ReadIniInteger(f.section, f.key, 0);
            ReadRandSeed();
        } else if (f.key == "ShowDigital" && s.ShowAnalogue) {
            s.ShowDigital = false;
        } else if (f.key == "CurTipType") {
            // The default follows TipTypes: 0, 1 and 2 give themselves, and 3 gives 4 % 4 - 1 =
            // -1. The 64-bit sum keeps the largest 32-bit value from overflowing.
            std::int64_t def = (static_cast<std::int64_t>(s.TipTypes) + 1) % 4 - 1;
            s.CurTipType = ReadIniInteger(f.section, f.key, static_cast<std::int32_t>(def));
        } else {
            ReadField(s, f);
        }
        // The map is stored under the font's name, so FigureFont must have been read first.
        if (f.key == "FigureFont") s.FontChars = ReadFontChars(s.FigureFont);
    }
    UpgradeSettings(s);
    GameSettingsLoaded = false;
}

void SaveSettings() {
    TSettings& s = Settings;
    for (const SettingField& f : SettingFields()) {
        if (f.flags & kFieldReadOnly) continue;
        WriteField(s, f);
        // The font name serves as the key, so an empty name has nothing to be stored under.
        if (f.key == "FigureFont" && !s.FigureFont.empty())
            WriteIniString("FontChars", s.FigureFont, s.FontChars);
    }
}

}  // namespace settings
