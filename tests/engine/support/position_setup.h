// Sets up the engine's working copy directly from FEN text, as a fresh engine
// would stand after initialisation, so the engine's parts can be tested without
// the interface calls.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/engine_records.h"

// Resets the working copy (tables built once) and sets up the standard start.
void SetupStartPosition();
// Returns false for FEN text that does not describe a board.
bool SetupFromFen(const std::string& fen);
// Adds the pieces of a FEN placement field ("rnbqkbnr/pppppppp/8/...") to the board;
// false at a letter that names no piece or a square off the board.
bool BoardOfPlacement(const std::string& placement, TBoard& board);
// The 0x88 square of a name such as "e4"; NoSquare for anything else.
int SquareOf(const std::string& name);
// A move from text "e2e4", with the type and captured piece read from the board
// and the special flag for castling, en passant and promotion ("e7e8q").
TEngineMove MoveOf(const std::string& text);
// "e2e4", "e7e8q".
std::string MoveText(const TEngineMove& move);
// Makes the moves (text as for MoveOf) as game moves on the move stack, each at
// entry Top + 1, as the search and perft do.
void PlayMoves(std::initializer_list<const char*> moves);
// Generates the moves of the side to move at entry Top + 1, as the search does, and
// copies them out of the move list (room for MoveListSize); returns their number.
int CopyGeneratedMoves(TEngineMove* moves);
// The moves of the last GenerateMoves, as text.
std::vector<std::string> GeneratedMoveTexts();
