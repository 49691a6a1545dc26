/*
 * Compresses data with a sliding window and an adaptive Huffman tree, and wraps the streams in two
 * archive layouts. LzhEncode finds matches and passes each symbol through EncodeChar, which writes
 * its code and then updates the tree; EncodePosition adds the distance of a match. The archive
 * makers compress each member on its own, with a new tree and history.
 */
#include "installer/archive/archive_encoder.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "installer/archive/lzh_tree.h"

namespace installer::archive::encoder {

namespace {

// Packs bits into bytes, highest bit first.
class BitWriter {
 public:
  void Put(int bit) {
    acc_ = static_cast<uint8_t>(acc_ << 1 | bit);
    if (++n_ == 8) {
      out_.push_back(acc_);
      acc_ = 0;
      n_ = 0;
    }
  }
  // The code is left-justified in 16 bits: length 3 with 0xA000 writes 1, 0, 1.
  void PutTop(int len, unsigned code16) {
    for (int i = 0; i < len; i++) Put((code16 >> (15 - i)) & 1);
  }
  // Pads the last byte with zero bits, adding nothing on a byte boundary. The buffer is moved out,
  // so the writer is finished after this.
  std::vector<uint8_t> Finish() {
    while (n_ != 0) Put(0);
    return std::move(out_);
  }

 private:
  std::vector<uint8_t> out_;
  uint8_t acc_ = 0;
  int n_ = 0;
};

// Climbs from the leaf to the root, taking each node number's low bit, then writes the bits in
// reverse because a decoder walks down from the root. The tree is updated after writing, since the
// decoder can update its own only once it knows the symbol.
void EncodeChar(LzhHuffTree& tree, BitWriter& bits, int c) {
  std::vector<int> path;
  int k = tree.prnt[c + kLzhNodes];
  do {
    path.push_back(k & 1);
    k = tree.prnt[k];
  } while (k != kLzhRoot);
  for (auto it = path.rbegin(); it != path.rend(); ++it) bits.Put(*it);
  tree.Update(c);
}

void EncodePosition(BitWriter& bits, int p) {
  const LzhPositionTables& t = LzhTables();
  // The upper part goes through the code table and the low 6 bits follow as they are: 200 splits
  // into 3 and 8.
  const int upper = p >> 6;
  bits.PutTop(t.p_len[upper], static_cast<unsigned>(t.p_code[upper]) << 8);
  bits.PutTop(6, static_cast<unsigned>(p & 0x3F) << 10);
}

}  // namespace

std::vector<uint8_t> LzhEncode(const std::vector<uint8_t>& data, EncodeStats* stats) {
  EncodeStats local;
  EncodeStats& st = stats ? *stats : local;
  st = {};
  LzhHuffTree tree;
  tree.Start();
  BitWriter bits;
  // The decoder's history: N - F blanks, then the data.
  const int prefix = kLzhRingSize - kLzhMaxMatch;
  std::vector<uint8_t> virt(prefix, ' ');
  virt.insert(virt.end(), data.begin(), data.end());
  std::unordered_map<uint32_t, std::deque<int>> chains;
  auto key = [&](int v) {
    return uint32_t{virt[v]} | uint32_t{virt[v + 1]} << 8 | uint32_t{virt[v + 2]} << 16;
  };
  auto insert = [&](int v) {
    // The key reads three bytes, so the last two positions are not indexed.
    if (v + 2 >= static_cast<int>(virt.size())) return;
    auto& chain = chains[key(v)];
    // Newest first, with at most 64 positions per key, which bounds the search. The search can
    // thus stop at the first position out of range, and equal lengths keep the nearest.
    chain.push_front(v);
    if (chain.size() > 64) chain.pop_back();
  };
  for (int v = prefix - 64; v < prefix; v++) insert(v);

  int cur = prefix;
  const int end = static_cast<int>(virt.size());
  while (cur < end) {
    int bestLen = 0, bestV = 0;
    const int maxLen = std::min(kLzhMaxMatch, end - cur);
    if (maxLen >= 3) {
      auto it = chains.find(key(cur));
      if (it != chains.end()) {
        for (const int v : it->second) {
          if (cur - v > kLzhRingSize) break;
          // The source may run on into the bytes being encoded, so a run of one value can match at
          // distance 1.
          int len = 0;
          while (len < maxLen && virt[v + len] == virt[cur + len]) len++;
          if (len > bestLen) {
            bestLen = len;
            bestV = v;
          }
        }
      }
    }
    if (st.symbols == 0) st.firstIsMatch = bestLen > kLzhThreshold;
    st.symbols++;
    if (bestLen > kLzhThreshold) {
      // The shortest match, kLzhThreshold + 1, becomes symbol 256, just past the byte values.
      EncodeChar(tree, bits, 255 - kLzhThreshold + bestLen);
      EncodePosition(bits, cur - bestV - 1);
      st.matches++;
      // Every position inside the match is indexed too, so later matches can start there.
      for (int k = 0; k < bestLen; k++) insert(cur + k);
      cur += bestLen;
    } else {
      EncodeChar(tree, bits, virt[cur]);
      insert(cur);
      cur++;
    }
  }
  st.reconsts = tree.reconstCount;
  return bits.Finish();
}

namespace {

// Low byte first: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

uint16_t Crc16(const std::vector<uint8_t>& data) {
  uint16_t crc = 0;
  for (const uint8_t b : data) {
    crc ^= b;
    for (int i = 0; i < 8; i++) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
  }
  return crc;
}

}  // namespace

std::vector<uint8_t> MakeOrvArchive(const std::vector<EncodedMember>& members) {
  std::vector<uint8_t> out = {'O', 'R', 'V', 0x1A};
  for (const auto& m : members) {
    out.push_back(static_cast<uint8_t>(m.name.size()));
    out.insert(out.end(), m.name.begin(), m.name.end());
    Put16(out, m.attributes);
    Put16(out, m.dosTime);
    Put16(out, m.dosDate);
    // A negative statedSize selects the real size; other values are written as given, even if they
    // differ from the data.
    Put32(out, static_cast<uint32_t>(m.statedSize < 0 ? static_cast<int32_t>(m.data.size())
                                                      : m.statedSize));
    const auto stream = LzhEncode(m.data);
    out.insert(out.end(), stream.begin(), stream.end());
  }
  return out;
}

std::vector<uint8_t> MakeLh1Archive(const std::vector<EncodedMember>& members) {
  std::vector<uint8_t> out;
  for (const auto& m : members) {
    // Compressed first, because the header holds the packed size.
    const auto stream = LzhEncode(m.data);
    std::vector<uint8_t> h;
    const char* method = "-lh1-";
    h.insert(h.end(), method, method + 5);
    Put32(h, static_cast<uint32_t>(stream.size()));
    Put32(h, static_cast<uint32_t>(m.data.size()));
    Put16(h, m.dosTime);
    Put16(h, m.dosDate);
    h.push_back(0x20);  // attribute
    h.push_back(0);     // header level
    h.push_back(static_cast<uint8_t>(m.name.size()));
    h.insert(h.end(), m.name.begin(), m.name.end());
    // The CRC covers the data before compression.
    Put16(h, Crc16(m.data));
    uint8_t sum = 0;
    for (const uint8_t b : h) sum = static_cast<uint8_t>(sum + b);
    // The size and sum bytes count neither themselves nor each other.
    out.push_back(static_cast<uint8_t>(h.size()));
    out.push_back(sum);
    out.insert(out.end(), h.begin(), h.end());
    out.insert(out.end(), stream.begin(), stream.end());
  }
  // A header size of 0 marks the end of the archive.
  out.push_back(0);
  return out;
}

}  // namespace installer::archive::encoder
