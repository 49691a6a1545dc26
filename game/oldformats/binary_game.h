// The two binary saved-game kinds: a header, then one fixed-size record per ply whose
// first five bytes are a move pattern (piece, from file, from rank, to file, to rank).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine_records.h"

namespace game {

// Kind 0: "Kestrovalinder Chess saved game", 42-byte header, 12-byte records.
// Kind 1: "Tolvane!", 145-byte header, 13-byte records.
std::size_t BinaryHeaderSize(int kind);
std::size_t BinaryRecordSize(int kind);

// The move pattern of one record, or nothing when its bytes cannot name a move: a
// piece outside 0..6, a file or rank outside 0..8, or no target square.
std::optional<TMoveRecord> BinaryMovePattern(std::string_view record);

// Every complete record after the header, in game order; a last partial record and a
// file shorter than its header give none.
std::vector<std::optional<TMoveRecord>> ReadBinaryGame(std::string_view bytes, int kind);

} // namespace game
