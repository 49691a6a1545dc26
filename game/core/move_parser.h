// Reads a typed or loaded move (standard or long algebraic, English descriptive) into a
// pattern naming one legal move of the position: the first five fields of a
// TMoveRecord. The notation that last succeeded is tried first.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine_records.h"
#include "game/core/vocabulary.h"

namespace game {

// How a pattern's file matches a list move's file f (p the pattern's file, 0 = any).
enum TFileMode : uint8_t {
  fileExact = 0, // f = p
  fileSide = 1,  // f = p or p + 1 <= f <= p + 3: p = 5 the king's side, p = 1 the queen's side
  filePair = 2,  // f = p or f = 9 - p: the rook, knight or bishop files
};

// Notations of DescriptiveInput.
inline constexpr uint8_t kAlgebraicInput = 0;
inline constexpr uint8_t kDescriptiveInput = 1;

// What the parser reads of the position.
struct TParsePosition {
  const TMoveRecord* Hints = nullptr; // the legal moves of the side to move, closed by Piece 0
  TLetters Letters;
  uint8_t SideToMove = White;
  // A move of a game file rather than a typed one: read in algebraic notation only, with
  // none of the tries that would give a letter another meaning (a piece letter read as a
  // file, a file letter as a piece, a bare square as any piece's move), and with the
  // promotion piece also written straight after the square (h8Q, e7e8q).
  bool GameFile = false;
};

// The whole parse. descriptiveInput is the notation tried first; it changes only when
// the other notation succeeds (never for a game file's move). On false the pattern may
// be partly filled.
bool ParseMove(const std::string& text, TMoveRecord& pattern, const TParsePosition& position,
               uint8_t& descriptiveInput);

// Castling texts O-O, O-O-O (either case), 0-0, 0-0-0.
bool ParseCastling(const std::string& text, TMoveRecord& pattern, uint8_t sideToMove);
// A two-character square a1..h8 (letter in either case); file and rank 0 otherwise.
void ParseSquare(const std::string& text, uint8_t& file, uint8_t& rank);
// One descriptive word with an optional "/" location (P, QN, KB3, R/KB1).
void ParseDescriptiveSquare(const std::string& text, const TParsePosition& position, uint8_t& piece,
                            uint8_t& file, uint8_t& rank, TFileMode& fileMode);
// The number of moves of the list that match; exactly one overwrites the pattern's five
// fields with it. A pawn pattern matches pawn moves only, one to the last rank the
// queen promotion; a piece pattern never matches a promotion.
int MatchLegalMove(TMoveRecord& pattern, uint8_t captured, TFileMode fromMode, TFileMode toMode,
                   const TMoveRecord* hints);
// One origin attempt of the parse and the match; true on exactly one match.
bool MatchOrigin(const std::string& text, bool withPiece, TMoveRecord& pattern, uint8_t captured,
                 TFileMode toMode, const TParsePosition& position, uint8_t descriptiveInput);
// "KT" (any case) is the knight; one character its letter's piece; else 0.
uint8_t PieceOfText(const TLetters& letters, const std::string& text);
// Removes a leading "KT" or piece letter and returns its piece; 0 leaves the text.
uint8_t StripLeadingPiece(const TLetters& letters, std::string& text);
// Removes the suffix (ASCII case ignored) when the text ends with it.
bool StripSuffix(const std::string& suffix, std::string& text);

} // namespace game
