/*
 * Expands SZDD files, an LZSS stream behind a 14-byte header, and copies files without that
 * signature unchanged. ExpandCompressedFile holds source and result in memory and writes the
 * target only after the whole expansion has succeeded.
 */
#include "installer/archive/szdd.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>

#include "installer/strings/install_strings.h"
#include "platform/file_io.h"

namespace installer::archive {

namespace {

constexpr uint8_t kSignature[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr size_t kHeaderSize = 14;
constexpr int kWindowSize = 4096;
// Pairs name absolute window slots, so output must start at the slot the format lays down, 4080,
// or every reference would miss.
constexpr int kWindowStart = kWindowSize - 16;

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& data) {
  const std::optional<std::string> bytes = platform::ReadFileBytes(path, SIZE_MAX);
  if (!bytes) return false;
  data.assign(bytes->begin(), bytes->end());
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& data) {
  return platform::WriteFileAtomic(
      path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), kInstallTempName);
}

}  // namespace

// Gives byte 9 of the header in upper case, or 0 when fewer than ten bytes are there or the marker
// bytes 4 to 6 differ.
char SzddLastCharOf(const uint8_t* header, size_t length) {
  if (length < 10 || header[4] != 0x88 || header[5] != 0xF0 || header[6] != 0x27) return 0;
  char c = static_cast<char>(header[9]);
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return c;
}

char SzddLastChar(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return 0;
  uint8_t header[10];
  in.read(reinterpret_cast<char*>(header), sizeof header);
  return SzddLastCharOf(header, static_cast<size_t>(in.gcount()));
}

bool IsSzdd(const std::vector<uint8_t>& data) {
  if (data.size() < kHeaderSize) return false;
  for (size_t i = 0; i < sizeof kSignature; i++) {
    if (data[i] != kSignature[i]) return false;
  }
  return true;
}

bool ExpandSzdd(const std::vector<uint8_t>& data, std::vector<uint8_t>& out) {
  out.clear();
  if (!IsSzdd(data)) return false;
  const uint32_t stated = static_cast<uint32_t>(data[10]) | uint32_t{data[11]} << 8 |
                          uint32_t{data[12]} << 16 | uint32_t{data[13]} << 24;
  std::array<uint8_t, kWindowSize> window;
  // A pair may point at slots not yet written, and those must read as blanks.
  window.fill(' ');
  int pos = kWindowStart;
  size_t in = kHeaderSize;
  // A broken header cannot make us write more than a pair-only stream could produce.
  const size_t limit = std::min<size_t>(stated, (data.size() - in) * 9);
  // A two-byte pair yields at most 18 bytes, hence nine for each input byte: 100 bytes of stream
  // cap this at 900, whatever size is stated.
  out.reserve(limit);
  auto put = [&](uint8_t b) {
    out.push_back(b);
    window[pos] = b;
    pos = (pos + 1) & (kWindowSize - 1);
  };
  while (in < data.size() && out.size() < limit) {
    const uint8_t flags = data[in++];
    for (int bit = 0; bit < 8 && in < data.size() && out.size() < limit; bit++) {
      if (flags & (1 << bit)) {
        put(data[in++]);
      } else {
        if (in + 1 >= data.size()) return false;
        const int b0 = data[in++];
        const int b1 = data[in++];
        // The high half of b1 tops up the slot and its low half holds the length less 3: F0 F2
        // means slot 4080, 5 bytes.
        const int from = b0 | (b1 & 0xF0) << 4;
        const int length = (b1 & 0x0F) + 3;
        for (int k = 0; k < length && out.size() < limit; k++) {
          // Each byte enters the window before the next is read, so a pair can overlap its own
          // output: after a lone "A" in slot 4080, F0 F2 adds five more.
          put(window[(from + k) & (kWindowSize - 1)]);
        }
      }
    }
  }
  // False when the stream ends before the stated size is reached; input left over after that size
  // is ignored.
  return out.size() == stated;
}

ExpandResult ExpandCompressedFile(const std::string& sourceHost, const std::string& targetHost) {
  std::vector<uint8_t> data;
  if (!ReadWholeFile(sourceHost, data)) return ExpandResult::kFailed;
  if (!IsSzdd(data)) {
    return WriteFileAtomically(targetHost, data) ? ExpandResult::kCopied : ExpandResult::kFailed;
  }
  std::vector<uint8_t> expanded;
  if (!ExpandSzdd(data, expanded)) return ExpandResult::kFailed;
  return WriteFileAtomically(targetHost, expanded) ? ExpandResult::kExpanded
                                                   : ExpandResult::kFailed;
}

}  // namespace installer::archive
