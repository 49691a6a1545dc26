// The position described in words: which sentence of the language file says what about
// the opening, material, mobility, square control, the centre, castling rights and an
// en-passant capture, with its arguments. The window formats and shows the lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "game/core/vocabulary.h"
#include "settings/language/template_format.h"

namespace game {

inline constexpr int kMsgAdvantageWord = 2100; // + difference, up to 2140
inline constexpr int kMsgNarrateStart = 2201;
inline constexpr int kMsgNarrateGameOver = 2202;
inline constexpr int kMsgMaterialLevel = 2203;
inline constexpr int kMsgMaterialAhead = 2204;
inline constexpr int kMsgMobilityBalanced = 2205;
inline constexpr int kMsgMobilityAhead = 2206;
inline constexpr int kMsgControlBalanced = 2207;
inline constexpr int kMsgControlAhead = 2208;
inline constexpr int kMsgCentreBalanced = 2209;
inline constexpr int kMsgCentreAhead = 2210;
inline constexpr int kMsgCastleBoth = 2211;
inline constexpr int kMsgCastleKing = 2212;
inline constexpr int kMsgCastleQueen = 2213;
inline constexpr int kMsgEnPassantOn = 2214;
inline constexpr int kMsgFenPanel = 2094;

struct TNarrationCounts {
  int32_t Material[2]{};
  int32_t Mobility[2]{};
  int32_t Control[2]{};
  int32_t Centre[2]{};
};

// Everything the narration reads; lists end with an entry whose Piece is 0.
struct TNarrationInput {
  const TBoard* Board = nullptr;
  const TMoveRecord* MoverHints = nullptr;    // the side to move's moves
  const TMoveRecord* OpponentHints = nullptr; // the other side's
  TPositionInfo Position{};
  bool StandardStart = false;
  bool GameOver = false;
  int FirstPly = 0;
  int CurrentPly = -1;
  int SideToMove = 0;
  bool ShowEco = false;
  std::string OpeningName;
};

// One line of the narration: a message with its arguments, or (Message 0) an empty
// line; a Literal line is shown as it stands.
struct TNarrationLine {
  int Message = 0;
  std::vector<settings::FormatArg> Args;
  std::string Literal;
};

TNarrationCounts CountNarration(const TNarrationInput& input);

// The message of the advantage word for a material difference.
int AdvantageWordMessage(int16_t difference);

// The narration's lines, the colour names and advantage words taken from texts.
std::vector<TNarrationLine> NarrateLines(const TNarrationInput& input, const MessageTexts& texts);

} // namespace game
