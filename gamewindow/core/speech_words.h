// Spoken moves and squares as the sequence of word files to play, each the voice letter
// followed by the word ("MWhite.wav", "FKnight.wav", "Ma.wav"), and the status sounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_records.h"

namespace gamewindow {

// The word of a piece type 1..6 ("King" .. "Pawn"); empty outside.
std::string PieceWord(int type);

// The words of a move said in voice v. exists tells whether a word file is there (only
// the castling words are tested, so a voice without them says "Castles").
std::vector<std::string> MoveWords(const TMoveRecord& move, int colour, char voice,
                                   const std::function<bool(const std::string&)>& exists);

// A rank: its digit, then square by square a to h the colour and piece, or the file
// letter of an empty square. A file in the same way with ranks 1 to 8.
std::vector<std::string> RankWords(const TBoard& board, int rank, char voice);
std::vector<std::string> FileWords(const TBoard& board, int file, char voice);

// An en-passant capture for the side to move ("EnPassa", "On", file, rank), then the
// side to move; epSquare is file + rank x 256, 0 for none.
std::vector<std::string> StatusWords(bool enPassant, unsigned epSquare, int sideToMove, char voice);

// Whose voice says a game status.
enum class TStatusVoice { None, LastMover, Winner, SideToMove };

struct TStatusSound {
  TStatusVoice Voice = TStatusVoice::None;
  const char* Word = nullptr; // with the voice letter in front unless Voice is None
};

// The sound of a status 0..10: the status word or the time signal; Word nullptr: none.
TStatusSound StatusSound(int status);

} // namespace gamewindow
