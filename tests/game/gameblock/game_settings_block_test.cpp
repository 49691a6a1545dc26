// The settings block of saved games: what each Store flag writes, and that reading the
// lines back restores exactly the groups written.
#include "game/gameblock/game_settings_block.h"

#include <gtest/gtest.h>

#include "game/core/game_text_store.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"
#include "settings/store/settings_fields.h"
#include "settings/strings/token_functions.h"
#include "tests/settings/store/temp_settings_dir.h"

namespace {

using settings::SettingField;
using settings::SettingGroup;
using settings::TSettings;
using Lines = std::vector<std::string>;

// The version is set to the current one because the block writes it: reading that line back then
// leaves a default object unchanged.
TSettings Defaults() {
  TSettings s;
  settings::DefaultSettings(s);
  s.Version = settings::kSettingsVersion;
  return s;
}

Lines Block(const TSettings& s) {
  game::GameTextStore store;
  store.ResetGameText("");
  settings::WriteGameSettings(store, s);
  store.FlushPendingLine();
  return store.Lines();
}

// Feeds the lines after the header to the reader as the own format's reader does.
int ReadBlock(const Lines& lines, TSettings& s) {
  // Counts the lines whose key was accepted. An empty block gives 0, as the loop starts behind the
  // header.
  int matched = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string rest = lines[i];
    // NextWord takes the key off the front of rest, so what remains there is the value.
    const std::string word = settings::NextWord(rest);
    matched += settings::ReadGameSetting(word, rest, s);
  }
  return matched;
}

// The reference points into s and lives no longer than it does. The group must have a Store field,
// since the result of StoreFlagField is used without a test.
bool& StoreFlag(TSettings& s, SettingGroup g) { return *std::get<bool*>(settings::StoreFlagField(g)->Ref(s)); }

class GameSettingsBlock : public TempSettingsDir {};

TEST_F(GameSettingsBlock, NothingWhenNoGroupIsStored) { EXPECT_TRUE(Block(Defaults()).empty()); }

TEST_F(GameSettingsBlock, OnlyAudio) {
  TSettings s = Defaults();
  s.StoreAudio = true;
  s.AudioType = 2;
  // The header and the version come before the group's own lines. The two voices were not set
  // here: fields at their defaults are written too.
  const Lines expected = {"[Settings]", "Version: 35", "AudioType: 2", "WhiteVoice: 1", "BlackVoice: 0"};
  EXPECT_EQ(Block(s), expected);
}

// Header, version, type and limit are followed by 11 lines common to all types, which makes 15.
// Types 0 and 4 have no limit line, so UserLimit moves up to index 3 and 14 remain.
TEST_F(GameSettingsBlock, StrengthWritesOnlyTheLimitOfItsType) {
  struct Case {
    int type;
    const char* limitLine; // nullptr: none
  } cases[] = {{0, nullptr},           {1, "MinsPerGame: 20"},     {2, "SecsPerTurn: 5"},
               {3, "MovesPerHour: 100"}, {4, nullptr},           {5, "SecsInSandclock: 180"}};
  for (const Case& c : cases) {
    TSettings s = Defaults();
    s.StoreStrength = true;
    s.TimeLimitType = c.type;
    const Lines lines = Block(s);
    // Makes sure that lines[3] exists before it is read.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "TimeLimitType: " + std::to_string(c.type));
    if (c.limitLine) {
      EXPECT_EQ(lines[3], c.limitLine);
      EXPECT_EQ(lines.size(), 15u);
    } else {
      EXPECT_EQ(lines[3], "UserLimit: 0") << c.type;
      EXPECT_EQ(lines.size(), 14u);
    }
  }
}

TEST_F(GameSettingsBlock, ValueForms) {
  struct Case {
    const char* token;
    // "$10" is hexadecimal and gives 16. For a flag "y" means yes, but "yes" and "1" do not.
    // Missing or unreadable colour parts are 0, and 300 keeps its low byte, 44. A character field
    // takes the first character, or a blank from an empty value. A language given as a path is not
    // taken over.
    const char* value;
    // Tells whether the key, colon included, is one that a game may set, not whether its value was
    // usable: "deep" matches and leaves the depth at 5. Keys such as StoreAudio or ShowTips do not
    // match, so a loaded game cannot change them.
    bool matched;
    std::function<bool(const TSettings&)> check;
  } cases[] = {
      {"searchdepth:", "7", true, [](const TSettings& s) { return s.SearchDepth == 7; }},
      {"SEARCHDEPTH:", "$10", true, [](const TSettings& s) { return s.SearchDepth == 16; }},
      {"SearchDepth:", "deep", true, [](const TSettings& s) { return s.SearchDepth == 5; }},
      {"SearchDepth", "7", false, [](const TSettings& s) { return s.SearchDepth == 5; }},
      {"ShowLabels:", "yes", true, [](const TSettings& s) { return !s.ShowLabels; }},
      {"ShowDigital:", "y", true, [](const TSettings& s) { return s.ShowDigital; }},
      {"ShowDigital:", "1", true, [](const TSettings& s) { return !s.ShowDigital; }},
      {"WhiteColor:", "12", true, [](const TSettings& s) { return s.WhiteColor == settings::MakeColorRef(12, 0, 0); }},
      {"BlackColor:", "1,x,300", true,
       [](const TSettings& s) { return s.BlackColor == settings::MakeColorRef(1, 0, 300 & 0xFF); }},
      {"KingChar:", "", true, [](const TSettings& s) { return s.PieceChars[1] == ' '; }},
      {"KingChar:", "Roi", true, [](const TSettings& s) { return s.PieceChars[1] == 'R'; }},
      {"Language:", "Deutsch", true, [](const TSettings& s) { return s.Language == "Deutsch"; }},
      {"Language:", "../../etc/passwd", true, [](const TSettings& s) { return s.Language == "English"; }},
      {"Language:", "C:\\WINDOWS\\x", true, [](const TSettings& s) { return s.Language == "English"; }},
      {"Version:", "30", true, [](const TSettings& s) { return s.Version == 30; }},
      {"StoreAudio:", "Y", false, [](const TSettings& s) { return !s.StoreAudio; }},
      {"RandSeed:", "1", false, [](const TSettings&) { return true; }},
      {"ShowTips:", "N", false, [](const TSettings& s) { return s.ShowTips; }},
      {"Rotated:", "Y", false, [](const TSettings& s) { return !s.Rotated; }},
  };
  for (const Case& c : cases) {
    // Each row starts from fresh defaults, so a value that was refused shows up as the default.
    TSettings s = Defaults();
    EXPECT_EQ(settings::ReadGameSetting(c.token, c.value, s), c.matched) << c.token << c.value;
    EXPECT_TRUE(c.check(s)) << c.token << " " << c.value;
  }
}

// A game file is outside input: its numbers are held to what the options dialog can show,
// as the settings file's are (an edge of 2^30 pixels overflowed the board's width).
TEST_F(GameSettingsBlock, NumbersAreClampedToTheirControlsRange) {
  const struct {
    const char* token;
    const char* value;
    // A pointer to member lets one loop check a different field in each row.
    std::int32_t TSettings::*field;
    std::int32_t expected;
  } cases[] = {
      {"EdgeSize:", "1073741824", &TSettings::EdgeSize, 40},
      {"EdgeSize:", "-4", &TSettings::EdgeSize, 0},
      {"SecsPerTurn:", "0", &TSettings::SecsPerTurn, 1},
      {"SquareSize:", "$7FFFFFFF", &TSettings::SquareSize, 100},
      {"SquareSize:", "-2147483648", &TSettings::SquareSize, 20},
      {"RefreshRate:", "0", &TSettings::RefreshRate, 1},
      {"PieceSet:", "12", &TSettings::PieceSet, 11},
      {"MoveSpeed:", "0", &TSettings::MoveSpeed, 1},
      {"SearchDepth:", "99", &TSettings::SearchDepth, 23},
      {"Notation:", "7", &TSettings::Notation, 2},
      {"PrintSize:", "0", &TSettings::PrintSize, 4},
      {"EdgeSize:", "24", &TSettings::EdgeSize, 24},
  };
  for (const auto& c : cases) {
    TSettings s = Defaults();
    EXPECT_TRUE(settings::ReadGameSetting(c.token, c.value, s)) << c.token;
    EXPECT_EQ(s.*c.field, c.expected) << c.token << " " << c.value;
  }
}

TEST_F(GameSettingsBlock, NewFigureFontBringsItsOwnMap) {
  TSettings s = Defaults();
  // A filling that differs from a real map shows that reading the font name replaces it, although
  // no line for the map was read.
  s.FontChars = std::string(22, 'x');
  ASSERT_TRUE(settings::ReadGameSetting("FigureFont:", "Other Figures", s));
  EXPECT_EQ(s.FigureFont, "Other Figures");
  EXPECT_EQ(s.FontChars, settings::ReadFontChars("Other Figures"));
}

TEST_F(GameSettingsBlock, EmptyTextsAndCharacterZeroAreNotWritten) {
  TSettings s = Defaults();
  s.StoreText = true;
  s.BoardFont.clear();
  s.ColorChars[1] = '\0';
  const Lines lines = Block(s);
  for (const std::string& line : lines) {
    // rfind with position 0 looks only at the start of the line, so a result of 0 means that the
    // line begins with this key.
    EXPECT_NE(line.rfind("BoardFont:", 0), 0u) << line;
    EXPECT_NE(line.rfind("BlackChar:", 0), 0u) << line;
    EXPECT_EQ(line.find('\0'), std::string::npos);
  }
  TSettings back = Defaults();
  ReadBlock(lines, back);
  // A field without a line keeps the value it had before reading. The cleared font and the zero
  // character therefore come back as the defaults, not as empty.
  EXPECT_EQ(back.BoardFont, Defaults().BoardFont);
  EXPECT_EQ(back.ColorChars[1], 'B');
}

// Every field of the group gets a value other than its default.
void ChangeGroup(TSettings& s, SettingGroup group) {
  // Counts the fields changed so far, so that neighbours get different values and a mix-up between
  // two keys would show.
  int n = 0;
  for (const SettingField& f : settings::SettingFields()) {
    // Fields that are not stored in games keep their defaults, as no line would carry them.
    if (f.group != group || !(f.flags & settings::kFieldInGames)) continue;
    ++n;
    const settings::SettingRef ref = f.Ref(s);
    switch (f.type) {
    case settings::SettingType::Int: {
      // Stay inside the key's range, which the reader clamps to.
      std::int32_t& v = *std::get<std::int32_t*>(ref);
      // Added in 64 bits, so that a value near the upper limit of 32 bits cannot overflow.
      const std::int64_t moved = std::int64_t(v) + 3 + n;
      // In a range from 0 to 2, the value 2 would move past the end and becomes 0 instead, while 0
      // becomes 1. Either way it differs from the default.
      v = moved <= f.maxValue ? std::int32_t(moved) : v == f.minValue ? f.minValue + 1 : f.minValue;
      break;
    }
    case settings::SettingType::Bool: *std::get<bool*>(ref) = !*std::get<bool*>(ref); break;
    case settings::SettingType::Char: *std::get<char*>(ref) = char('a' + n); break;
    // The factors 1, 2 and 3 make the three parts differ, so swapped parts would be noticed.
    case settings::SettingType::Colour: *std::get<settings::TColorRef*>(ref) = settings::MakeColorRef(n, 2 * n, 3 * n); break;
    case settings::SettingType::Text: *std::get<std::string*>(ref) = "Name" + std::to_string(n); break;
    }
  }
  // This comes after the loop, which has changed the type as well. Type 3 writes MovesPerHour, the
  // one limit that the round trip below then expects to find.
  if (group == SettingGroup::Strength) s.TimeLimitType = 3;
}

TEST_F(GameSettingsBlock, EachGroupWrittenThenReadRestoresExactlyThatGroup) {
  for (SettingGroup g : {SettingGroup::Strength, SettingGroup::Display, SettingGroup::Pieces, SettingGroup::Board,
                         SettingGroup::Text, SettingGroup::Audio, SettingGroup::Print}) {
    TSettings saved = Defaults();
    ChangeGroup(saved, g);
    // The flag is set only in the saved settings. It is not among the lines, so both loaded and
    // expected keep it off.
    StoreFlag(saved, g) = true;
    TSettings loaded = Defaults();
    // Without this check an empty block could pass for a group that has nothing to compare.
    EXPECT_GT(ReadBlock(Block(saved), loaded), 0);
    // Expected starts from the defaults and takes over only this group's fields, so the comparison
    // also fails if reading touches any other group.
    TSettings expected = Defaults();
    for (const SettingField& f : settings::SettingFields()) {
      if (f.group != g || !(f.flags & settings::kFieldInGames)) continue;
      // Only the limit of the chosen type travels.
      if (g == SettingGroup::Strength && (f.key == "MinsPerGame" || f.key == "SecsPerTurn" || f.key == "SecsInSandclock"))
        continue;
      // Both references come from the same field and so hold the same pointer type. The visitor
      // can therefore fetch the matching alternative from saved and copy the value behind it.
      std::visit([&](auto* to) { *to = *std::get<std::remove_reference_t<decltype(to)>>(f.Ref(saved)); }, f.Ref(expected));
    }
    // Reading the font name loads that font's map, so the characters cannot be predicted from the
    // saved settings and are left out of the comparison.
    if (g == SettingGroup::Print) expected.FontChars = loaded.FontChars; // the new font's map
    EXPECT_TRUE(loaded == expected) << int(g);
  }
}

} // namespace
