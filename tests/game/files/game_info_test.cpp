/*
 * Covers the tags kept with a game, from their defaults to their text form. InitGameInfo fills
 * what is missing, ReadGameInfoKey stores a value under its key and WriteGameInfo puts the values
 * into a text store, from which they are read back here. The clock is passed in as a function, so
 * the tests fix the time and count how often it is read. Smaller tests cover the length limit, the
 * player label and masked edit fields.
 */
#include <gtest/gtest.h>

#include "game/files/game_info.h"

namespace {

using namespace game;

// The one-digit hour, minute and second show that the written time is padded with zeros: 09:05:03.
const TDateTime kNow{2026, 12, 21, 9, 5, 3};
const std::string kTitle = "Vardel Prame 16";

struct ModeCase {
  const char* Name;
  bool ComputerWhite, ComputerBlack;
  const char* White;
  const char* Black;
};

class NewGameInfo : public ::testing::TestWithParam<ModeCase> {};

TEST_P(NewGameInfo, DefaultsForThePlayerMode) {
  const ModeCase& c = GetParam();
  TGameInfo info;
  int clockReads = 0;
  InitGameInfo(info, c.ComputerWhite, c.ComputerBlack, kTitle, [&] {
    ++clockReads;
    return kNow;
  });
  EXPECT_EQ(info[giEvent], "Casual Game");
  EXPECT_EQ(info[giSite], "?");
  EXPECT_EQ(info[giRound], "-");
  EXPECT_EQ(info[giDate], "2026.12.21");
  EXPECT_EQ(info[giTime], "09:05:03");
  // Date and time must come from one reading, or they could fall on different sides of midnight.
  EXPECT_EQ(clockReads, 1);
  EXPECT_EQ(info[giWhite], c.White) << c.Name;
  EXPECT_EQ(info[giBlack], c.Black) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Modes, NewGameInfo,
                         ::testing::Values(ModeCase{"auto play", true, true, "Vardel Prame 16", "Vardel Prame 16"},
                                           ModeCase{"human white", false, true, "?", "Vardel Prame 16"},
                                           ModeCase{"human black", true, false, "Vardel Prame 16", "?"},
                                           ModeCase{"two players", false, false, "?", "?"}));

TEST(GameInfo, LoadedValuesAreKept) {
  TGameInfo info;
  // An empty value counts as missing, so it gets the default just as an untouched one does.
  info[giEvent] = "";
  info[giWhite] = "Anna";
  info[giBlack] = "?";
  info[giTime] = "12:00:00";
  int clockReads = 0;
  InitGameInfo(info, true, true, kTitle, [&] {
    ++clockReads;
    return kNow;
  });
  EXPECT_EQ(info[giEvent], "Casual Game");
  EXPECT_EQ(info[giWhite], "Anna");
  EXPECT_EQ(info[giBlack], kTitle); // "?" counts as no name
  EXPECT_EQ(info[giDate], "");      // one of the two set: both stay
  EXPECT_EQ(info[giTime], "12:00:00");
  // With the time already loaded the date is not filled in, so the clock is not needed at all.
  EXPECT_EQ(clockReads, 0);
}

TEST(GameInfo, KeysInAnyCaseAndLongValues) {
  TGameInfo info;
  EXPECT_TRUE(ReadGameInfoKey(info, "whiteelo:", "2450"));
  EXPECT_EQ(info[giWhiteELO], "2450");
  EXPECT_TRUE(ReadGameInfoKey(info, "EVENTDATE:", "2026.01.02"));
  EXPECT_EQ(info[giEventDate], "2026.01.02");
  // The key must match as a whole, up to and including its colon.
  EXPECT_FALSE(ReadGameInfoKey(info, "Event:x", ""));
  EXPECT_FALSE(ReadGameInfoKey(info, "Sight:", "x"));
  const std::string longName(200, 'n');
  EXPECT_TRUE(ReadGameInfoKey(info, "White:", longName));
  EXPECT_EQ(info[giWhite], longName);
  EXPECT_EQ(PlayerLabelText("White", info[giWhite]), "White: " + longName);
  EXPECT_EQ(PlayerLabelText("Black", ""), "Black");
}

// Values are cut at 255 bytes, a UTF-8 value before the character the cut would split.
TEST(GameInfo, LongValuesAreCutWholeCharacters) {
  TGameInfo info;
  // The text has 257 bytes. A cut at 255 would keep \xC3 without its second byte, so the value
  // ends after the 254 letters.
  const std::string utf8 = std::string(254, 'a') + "\xC3\xBC" + "b"; // the 255th byte starts a u-umlaut
  ASSERT_TRUE(ReadGameInfoKey(info, "White:", utf8));
  EXPECT_EQ(info[giWhite], std::string(254, 'a'));
  // These 256 bytes are not valid UTF-8, so the cut falls at exactly 255 and keeps one \xFC.
  const std::string cp1252 = std::string(254, 'a') + "\xFC\xFC";
  ASSERT_TRUE(ReadGameInfoKey(info, "White:", cp1252));
  EXPECT_EQ(info[giWhite], std::string(254, 'a') + "\xFC");
}

TEST(GameInfo, WrittenInTheOwnFormatOrderWithoutEmptyValues) {
  TGameInfo info;
  // Each value is its own index, so the expected lines show both the order and which value went
  // where.
  for (int k = 0; k < kGameInfoCount; ++k) info[k] = std::to_string(k);
  // This is index 5, the one number absent from the expected lines.
  info[giOpening] = "";
  GameTextStore store;
  WriteGameInfo(info, store);
  const std::vector<std::string> expected{"Event: 0",        "Site: 1",         "Round: 2",       "Date: 3",
                                          "Time: 4",         "ECO: 6",          "White: 7",       "WhiteTitle: 9",
                                          "WhiteELO: 11",    "WhiteCountry: 13", "Black: 8",       "BlackTitle: 10",
                                          "BlackELO: 12",    "BlackCountry: 14", "Annotator: 15", "EventDate: 16"};
  EXPECT_EQ(store.Lines(), expected);
  // And every line reads back into its own value.
  TGameInfo back;
  for (std::string line : store.Lines()) {
    // The split is at the first blank, so the key keeps the colon that ReadGameInfoKey asks for.
    const auto colon = line.find(' ');
    EXPECT_TRUE(ReadGameInfoKey(back, line.substr(0, colon), line.substr(colon + 1))) << line;
  }
  // The value left out on writing is empty on both sides, so the two still compare equal.
  EXPECT_EQ(back, info);
}

// A field counts as untouched when it holds only blanks and its mask's separators. One digit group
// is enough to keep the text as it stands, separators included. Without a mask there are no
// separators, so "." is a value.
TEST(GameInfo, UntouchedMaskedFieldsAreEmpty) {
  EXPECT_EQ(MaskedFieldValue("..", "cccc.cc.cc"), "");
  EXPECT_EQ(MaskedFieldValue("    .  .  ", "cccc.cc.cc"), "");
  EXPECT_EQ(MaskedFieldValue("::", "cc:cc:cc"), "");
  EXPECT_EQ(MaskedFieldValue("2026..", "cccc.cc.cc"), "2026..");
  EXPECT_EQ(MaskedFieldValue("12:30:00", "cc:cc:cc"), "12:30:00");
  EXPECT_EQ(MaskedFieldValue("", ""), "");
  EXPECT_EQ(MaskedFieldValue(".", ""), ".");
}

} // namespace
