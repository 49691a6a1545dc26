/*
 * Reads a font's full name straight from the bytes of its file. ReadTrueTypeFullName walks the
 * table directory to the "name" table and then that table's records to the first fitting one,
 * reading through BigEndianFile. A read that fails ends the search with an empty name.
 */
#include "installer/system/truetype_name.h"

#include <cstdint>
#include <fstream>

namespace installer::system {

namespace {

// 510 bytes hold 255 units of two bytes, which agrees with kMaxText.
constexpr size_t kMaxNameBytes = 510;
constexpr size_t kMaxText = 255;

class BigEndianFile {
 public:
  explicit BigEndianFile(const std::string& path) : in_(path, std::ios::binary) {
    if (in_) {
      in_.seekg(0, std::ios::end);
      size_ = static_cast<uint64_t>(in_.tellg());
    }
  }
  bool ok() const { return static_cast<bool>(in_); }

  // Reads count bytes at offset; false when they lie (partly) beyond the end.
  bool Read(uint64_t offset, void* buffer, size_t count) {
    // Subtracting from the size, instead of adding offset and count, keeps a huge offset from
    // wrapping round and passing the test.
    if (offset > size_ || count > size_ - offset) return false;
    // An earlier short read leaves the stream failed, and seekg would not move it until the state
    // is cleared.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in_.gcount()) == count;
  }
  bool U16(uint64_t offset, uint32_t& v) {
    uint8_t b[2];
    if (!Read(offset, b, 2)) return false;
    v = static_cast<uint32_t>(b[0] << 8 | b[1]);
    return true;
  }
  bool U32(uint64_t offset, uint32_t& v) {
    uint8_t b[4];
    if (!Read(offset, b, 4)) return false;
    v = uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
    return true;
  }

 private:
  std::ifstream in_;
  uint64_t size_ = 0;
};

}  // namespace

std::string ReadTrueTypeFullName(const std::string& hostPath) {
  BigEndianFile f(hostPath);
  if (!f.ok()) return {};
  uint64_t nameTable = 0;
  bool found = false;
  // Directory entries of 16 bytes follow the 12-byte header, each with its table's offset at byte
  // 8. The limit of 4096 entries ends the walk in a large file without the table.
  for (uint64_t entry = 12; entry < 12 + 16 * 4096; entry += 16) {
    char tag[4];
    if (!f.Read(entry, tag, 4)) return {};
    if (tag[0] == 'n' && tag[1] == 'a' && tag[2] == 'm' && tag[3] == 'e') {
      uint32_t offset = 0;
      if (!f.U32(entry + 8, offset)) return {};
      nameTable = offset;
      found = true;
      break;
    }
  }
  if (!found) return {};
  uint32_t count = 0, storage = 0;
  if (!f.U16(nameTable + 2, count) || !f.U16(nameTable + 4, storage)) return {};
  for (uint32_t i = 0; i < count; i++) {
    // The table's header takes 6 bytes and each record 12, so record 2 starts at nameTable + 30.
    const uint64_t record = nameTable + 6 + uint64_t{i} * 12;
    uint32_t platform = 0, nameId = 0, length = 0, offset = 0;
    if (!f.U16(record, platform) || !f.U16(record + 6, nameId) || !f.U16(record + 8, length) ||
        !f.U16(record + 10, offset)) {
      return {};
    }
    if (platform != 3 || nameId != 4) continue;
    // Cut to the limit and rounded down to whole units: a length of 601 gives 510, and 7 gives 6.
    const size_t bytes = std::min<size_t>(length, kMaxNameBytes) & ~size_t{1};
    std::string raw(bytes, '\0');
    if (!f.Read(nameTable + storage + offset, raw.data(), bytes)) return {};
    std::string name;
    for (size_t k = 1; k < bytes && name.size() < kMaxText; k += 2) name += raw[k];
    return name;
  }
  return {};
}

}  // namespace installer::system
