/*
 * Expands an LZHUF stream symbol by symbol: the Huffman tree yields either a literal byte or a
 * match length, and a length is followed by a position that points back into a ring of the last
 * 4096 bytes. LzhDecode draws its bits through LzhBitReader and sends each resulting byte both to
 * the stream and into the ring. The tree changes after each symbol, so symbols must be decoded
 * strictly in order.
 */
#include "installer/archive/lzh_decoder.h"

#include <array>
#include <memory>
#include <new>

#include "installer/archive/lzh_tree.h"

namespace installer::archive {

namespace {

struct LzhDecoderTables {
  std::array<uint8_t, kLzhRingSize + kLzhMaxMatch - 1> ring{};
  LzhHuffTree tree;
};

std::unique_ptr<LzhDecoderTables> LzhAllocTables() {
  // The nothrow form lets a failed allocation surface as ElzhException, which DecompressLZHFile
  // catches.
  std::unique_ptr<LzhDecoderTables> t(new (std::nothrow) LzhDecoderTables);
  if (!t) throw ElzhException("LZH : Cannot get memory for dictionary tables");
  return t;
}

class LzhBitReader {
 public:
  explicit LzhBitReader(LzhStream& s) : stream_(s) {}

  int GetBit() {
    Fill();
    const int bit = (buffer_ & 0x8000) ? 1 : 0;
    buffer_ = static_cast<uint16_t>(buffer_ << 1);
    count_--;
    return bit;
  }

  int GetByte() {
    Fill();
    const int byte = buffer_ >> 8;
    buffer_ = static_cast<uint16_t>(buffer_ << 8);
    count_ -= 8;
    return byte;
  }

 private:
  // Leaves 9 to 16 bits in the buffer, left-aligned, so GetByte can take 8 without a further
  // check. The price is that input is read ahead of the bits in use.
  void Fill() {
    while (count_ <= 8) {
      uint8_t b = 0;
      if (stream_.GetBlock(&b, 1) != 1) b = 0;
      buffer_ = static_cast<uint16_t>(buffer_ | (b << (8 - count_)));
      count_ += 8;
    }
  }

  LzhStream& stream_;
  uint16_t buffer_ = 0;
  int count_ = 0;
};

int LzhDecodeChar(LzhHuffTree& tree, LzhBitReader& bits) {
  int c = tree.son[kLzhRoot];
  while (c < kLzhNodes) {
    // Siblings are neighbours in the table, so the bit simply picks son or son + 1; values from
    // kLzhNodes up are leaves.
    c += bits.GetBit();
    c = tree.son[c];
  }
  c -= kLzhNodes;
  tree.Update(c);
  return c;
}

int LzhDecodePosition(LzhBitReader& bits) {
  const LzhPositionTables& t = LzhTables();
  int i = bits.GetByte();
  const int upper = t.d_code[i] << 6;
  // The first byte already holds 8 - len low bits. A 3-bit code leaves 5 and needs 1 more, an
  // 8-bit code leaves none and needs 6.
  for (int j = t.d_len[i] - 2; j > 0; j--) i = (i << 1) + bits.GetBit();
  return upper | (i & 0x3F);
}

}  // namespace

void LzhDecode(int32_t size, LzhStream& stream) {
  std::unique_ptr<LzhDecoderTables> t = LzhAllocTables();
  t->tree.Start();
  LzhBitReader bits(stream);
  auto& ring = t->ring;
  for (int i = 0; i < kLzhRingSize - kLzhMaxMatch; i++) ring[i] = ' ';
  int r = kLzhRingSize - kLzhMaxMatch;
  int32_t count = 0;
  auto deliver = [&](uint8_t byte) {
    // A match may run past the stated size; the surplus bytes go into the ring but not to the
    // stream.
    if (count < size && !stream.Abandoned()) stream.PutBlock(&byte, 1);
    ring[r] = byte;
    r = (r + 1) & (kLzhRingSize - 1);
    count++;
  };
  while (count < size && !stream.Abandoned()) {
    const int c = LzhDecodeChar(t->tree, bits);
    if (c < 256) {
      deliver(static_cast<uint8_t>(c));
    } else {
      // Position 0 means the byte just written, hence the - 1; the mask wraps the start around the
      // ring.
      const int start = (r - LzhDecodePosition(bits) - 1) & (kLzhRingSize - 1);
      // Symbol 256 gives length 3, the last symbol, 313, gives 60.
      const int length = c - 255 + kLzhThreshold;
      // Copying byte by byte lets a match overlap its own output: position 0 with length 5 repeats
      // the last byte five times.
      for (int k = 0; k < length; k++) deliver(ring[(start + k) & (kLzhRingSize - 1)]);
    }
  }
}

}  // namespace installer::archive
