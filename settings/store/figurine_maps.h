#pragma once

#include <string>
#include <string_view>

// Figurine-font character maps: 22 characters per font, positions from 1: white king to
// pawn (1-6), black king to pawn (7-12), empty light square (13), empty dark square (14),
// and eight further characters kept with the map (15-22). Pieces are given as drawn on a
// light square; the dark-square form differs by case.

namespace settings {

// The built-in map of a font, chosen by its name ignoring ASCII case.
std::string DefaultFontChars(std::string_view fontName);

// The settings file's [FontChars] entry for the font, else the built-in map; padded with
// blanks and cut to exactly 22 characters.
std::string ReadFontChars(std::string_view fontName);

// The character of the live map for a square colour (0 light, 1 dark), a piece colour
// (0 white, 1 black) and a piece type (0 empty, 1 king .. 6 pawn): lower case on a light
// square, upper case on a dark one (ASCII letters only). A blank for arguments out of range.
std::string FigureChar(int squareColour, int pieceColour, int pieceType);
// The same from a map of one's own.
std::string FigureChar(std::string_view map, int squareColour, int pieceColour, int pieceType);

}  // namespace settings
