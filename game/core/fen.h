// FEN records and EPD lines as text <-> position: the board, the position information
// (castling, en passant, half-move clock) and the first ply of a game set up from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "game/core/vocabulary.h"

namespace game {

struct TFenPosition {
  TBoard Board{};
  TPositionInfo Info{};
  int16_t FirstPly = 0; // odd when black is to move
};

// Move numbers a FEN or EPD text may give: the plies they stand for must fit the ply
// counters with room for the game that follows.
inline constexpr int32_t kMaxFenMoveNumber = 16000;

// Reads placement, side to move, castling and en-passant square from the front of text
// (the words are taken off it). Malformed fields are read as far as they go.
void FEN4Board(std::string& text, const TLetters& letters, TFenPosition& position);
// FEN4Board, then the half-move clock and the full-move number. False when the move
// number lies outside 1..kMaxFenMoveNumber: it then counts as 1.
bool FENBoard(const std::string& text, const TLetters& letters, TFenPosition& position);

// The operations of an EPD line that the game keeps.
struct TEpdFields {
  std::string Comment;                // c0
  std::optional<std::string> Opening; // v0, when present
  std::optional<std::string> Eco;     // eco, when present
  std::string Event;                  // the text after the last ";"
};
// FEN4Board, then the operations (hmvc, fmvn, c0, v0, eco; quoted operands read
// whole). False when fmvn lies outside 1..kMaxFenMoveNumber: it then counts as 1.
bool EPDBoard(const std::string& line, const TLetters& letters, TFenPosition& position, TEpdFields& fields);

// The placement field of a board.
std::string BoardForsyth(const TBoard& board, const TLetters& letters);
// The first four FEN fields; side is the colour to move.
std::string BoardFEN4(const TBoard& board, const TPositionInfo& info, int side, const TLetters& letters);
// The FEN of a game's start position (the start board and info, the game's first ply).
std::string BoardStartFEN(const TBoard& board, const TPositionInfo& info, int firstPly, const TLetters& letters);
// The FEN of the position after currentPly.
std::string BoardCurrentFEN(const TBoard& board, const TPositionInfo& info, int currentPly,
                            const TLetters& letters);

// What an EPD line carries besides the position.
struct TEpdExtras {
  std::string Comment; // the comment panel's text
  std::string Eco;
  std::string Opening;
  std::string Event;
  uint8_t LastStatus = 0; // the last reported status; 4 writes "resign"
};
// The EPD line of the position after currentPly, at most 255 characters: an operation
// that would not fit is left out whole.
std::string BoardEPD(const TBoard& board, const TPositionInfo& info, int currentPly, const TLetters& letters,
                     const TEpdExtras& extras);

// The items of the position-file selection list: "1. " + the first line, and so on.
std::vector<std::string> PositionListItems(const std::vector<std::string>& lines);

// The next EPD operation: the text before the first ";" outside double quotes; text
// keeps the rest, left-trimmed. Without such a ";" the whole text, and text empties.
std::string NextQuotedEPDOperation(std::string& text);

} // namespace game
