#pragma once
// Test-only LZHUF encoder and ORV / LHA archive writers that make the fixtures.

#include <cstdint>
#include <string>
#include <vector>

namespace installer::archive::testing {

struct EncodeStats {
  int symbols = 0;
  int matches = 0;
  int reconsts = 0;
  bool firstIsMatch = false;
};

// One LZHUF stream; an empty input gives an empty stream.
std::vector<uint8_t> LzhEncode(const std::vector<uint8_t>& data, EncodeStats* stats = nullptr);

struct OrvTestMember {
  std::string name;
  std::vector<uint8_t> data;
  uint16_t attributes = 0x20;
  uint16_t dosTime = 0x6000;  // 12:00:00
  uint16_t dosDate = 0x5A2F;  // 2025-01-15
  int32_t statedSize = -1;    // -1: the data's size
};

std::vector<uint8_t> MakeOrvArchive(const std::vector<OrvTestMember>& members);

// An LHA archive of level-0 headers holding "-lh1-" members.
std::vector<uint8_t> MakeLh1Archive(const std::vector<OrvTestMember>& members);

}  // namespace installer::archive::testing
