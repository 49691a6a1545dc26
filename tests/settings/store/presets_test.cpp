/*
 * Checks functions that change a TSettings in place: the strength presets, the group defaults and
 * the version upgrade. The tests work on local records, and look both at the fields that should
 * change and at those that should not.
 */
#include <gtest/gtest.h>

#include "settings/store/settings_defaults.h"

using namespace settings;

namespace {

struct PresetCase {
    const char* name;
    void (*apply)(TSettings&);
    int timeLimitType, secsPerTurn, movesPerHour, userLimit;
    bool autoPress, openingLib, thinkAhead, autoPromote;
    int searchDepth;
};

TEST(StrengthPresets, SetTheirFieldsAndKeepTheRest) {
    // Start values that no preset sets, so "unchanged" shows.
    TSettings start;
    DefaultSettings(start);
    start.SecsPerTurn = 77;
    start.MovesPerHour = 66;
    start.AutoPress = false;
    start.MinsPerGame = 55;
    start.AllowResign = false;
    // A start value in a row means that the preset leaves that field alone. Novice and Average set
    // SecsPerTurn and keep 66 moves per hour, while Expert sets 40 moves and keeps 77 seconds.
    const PresetCase cases[] = {
        {"Novice", NoviceStrength, 2, 1, 66, 0, true, false, false, true, 0},
        {"Average", AverageStrength, 2, 5, 66, 0, true, true, true, false, 5},
        {"Expert", ExpertStrength, 3, 77, 40, 2, false, true, true, false, 23},
    };
    for (const PresetCase& c : cases) {
        TSettings s = start;
        c.apply(s);
        EXPECT_EQ(s.TimeLimitType, c.timeLimitType) << c.name;
        EXPECT_EQ(s.SecsPerTurn, c.secsPerTurn) << c.name;
        EXPECT_EQ(s.MovesPerHour, c.movesPerHour) << c.name;
        EXPECT_EQ(s.UserLimit, c.userLimit) << c.name;
        EXPECT_EQ(s.AutoPress, c.autoPress) << c.name;
        EXPECT_EQ(s.UseOpeningLib, c.openingLib) << c.name;
        EXPECT_EQ(s.AllowThinkAhead, c.thinkAhead) << c.name;
        EXPECT_EQ(s.AutoPromote, c.autoPromote) << c.name;
        EXPECT_EQ(s.SearchDepth, c.searchDepth) << c.name;
        // Everything else as before.
        TSettings rest = s;
        // Putting these nine fields back makes the record equal to the start unless the preset
        // touched something else. A field that a preset newly sets needs a line here and a column
        // in the table.
        rest.TimeLimitType = start.TimeLimitType;
        rest.SecsPerTurn = start.SecsPerTurn;
        rest.MovesPerHour = start.MovesPerHour;
        rest.UserLimit = start.UserLimit;
        rest.AutoPress = start.AutoPress;
        rest.UseOpeningLib = start.UseOpeningLib;
        rest.AllowThinkAhead = start.AllowThinkAhead;
        rest.AutoPromote = start.AutoPromote;
        rest.SearchDepth = start.SearchDepth;
        EXPECT_EQ(rest, start) << c.name;
    }
}

TEST(GroupDefaults, ResetOnlyTheirOwnGroup) {
    TSettings s;
    DefaultSettings(s);
    s.PieceSet = 7;
    s.SquareSize = 99;
    s.WhiteColor = 0;
    s.FontChars = "x";
    // Page 3 of the options leads to the group that holds SquareSize and WhiteColor, so PieceSet
    // and FontChars keep their odd values.
    DefaultGroup(s, OptionsPageGroup(3));
    EXPECT_EQ(s.SquareSize, 40);
    EXPECT_EQ(s.WhiteColor, MakeColorRef(255, 255, 255));
    EXPECT_EQ(s.PieceSet, 7);
    EXPECT_EQ(s.FontChars, "x");
    // The print group holds FontChars, which goes from "x" back to a full map of 22 characters.
    DefaultPrint(s);
    EXPECT_EQ(s.FontChars.size(), 22u);
    EXPECT_EQ(OptionsPageGroup(7), SettingGroup::General);
}

TEST(UpgradeSettings, RaisesOldValuesOnlyBelowTheCurrentVersion) {
    struct Case {
        int version, audio, tips, curTip;
        int audioAfter, tipsAfter, curTipAfter;
    };
    // Below version 35, an AudioType of 2 becomes 3 and a TipTypes of 2 becomes 3. CurTipType goes
    // to 0 in the rows where TipTypes is raised; with TipTypes 1, as in the row for 34, it stays
    // 1. Negative versions count as old.
    const Case cases[] = {
        {0, 2, 2, 1, 3, 3, 0}, {34, 2, 1, 1, 3, 1, 1}, {-5, 1, 2, 2, 1, 3, 0}, {35, 2, 2, 1, 2, 2, 1},
        {36, 2, 2, 1, 2, 2, 1},
    };
    for (const Case& c : cases) {
        TSettings s;
        s.Version = c.version;
        s.AudioType = c.audio;
        s.TipTypes = c.tips;
        s.CurTipType = c.curTip;
        UpgradeSettings(s);
        // This holds for the row with 36 as well: a higher version is set back to 35 while its
        // values stay.
        EXPECT_EQ(s.Version, 35);
        EXPECT_EQ(s.AudioType, c.audioAfter) << c.version;
        EXPECT_EQ(s.TipTypes, c.tipsAfter) << c.version;
        EXPECT_EQ(s.CurTipType, c.curTipAfter) << c.version;
    }
}

}  // namespace
