#pragma once
// The writer of the installer's archive formats: the LZHUF encoder with the ORV and
// LHA (-lh1-) archive layouts the expander reads. The distribution packer (orvpack)
// builds ".ORV" files with it and the archive tests make their fixtures with it.

#include <cstdint>
#include <string>
#include <vector>

namespace installer::archive::encoder {

struct EncodeStats {
  int symbols = 0;
  int matches = 0;
  int reconsts = 0;
  bool firstIsMatch = false;
};

// One LZHUF stream; an empty input gives an empty stream.
std::vector<uint8_t> LzhEncode(const std::vector<uint8_t>& data, EncodeStats* stats = nullptr);

struct EncodedMember {
  std::string name;
  std::vector<uint8_t> data;
  uint16_t attributes = 0x20;
  uint16_t dosTime = 0x6000;  // 12:00:00
  uint16_t dosDate = 0x5A2F;  // 2025-01-15
  int32_t statedSize = -1;    // -1: the data's size
};

std::vector<uint8_t> MakeOrvArchive(const std::vector<EncodedMember>& members);

// An LHA archive of level-0 headers holding "-lh1-" members.
std::vector<uint8_t> MakeLh1Archive(const std::vector<EncodedMember>& members);

}  // namespace installer::archive::encoder
