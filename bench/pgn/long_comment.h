// A PGN game whose second ply carries a comment of words over many lines, of at least
// `bytes` bytes: the game that the save and load benchmarks of long comments share.
#pragma once

#include <cstddef>
#include <string>

inline std::string GameWithLongCommentText(std::size_t bytes) {
  std::string text = "[Event \"Long comment\"]\r\n\r\n1. e4 e5 {";
  const std::size_t head = text.size();
  for (int i = 0; text.size() - head < bytes; ++i) text += "note" + std::to_string(i % 1000) + (i % 7 == 0 ? "\r\n" : " ");
  text += "} 2. Nf3 Nc6 *\r\n";
  return text;
}
