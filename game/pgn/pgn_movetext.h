// The move pass of the PGN reader: walks the move text of one game and hands its moves,
// comments and closing result to a sink, skipping move numbers, variations, annotation
// glyphs, escape lines and bracketed text, over as many lines as they span.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/pgn/pgn_game_bounds.h"

namespace game {

class PgnMoveSink {
public:
  virtual ~PgnMoveSink() = default;
  // One line of comment text (a brace comment, or the rest of a line after ";").
  virtual void AddComment(const std::string& text) = 0;
  // A move read from lines[line]; false ends the reading.
  virtual bool PlayMove(const std::string& token, std::size_t line) = 0;
  // The result token that closes the move text ("1-0", "0-1", "1/2-1/2", "*").
  virtual void Result(const std::string& token, std::size_t line) = 0;
  // A comment ('{') or variation ('(') opened on lines[line] that the game's move text
  // never closes: the rest of the game went into it, and no move after it was read.
  virtual void Unclosed(char /*mark*/, std::size_t /*line*/) {}
  // True when reading must stop (the program is closing).
  virtual bool Stopped() { return false; }
};

// Reads the move text of one game (from its last tag line to its end) until a result
// token, a move the sink refuses, or the end; a comment or variation still open at the
// end is told to the sink. Returns the index of the line after the last one read.
std::size_t ReadPGNMoves(const std::vector<std::string>& lines, const TPgnGameSpan& game, PgnMoveSink& sink);

// Whether a token is a move number ("12", "12.", "12..."): the reader passes them over
// whatever their value, so a game whose numbers do not fit its plies still reads.
bool IsPGNMoveNumber(const std::string& token);

} // namespace game
