// Legal-move lists of positions given as FEN, through the engine's own generator, for
// the parser and hint tests.
#pragma once

#include <string>
#include <vector>

#include "engine/engine_records.h"

// The legal moves of the side to move (or of the other side, as if it were to move),
// closed by an all-zero record.
std::vector<TMoveRecord> LegalMovesOf(const std::string& fen, bool otherSide = false);
