/*
 * Holds the table of a game's descriptive values and fills, writes and reads those values. One
 * enum index addresses both a game's value array and the table, so a key found in the table leads
 * straight to its value. New games get their defaults here; saving walks a separate order list,
 * and loading tries each line against the keys. Small helpers turn dates, player names and masked
 * edit text into the strings these values use.
 */
#include "game/files/game_info.h"

#include <cstdio>

#include "game/core/utf8_text.h"
#include "settings/strings/text_functions.h"

namespace game {

// Rows stand in the order of TGameInfoIndex, because the array is indexed with it; a row moved
// alone would pair a key with another field's value.
const std::array<TGameInfoField, kGameInfoCount> kGameInfoFields{{
    {"Event", "EventEdit", 0, ""},
    {"Site", "SiteEdit", 0, ""},
    {"Round", "RoundEdit", 80, ""},
    {"Date", "DateEdit", 10, "cccc.cc.cc"},
    {"Time", "TimeEdit", 8, "cc:cc:cc"},
    {"Opening", "OpeningEdit", 0, ""},
    {"ECO", "ECOEdit", 6, ""},
    {"White", "WhiteEdit", 0, ""},
    {"Black", "BlackEdit", 0, ""},
    {"WhiteTitle", "WhiteTitleEdit", 2, ""},
    {"BlackTitle", "BlackTitleEdit", 2, ""},
    {"WhiteELO", "WhiteEloEdit", 4, ""},
    {"BlackELO", "BlackEloEdit", 4, ""},
    {"WhiteCountry", "WhiteCtryEdit", 3, ""},
    {"BlackCountry", "BlackCtryEdit", 3, ""},
    {"Annotator", "AnnotatorEdit", 0, ""},
    {"EventDate", "EventDateEdit", 10, "cccc.cc.cc"},
}};

// Differs from the enum order: each player's title, rating and country follow that player's name.
const std::array<TGameInfoIndex, kGameInfoCount> kOwnFormatInfoOrder{
    giEvent, giSite,       giRound,    giDate,     giTime,         giOpening,   giECO,
    giWhite, giWhiteTitle, giWhiteELO, giWhiteCountry, giBlack,    giBlackTitle, giBlackELO,
    giBlackCountry, giAnnotator, giEventDate,
};

// Zero padding keeps the width of the date mask: year 1999, month 3, day 7 gives "1999.03.07", 10
// characters.
std::string DateText(const TDateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d.%02d.%02d", t.Year, t.Month, t.Day);
  return buffer;
}

std::string TimeText(const TDateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
  return buffer;
}

// Fills only what is empty, so values already set survive. A null now leaves date and time as they
// are.
void InitGameInfoAt(TGameInfo& info, bool computerWhite, bool computerBlack, const std::string& title,
                    const TDateTime* now) {
  if (info[giEvent].empty()) info[giEvent] = "Casual Game";
  if (info[giSite].empty()) info[giSite] = "?";
  if (info[giRound].empty()) info[giRound] = "-";
  // Both must be empty: a game that has only a date does not get today's time beside it.
  if (now != nullptr && info[giDate].empty() && info[giTime].empty()) {
    info[giDate] = DateText(*now);
    info[giTime] = TimeText(*now);
  }
  // "?" counts as unnamed, so a side the computer plays gets title even over an earlier "?".
  auto name = [&](std::string& value, bool computer) {
    if (value.empty() || value == "?") value = computer ? title : "?";
  };
  name(info[giWhite], computerWhite);
  name(info[giBlack], computerBlack);
}

void WriteGameInfo(const TGameInfo& info, GameTextStore& store) {
  for (TGameInfoIndex k : kOwnFormatInfoOrder) store.WriteKeyString(kGameInfoFields[k].Key, info[k]);
}

// Tries the keys in table order and stops at the first match; false lets the caller test the line
// for something else.
bool ReadGameInfoKey(TGameInfo& info, std::string_view word, std::string_view rest) {
  for (int k = 0; k < kGameInfoCount; ++k)
    if (MatchKeyString(word, kGameInfoFields[k].Key, rest, info[k])) {
      // Cut after matching, so a long line in a file cannot leave a value above the short-text
      // limit.
      info[k] = CutGameText(info[k], settings::kShortTextMax);
      return true;
    }
  return false;
}

std::string PlayerLabelText(const std::string& colourName, const std::string& player) {
  return player.empty() ? colourName : colourName + ": " + player;
}

// With mask "cccc.cc.cc" the text "    .  .  " holds only blanks and dots and gives an empty
// string, while "1999.  .  " is returned whole at its first digit, blanks included. With an empty
// mask no character is a separator, so only blank text comes back empty.
std::string MaskedFieldValue(std::string_view text, std::string_view mask) {
  for (char c : text) {
    if (settings::IsBlank(c)) continue;
    bool separator = false;
    for (char m : mask)
      if (m != 'c' && m == c) separator = true;
    if (!separator) return std::string(text);
  }
  return {};
}

} // namespace game
