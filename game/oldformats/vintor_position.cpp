/*
 * Builds a board and the side to move from trimmed, upper-cased text lines. Lines it cannot use
 * are collected by index instead of stopping the read, so the caller can report them and still
 * show the rest.
 */
#include "game/oldformats/vintor_position.h"

#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

// A piece line: a two-letter word and a square of file A..H and rank 1..8.
bool ReadPieceLine(std::string line, const TLetters& letters, TBoard& board) {
  const std::string word = settings::NextWord(line);
  const std::string square = settings::TrimBoth(line);
  if (word.size() != 2 || square.size() != 2) return false;
  const uint8_t piece = PieceOfLetter(letters, word[1]);
  const char file = UpperLetter(square[0]);
  const char rank = square[1];
  if (piece == 0 || file < 'A' || file > 'H' || rank < '1' || rank > '8') return false;
  // Board files and ranks count from 1: "WK E1" gives file 5, rank 1. A later line for the same
  // square replaces the earlier piece.
  TBoardCell& cell = board.At(file - 'A' + 1, rank - '0');
  cell.Piece = piece;
  cell.Colour = IsBlackLetter(letters, word[0]) ? Black : White;
  return true;
}

} // namespace

TVintorPosition ReadVintorPosition(const std::vector<std::string>& lines, const TLetters& letters) {
  TVintorPosition p;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = settings::UpperText(settings::TrimBoth(lines[i]));
    // The full side lines are tested before the prefixes below, which would otherwise swallow them
    // and leave FirstPly at 0.
    if (line == "WHITE TO PLAY") {
      p.FirstPly = 0;
    } else if (line == "BLACK TO PLAY") {
      p.FirstPly = 1;
    } else if (line.rfind("WHITE", 0) == 0 || line.rfind("BLACK", 0) == 0) {
      // other side lines carry nothing
    } else if (!ReadPieceLine(line, letters, p.Board)) {
      p.BadLines.push_back(int(i));
    }
  }
  return p;
}

} // namespace game
