// The move pass of the PGN reader: walks the move text of one game and hands its moves,
// comments and closing result to a sink, skipping variations, annotation glyphs, escape
// lines and bracketed text, over as many lines as they span.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace game {

class PgnMoveSink {
public:
  virtual ~PgnMoveSink() = default;
  // One line of comment text (a brace comment, or the rest of a line after ";").
  virtual void AddComment(const std::string& text) = 0;
  // Whether a token is the move number of the next ply to be read (passed over then).
  virtual bool IsPlyNumber(const std::string& token) = 0;
  // A move; false ends the reading.
  virtual bool PlayMove(const std::string& token) = 0;
  // The result token that closes the move text ("1-0", "0-1", "1/2-1/2", "*").
  virtual void Result(const std::string& token) = 0;
  // True when reading must stop (the program is closing).
  virtual bool Stopped() { return false; }
};

// Reads from lines[start] until the next Event tag line, a result token, the end, or a
// move the sink refuses. Returns the index of the line after the last one read.
std::size_t ReadPGNMoves(const std::vector<std::string>& lines, std::size_t start, PgnMoveSink& sink);

} // namespace game
