// The game's chess vocabulary: colour and piece letters (built-in or the user's own),
// the lookup from a letter back to a piece type, and the colour and piece names of the
// language file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine_records.h"
#include "settings/store/settings_record.h"

namespace game {

// The letters in force: the built-in English ones, or the settings' own when TextType
// is above 0.
struct TLetters {
  std::array<char, 2> ColorChars{'W', 'B'};
  std::array<char, 7> PieceChars{' ', 'K', 'Q', 'R', 'B', 'N', 'P'};
};

inline TLetters LettersOf(const settings::TSettings& s) {
  TLetters letters;
  if (s.TextType > 0) {
    letters.ColorChars = s.ColorChars;
    letters.PieceChars = s.PieceChars;
  }
  return letters;
}

// Message texts of the language file, as the window supplies them.
class MessageTexts {
public:
  virtual ~MessageTexts() = default;
  virtual std::string Text(int number) const = 0;
  // The message used as a template with one text argument.
  virtual std::string Format(int number, const std::string& argument) const = 0;
};

// Message numbers of the vocabulary.
inline constexpr int kMsgColorName = 2001;     // + colour
inline constexpr int kMsgPieceName = 2003;     // + type
inline constexpr int kMsgEnPassant = 2011;
inline constexpr int kMsgCastleKingSide = 2012;
inline constexpr int kMsgCastleQueenSide = 2013;
inline constexpr int kMsgPromotion = 2014;     // one argument: the piece name
inline constexpr int kMsgNoMoveFound = 2067;
inline constexpr int kMsgThinking = 2071;
inline constexpr int kMsgPondering = 2072;
inline constexpr int kMsgEngineIdle = 2073;
inline constexpr int kMsgUntitled = 2095;

char ColorLetter(const TLetters& letters, int colour);
char PieceLetter(const TLetters& letters, int type);
bool IsBlackLetter(const TLetters& letters, char c);
// The first type 1..6 whose letter is c upper-cased; 0 when none.
uint8_t PieceOfLetter(const TLetters& letters, char c);
// ASCII a to z raised, other characters unchanged.
char UpperLetter(char c);
// ASCII A to Z lowered, other characters unchanged.
char LowerCaseLetter(char c);

std::string ColorName(const MessageTexts& texts, int colour);
std::string PieceName(const MessageTexts& texts, int type);
// code = type + 8 x colour (a piece image's tag).
std::string PieceCodeName(const MessageTexts& texts, int code);
std::string PieceFullName(const MessageTexts& texts, const TBoardCell& cell);
// "F" for voice setting 1, "G" for 2, "M" otherwise.
char VoiceLetter(int32_t voiceSetting);
inline char VoiceLetter(const settings::TSettings& s, int colour) {
  return VoiceLetter(colour == 0 ? s.WhiteVoice : s.BlackVoice);
}

} // namespace game
