#pragma once
// The adaptive Huffman tree of the LZHUF method and its fixed position tables.
// The decoder uses it; the test encoder drives the same tree so both stay in step.

#include <array>
#include <cstdint>

namespace installer::archive {

inline constexpr int kLzhRingSize = 4096;                               // N
inline constexpr int kLzhMaxMatch = 60;                                 // F
inline constexpr int kLzhThreshold = 2;                                 // THRESHOLD
inline constexpr int kLzhSymbols = 256 - kLzhThreshold + kLzhMaxMatch;  // N_CHAR
inline constexpr int kLzhNodes = 2 * kLzhSymbols - 1;                   // T
inline constexpr int kLzhRoot = kLzhNodes - 1;                          // R
inline constexpr uint16_t kLzhMaxFreq = 0x8000;                         // MAX_FREQ

struct LzhHuffTree {
  std::array<uint16_t, kLzhNodes + 1> freq{};
  std::array<int16_t, kLzhNodes + kLzhSymbols> prnt{};
  std::array<int16_t, kLzhNodes> son{};

  void Start();              // LzhStartHuff
  void Update(int symbol);   // LzhUpdate
  void Reconst();            // LzhReconst
  int reconstCount = 0;      // how often the tree was rebuilt (for tests)
};

// d_code / d_len: the upper six bits of a match position from the next 8 bits of the
// stream, and how many bits that code used; p_code / p_len: the inverse, for encoding.
struct LzhPositionTables {
  std::array<uint8_t, 256> d_code{};
  std::array<uint8_t, 256> d_len{};
  std::array<uint8_t, 64> p_code{};
  std::array<uint8_t, 64> p_len{};
};
const LzhPositionTables& LzhTables();

}  // namespace installer::archive
