/*
 * Checks that the settings record survives the trip through its ini file: defaults, version
 * upgrade, range limits, and what a save writes or leaves alone. Most tests write a file, call
 * LoadSettings, look at the global Settings record and sometimes call SaveSettings and read the
 * file back through the profile functions. Settings is shared by all of them, so each test loads
 * or assigns it before relying on it. The table of SettingFields drives the range check and the
 * random records, so a new field is covered without a new test.
 */
#include <limits>
#include <random>
#include <type_traits>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_fields.h"
#include "settings/store/settings_file.h"
#include "settings/strings/number_text.h"
#include "temp_settings_dir.h"

using namespace settings;

namespace {

class SettingsFile : public TempSettingsDir {};

TEST_F(SettingsFile, MissingFileGivesEveryDefault) {
    LoadSettings(IniPath());
    // The comparison alone would pass if a default were wrong, since both sides could come from
    // the same source; the literal values below pin some of them down.
    TSettings expected;
    DefaultSettings(expected);
    EXPECT_EQ(Settings, expected);
    EXPECT_EQ(Settings.Version, 35);
    EXPECT_EQ(Settings.CurTipType, -1);
    EXPECT_EQ(Settings.FontChars, "kqrbhplwtnjo=+ - /\\ _ ");
    EXPECT_EQ(Settings.BlackColor, MakeColorRef(128, 0, 0));
    EXPECT_EQ(Settings.PieceChars[0], '\0');
    EXPECT_EQ(Settings.PieceChars[5], 'N');
    EXPECT_EQ(Settings.ColorChars[1], 'B');
}

TEST_F(SettingsFile, FileWithoutVersionIsUpgradedAndSavedAs35) {
    // Without a Version key the file counts as old, and the stored numbers are converted:
    // AudioType 2 becomes 3, TipTypes 2 becomes 3 and CurTipType 1 becomes 0. The test of the
    // current version shows that AudioType and TipTypes stay at 2 when the key says 35.
    WriteIni("[Options]\r\nAudioType=2\r\n[Tips]\r\nTipTypes=2\r\nCurTipType=1\r\n");
    LoadSettings(IniPath());
    EXPECT_EQ(Settings.Version, 35);
    EXPECT_EQ(Settings.AudioType, 3);
    EXPECT_EQ(Settings.TipTypes, 3);
    EXPECT_EQ(Settings.CurTipType, 0);
    SaveSettings();
    EXPECT_EQ(platform::GetPrivateProfileString("Settings", "Version", "", IniPath()), "35");
}

TEST_F(SettingsFile, CurrentVersionIsNotUpgraded) {
    WriteIni("[Settings]\r\nVersion=35\r\n[Options]\r\nAudioType=2\r\n[Tips]\r\nTipTypes=2\r\n");
    LoadSettings(IniPath());
    EXPECT_EQ(Settings.AudioType, 2);
    EXPECT_EQ(Settings.TipTypes, 2);
    EXPECT_EQ(Settings.CurTipType, 2);  // ((2 + 1) mod 4) - 1
}

TEST_F(SettingsFile, CurTipTypeDefaultFollowsTipTypes) {
    // With no CurTipType key the value follows from TipTypes as ((TipTypes + 1) mod 4) - 1. For 3
    // that is (4 mod 4) - 1 = -1; for -2 the remainder keeps its sign, so -1 - 1 = -2. The largest
    // 32-bit number is there because adding 1 to it must not spoil the result.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {-2, -2}, {2147483647, -1}};
    for (auto [tipTypes, expected] : cases) {
        WriteIni("[Settings]\r\nVersion=35\r\n[Tips]\r\nTipTypes=" + std::to_string(tipTypes) + "\r\n");
        LoadSettings();
        EXPECT_EQ(Settings.CurTipType, expected) << tipTypes;
    }
}

// Each number is held to the range its control in the options dialog shows: a hand-edited
// file cannot ask for a window of 32767 pixels or a computer that never waits.
TEST_F(SettingsFile, NumbersAreClampedToTheirControlsRange) {
    // The pointer to member lets one loop check different fields. Rows come from just outside a
    // limit, far outside it, or inside the range, where the value must pass unchanged: EdgeSize
    // gives 40 for 100000, 0 for -1 and 22 for 22.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        std::int32_t TSettings::*field;
        std::int32_t expected;
    } cases[] = {
        {"Board", "EdgeSize", "100000", &TSettings::EdgeSize, 40},
        {"Board", "EdgeSize", "-1", &TSettings::EdgeSize, 0},
        {"Board", "EdgeSize", "22", &TSettings::EdgeSize, 22},
        {"Options", "SecsPerTurn", "0", &TSettings::SecsPerTurn, 1},
        {"Options", "SecsPerTurn", "-30", &TSettings::SecsPerTurn, 1},
        {"Options", "MinsPerGame", "0", &TSettings::MinsPerGame, 1},
        {"Options", "MovesPerHour", "0", &TSettings::MovesPerHour, 1},
        {"Options", "SecsInSandclock", "99999999", &TSettings::SecsInSandclock, 9999},
        {"Options", "TimeLimitType", "9", &TSettings::TimeLimitType, 5},
        {"Options", "UserLimit", "-1", &TSettings::UserLimit, 0},
        {"Options", "SearchDepth", "24", &TSettings::SearchDepth, 23},
        {"Board", "ShowButtons", "3", &TSettings::ShowButtons, 2},
        {"Board", "RefreshRate", "0", &TSettings::RefreshRate, 1},
        {"Board", "RefreshRate", "19", &TSettings::RefreshRate, 18},
        {"Board", "PieceSet", "12", &TSettings::PieceSet, 11},
        {"Board", "MoveSpeed", "17", &TSettings::MoveSpeed, 16},
        {"Board", "MoveDelay", "-1", &TSettings::MoveDelay, 0},
        {"Board", "SquareSize", "4", &TSettings::SquareSize, 20},
        {"Board", "SquareSize", "2000", &TSettings::SquareSize, 100},
        {"Board", "SquareSize", "42", &TSettings::SquareSize, 42},
        {"Board", "BorderSize", "0", &TSettings::BorderSize, 1},
        {"Board", "Texture", "6", &TSettings::Texture, 5},
        {"Text", "Notation", "3", &TSettings::Notation, 2},
        {"Text", "TextType", "2", &TSettings::TextType, 1},
        {"Options", "AudioType", "-5", &TSettings::AudioType, 0},
        {"Options", "WhiteVoice", "3", &TSettings::WhiteVoice, 2},
        {"Print", "PrintSize", "1000", &TSettings::PrintSize, 32},
    };
    for (const auto& c : cases) {
        // Version=35 keeps the upgrade out of the way, which would otherwise change values such as
        // AudioType before they are compared.
        WriteIni(std::string("[Settings]\r\nVersion=35\r\n[") + c.section + "]\r\n" + c.key + "=" + c.value +
                 "\r\n");
        LoadSettings(IniPath());
        EXPECT_EQ(Settings.*c.field, c.expected) << c.key << "=" << c.value;
    }
}

TEST_F(SettingsFile, EveryIntKeyOfTheDialogHasARange) {
    for (const SettingField& f : SettingFields()) {
        if (f.type != SettingType::Int || !(f.flags & kFieldInGames)) continue;
        // The strict comparisons fail for a field whose limit is still the end of the 32-bit
        // range, that is, one that has no real limit on that side.
        EXPECT_GT(f.minValue, std::numeric_limits<std::int32_t>::min()) << f.key;
        EXPECT_LT(f.maxValue, std::numeric_limits<std::int32_t>::max()) << f.key;
        EXPECT_LE(f.minValue, f.maxValue) << f.key;
        const auto parsed = TextToInt(f.defaultValue);
        // Stops the test before the empty optional would be dereferenced.
        ASSERT_TRUE(parsed.has_value()) << f.key;
        const std::int32_t def = *parsed;
        EXPECT_EQ(f.Clamp(def), def) << f.key << ": its default lies in its range";
    }
}

TEST_F(SettingsFile, AnalogueClockWinsOverDigital) {
    WriteIni("[Board]\r\nShowAnalogue=Y\r\nShowDigital=Y\r\n");
    LoadSettings(IniPath());
    EXPECT_TRUE(Settings.ShowAnalogue);
    EXPECT_FALSE(Settings.ShowDigital);
    SaveSettings();
    // The file said Y for both clocks; the save must write the corrected value, not the one that
    // was read.
    EXPECT_EQ(platform::GetPrivateProfileString("Board", "ShowDigital", "", IniPath()), "N");

    WriteIni("[Board]\r\nShowAnalogue=N\r\nShowDigital=Y\r\n");
    LoadSettings();
    EXPECT_TRUE(Settings.ShowDigital);
}

TEST_F(SettingsFile, LetterKeysAreUpperCased) {
    WriteIni("[Text]\r\nWhiteChar=w\r\nKnightChar=s\r\nPawnChar=\xe9\r\n");
    LoadSettings(IniPath());
    EXPECT_EQ(Settings.ColorChars[0], 'W');
    EXPECT_EQ(Settings.PieceChars[5], 'S');
    EXPECT_EQ(Settings.PieceChars[6], '\xe9');  // only a to z change case
}

// The receiver lambda captures nothing, so it needs a variable outside the test to report through.
std::int32_t gSeedSeen = 0;

TEST_F(SettingsFile, NeverWrittenKeysSurviveASave) {
    WriteIni("[Settings]\r\nRandSeed=77\r\nMainMenu=N\r\nDebug=Y\r\n");
    gSeedSeen = 0;
    // The receiver has to be in place before the load, which is when the seed is handed over. The
    // old one is put back afterwards so that later tests do not report into this variable.
    RandSeedReceiver old = SetRandSeedReceiver([](std::int32_t seed) { gSeedSeen = seed; });
    LoadSettings(IniPath());
    SetRandSeedReceiver(old);
    EXPECT_EQ(gSeedSeen, 77);
    EXPECT_FALSE(Settings.MainMenu);
    EXPECT_TRUE(Settings.Debug);
    // Both fields are set to the opposite of what the file holds. If the save wrote them, the
    // checks below would find Y and N instead of N and Y.
    Settings.MainMenu = true;
    Settings.Debug = false;
    SaveSettings();
    EXPECT_EQ(platform::GetPrivateProfileString("Settings", "RandSeed", "", IniPath()), "77");
    EXPECT_EQ(platform::GetPrivateProfileString("Settings", "MainMenu", "", IniPath()), "N");
    EXPECT_EQ(platform::GetPrivateProfileString("Settings", "Debug", "", IniPath()), "Y");
}

TEST_F(SettingsFile, LoadingResetsTheNonKeyFields) {
    // These values have no key in the file, so a load that only copied keys would leave them from
    // the previous record.
    Settings.PieceMetrics.PieceWidth = 33;
    Settings.Rotated = true;
    GameSettingsLoaded = true;
    LoadSettings(IniPath());
    EXPECT_EQ(Settings.PieceMetrics, TPieceMetrics{});
    EXPECT_FALSE(Settings.Rotated);
    EXPECT_FALSE(GameSettingsLoaded);
}

TEST_F(SettingsFile, SaveWritesTheSectionsInRecordOrder) {
    LoadSettings(IniPath());
    SaveSettings();
    const std::vector<std::string> expected = {"Settings", "Options", "Board", "Text",
                                               "Print",    "FontChars", "Tips"};
    EXPECT_EQ(platform::GetPrivateProfileSectionNames(IniPath()), expected);
    std::vector<std::string> optionKeys = platform::GetPrivateProfileKeys("Options", IniPath());
    ASSERT_FALSE(optionKeys.empty());
    EXPECT_EQ(optionKeys.front(), "TimeLimitType");
    EXPECT_EQ(optionKeys.back(), "StoreAudio");
    EXPECT_EQ(platform::GetPrivateProfileString("FontChars", "Chess", "", IniPath()),
              "kqrbhplwtnjo=+ - /\\ _");  // the profile read trims the trailing blank
    // The whole key list is compared, so it also proves that RandSeed, MainMenu and Debug are not
    // added to a fresh file.
    EXPECT_EQ(platform::GetPrivateProfileKeys("Settings", IniPath()),
              (std::vector<std::string>{"Version", "AutoPreview", "WebSite"}));
}

// Random values that the file keeps as they are: no blanks at either end of a text, no
// line breaks, letters in upper case.
TSettings RandomSettings(std::mt19937& rng) {
    TSettings s;
    DefaultSettings(s);
    // Yields 1 to maxLen characters with codes from 33 to 254, which leaves out the blank and the
    // line breaks that the file would not give back.
    auto textValue = [&](std::size_t maxLen) {
        std::string t;
        std::size_t len = 1 + rng() % maxLen;
        for (std::size_t i = 0; i < len; ++i) t += static_cast<char>(33 + rng() % 222);
        return t;
    };
    for (const SettingField& f : SettingFields()) {
        // Ref gives a pointer of the field's own type, and the branches choose a value for that
        // type.
        std::visit(
            [&](auto* m) {
                using M = std::remove_pointer_t<decltype(m)>;
                // The span is worked out in 64 bits because the width of a full 32-bit range does
                // not fit in 32. Limits of 0 and 40 give a span of 41, so the remainder runs from
                // 0 to 40.
                if constexpr (std::is_same_v<M, std::int32_t>) {
                    // Any value of the key's range, which the reader keeps to.
                    const std::uint64_t span = std::uint64_t(std::int64_t(f.maxValue) - f.minValue) + 1;
                    *m = static_cast<std::int32_t>(f.minValue + std::int64_t(rng() % span));
                } else if constexpr (std::is_same_v<M, bool>)
                    *m = rng() % 2;
                else if constexpr (std::is_same_v<M, char>)
                    *m = rng() % 5 == 0 ? '\0' : static_cast<char>('A' + rng() % 26);
                else if constexpr (std::is_same_v<M, TColorRef>)
                    *m = rng() & 0xFFFFFFu;
                else
                    *m = textValue(255);
            },
            f.Ref(s));
    }
    // These three cannot be random: a load ends with version 35, and the other two are not written
    // by a save, so they come back with their defaults.
    s.Version = 35;
    s.MainMenu = true;
    s.Debug = false;
    // A load clears the digital clock when the analogue one is on, so a record with both could not
    // come back equal.
    if (s.ShowAnalogue) s.ShowDigital = false;
    // A font name is the key of its figurine map, so it holds no '=' and no ';' or '[' in front.
    s.FigureFont = "Chess " + std::to_string(rng() % 1000);
    s.FontChars = textValue(22);
    // The loaded text has 22 characters, so a shorter one is padded here. The profile read trims
    // trailing blanks, and the load has to restore them for the records to match.
    s.FontChars.resize(22, ' ');
    return s;
}

TEST_F(SettingsFile, SaveThenLoadGivesTheSameRecord) {
    std::mt19937 rng(20261221);
    for (int round = 0; round < 20; ++round) {
        // Without this, keys left by the previous round could hide one that the save forgot.
        std::filesystem::remove(IniPath());
        TSettings original = RandomSettings(rng);
        Settings = original;
        SaveSettings();
        // The record is emptied so that equality can come from the file alone and not from values
        // still in memory.
        Settings = TSettings{};
        LoadSettings(IniPath());
        ASSERT_EQ(Settings, original) << "round " << round;
    }
}

}  // namespace

namespace {

TEST_F(SettingsFile, BrokenFileLoadsWithoutFailing) {
    std::mt19937 rng(11);
    for (int round = 0; round < 10; ++round) {
        std::string bytes = "[Board]\r\n";
        for (int i = 0; i < 3000; ++i) {
            int pick = rng() % 12;
            bytes += pick == 0 ? '\n' : pick == 1 ? '=' : pick == 2 ? ',' : static_cast<char>(rng());
        }
        WriteIni(bytes);
        LoadSettings(IniPath());
        EXPECT_EQ(Settings.Version, 35);
        // FontChars must keep its fixed length even when the file is noise, since its characters
        // are addressed by position.
        EXPECT_EQ(Settings.FontChars.size(), 22u);
        EXPECT_LE(Settings.Language.size(), 255u);
    }
}

}  // namespace
