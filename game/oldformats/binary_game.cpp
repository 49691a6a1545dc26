/*
 * Cuts a saved game into fixed-size records and turns each into a move pattern. An unusable record
 * stays in the list as an empty optional, so the caller meets it at its place in the game.
 */
#include "game/oldformats/binary_game.h"

namespace game {

std::size_t BinaryHeaderSize(int kind) { return kind == 0 ? 42 : 145; }
std::size_t BinaryRecordSize(int kind) { return kind == 0 ? 12 : 13; }

std::optional<TMoveRecord> BinaryMovePattern(std::string_view record) {
  if (record.size() < 5) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(record[i]); };
  if (byte(0) > 6) return std::nullopt;
  for (std::size_t i = 1; i <= 4; ++i)
    if (byte(i) > 8) return std::nullopt;
  // The source square may hold zeros, the target may not.
  if (byte(3) == 0 || byte(4) == 0) return std::nullopt;
  TMoveRecord move{};
  move.Piece = byte(0);
  move.FromFile = byte(1);
  move.FromRank = byte(2);
  move.ToFile = byte(3);
  move.ToRank = byte(4);
  return move;
}

std::vector<std::optional<TMoveRecord>> ReadBinaryGame(std::string_view bytes, int kind) {
  std::vector<std::optional<TMoveRecord>> records;
  const std::size_t header = BinaryHeaderSize(kind), size = BinaryRecordSize(kind);
  // For kind 0 and 70 bytes, records start at 42 and 54; one at 66 would end at 78 and is dropped.
  for (std::size_t at = header; at + size <= bytes.size(); at += size)
    records.push_back(BinaryMovePattern(bytes.substr(at, size)));
  return records;
}

} // namespace game
