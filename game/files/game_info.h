// The 17 text values every game carries about itself and its players, with their keys,
// the limits and masks of their edit fields, the defaults of a new game and the
// key-and-value lines of the own format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/game_text_store.h"

namespace game {

enum TGameInfoIndex : int {
  giEvent, giSite, giRound, giDate, giTime, giOpening, giECO, giWhite, giBlack, giWhiteTitle, giBlackTitle,
  giWhiteELO, giBlackELO, giWhiteCountry, giBlackCountry, giAnnotator, giEventDate,
};
inline constexpr int kGameInfoCount = 17;

struct TGameInfoField {
  const char* Key;
  const char* EditName; // the dialog's edit field
  int MaxLength;        // 0: none
  const char* Mask;     // "" for none; "c" is any character or none
};
extern const std::array<TGameInfoField, kGameInfoCount> kGameInfoFields;
// The order of the own format's writer.
extern const std::array<TGameInfoIndex, kGameInfoCount> kOwnFormatInfoOrder;

using TGameInfo = std::array<std::string, kGameInfoCount>;

struct TDateTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
// "yyyy.mm.dd" and "hh:nn:ss".
std::string DateText(const TDateTime& t);
std::string TimeText(const TDateTime& t);

// The defaults of a new game; a name other than empty or "?" is kept. The clock is read
// only when both Date and Time are empty.
template <class Now>
void InitGameInfo(TGameInfo& info, bool computerWhite, bool computerBlack, const std::string& title, Now now);
void InitGameInfoAt(TGameInfo& info, bool computerWhite, bool computerBlack, const std::string& title,
                    const TDateTime* now);

// One key-and-value line per non-empty value, in the own format's order.
void WriteGameInfo(const TGameInfo& info, GameTextStore& store);
// Word is one of the 17 keys followed by ":" (case ignored): that value := rest.
bool ReadGameInfoKey(TGameInfo& info, std::string_view word, std::string_view rest);

// A player label: the colour's name, then ": " and the player's name when there is one.
std::string PlayerLabelText(const std::string& colourName, const std::string& player);

// What a masked edit field gives back: empty when nothing but the mask's separators and
// blanks was typed (an untouched date field shows ".."), else the text as it stands.
std::string MaskedFieldValue(std::string_view text, std::string_view mask);

template <class Now>
void InitGameInfo(TGameInfo& info, bool computerWhite, bool computerBlack, const std::string& title, Now now) {
  if (info[giDate].empty() && info[giTime].empty()) {
    const TDateTime t = now();
    InitGameInfoAt(info, computerWhite, computerBlack, title, &t);
  } else {
    InitGameInfoAt(info, computerWhite, computerBlack, title, nullptr);
  }
}

} // namespace game
