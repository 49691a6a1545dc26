/*
 * Translates between colour and piece numbers, their letters and their names. Letters come from
 * the TLetters passed in, names from the language file as a base message number plus the colour or
 * type. Colours are reduced to their lowest bit, and piece types out of range fall back to a blank
 * or to name 0.
 */
#include "game/core/vocabulary.h"

namespace game {

char ColorLetter(const TLetters& letters, int colour) { return letters.ColorChars[std::size_t(colour & 1)]; }

char PieceLetter(const TLetters& letters, int type) {
  return type >= 0 && type <= 6 ? letters.PieceChars[std::size_t(type)] : ' ';
}

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }
char LowerCaseLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool IsBlackLetter(const TLetters& letters, char c) { return UpperLetter(c) == ColorLetter(letters, 1); }

uint8_t PieceOfLetter(const TLetters& letters, char c) {
  const char upper = UpperLetter(c);
  // A zero character must not match a letter entry that is itself zero.
  if (upper == 0) return 0;
  // Starts at 1 so that the blank of type 0 is not found; if two types share a letter, the lower
  // one wins.
  for (int type = 1; type <= 6; ++type)
    if (letters.PieceChars[std::size_t(type)] == upper) return uint8_t(type);
  return 0;
}

std::string ColorName(const MessageTexts& texts, int colour) { return texts.Text(kMsgColorName + (colour & 1)); }

std::string PieceName(const MessageTexts& texts, int type) {
  if (type < 0 || type > 6) type = 0;
  return texts.Text(kMsgPieceName + type);
}

std::string PieceCodeName(const MessageTexts& texts, int code) {
  // Code 13 is 8 + 5: colour 1 and type 5, so messages 2002 and 2008.
  return ColorName(texts, (code >> 3) & 1) + " " + PieceName(texts, code & 7);
}

std::string PieceFullName(const MessageTexts& texts, const TBoardCell& cell) {
  if (cell.Piece == 0) return texts.Text(kMsgPieceName);
  return ColorName(texts, cell.Colour) + " " + PieceName(texts, cell.Piece);
}

char VoiceLetter(int32_t voiceSetting) {
  if (voiceSetting == 1) return 'F';
  if (voiceSetting == 2) return 'G';
  return 'M';
}

} // namespace game
