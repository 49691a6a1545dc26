// A move record from its squares ("e2", "e4"), for the tests of what is made of moves.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"

inline TMoveRecord MoveRecordOf(int piece, const char* from, const char* to, int captures = 0, int status = 0,
                                int special = 0, int ambiguity = 1, int captured = 0) {
  TMoveRecord m{};
  m.Piece = uint8_t(piece);
  m.FromFile = uint8_t(from[0] - 'a' + 1);
  m.FromRank = uint8_t(from[1] - '0');
  m.ToFile = uint8_t(to[0] - 'a' + 1);
  m.ToRank = uint8_t(to[1] - '0');
  m.Captures = uint8_t(captures);
  m.Status = uint8_t(status);
  m.Special = uint8_t(special);
  m.Ambiguity = uint8_t(ambiguity);
  m.Captured = uint8_t(captured);
  return m;
}
