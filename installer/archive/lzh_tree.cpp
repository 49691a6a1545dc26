/*
 * Keeps an adaptive Huffman tree in flat arrays ordered by rising frequency, with siblings side by
 * side and the root last. Start builds the even tree and must run first; Update then counts each
 * coded symbol and swaps nodes to keep the order, calling Reconst when the root's count reaches
 * its limit. The position tables are separate, fixed data built on first use.
 */
#include "installer/archive/lzh_tree.h"

#include <cstring>

namespace installer::archive {

void LzhHuffTree::Start() {
  for (int i = 0; i < kLzhSymbols; i++) {
    freq[i] = 1;
    // A son of kLzhNodes or more marks a leaf and holds the symbol: symbol 65 is stored as 627 +
    // 65 = 692.
    son[i] = static_cast<int16_t>(i + kLzhNodes);
    prnt[i + kLzhNodes] = static_cast<int16_t>(i);
  }
  for (int i = 0, j = kLzhSymbols; j <= kLzhRoot; i += 2, j++) {
    freq[j] = static_cast<uint16_t>(freq[i] + freq[i + 1]);
    son[j] = static_cast<int16_t>(i);
    prnt[i] = prnt[i + 1] = static_cast<int16_t>(j);
  }
  // A sentinel above the root: it stops Update's search for a larger frequency from running off
  // the array.
  freq[kLzhNodes] = 0xFFFF;
  prnt[kLzhRoot] = 0;
  reconstCount = 0;
}

void LzhHuffTree::Reconst() {
  ++reconstCount;
  int j = 0;
  for (int i = 0; i < kLzhNodes; i++) {
    if (son[i] >= kLzhNodes) {
      // Rounding up keeps each leaf at 1 or more: 1 stays 1, 5 becomes 3.
      freq[j] = static_cast<uint16_t>((freq[i] + 1) / 2);
      son[j] = son[i];
      j++;
    }
  }
  for (int i = 0, jj = kLzhSymbols; jj < kLzhNodes; i += 2, jj++) {
    const unsigned f = static_cast<unsigned>(freq[i]) + freq[i + 1];
    // Looks down for the last node not larger than the new parent, which is inserted right after
    // it. The search stops at the children at the latest, since neither exceeds their sum.
    int k = jj - 1;
    while (f < freq[k]) k--;
    k++;
    std::memmove(&freq[k + 1], &freq[k], sizeof(freq[0]) * (jj - k));
    freq[k] = static_cast<uint16_t>(f);
    std::memmove(&son[k + 1], &son[k], sizeof(son[0]) * (jj - k));
    son[k] = static_cast<int16_t>(i);
  }
  // The moves above shifted the sons about, so the parent links are derived afresh from them.
  for (int i = 0; i < kLzhNodes; i++) {
    const int k = son[i];
    if (k >= kLzhNodes) {
      prnt[k] = static_cast<int16_t>(i);
    } else {
      prnt[k] = prnt[k + 1] = static_cast<int16_t>(i);
    }
  }
}

void LzhHuffTree::Update(int symbol) {
  if (freq[kLzhRoot] == kLzhMaxFreq) Reconst();
  int c = prnt[symbol + kLzhNodes];
  do {
    const unsigned k = ++freq[c];
    int l = c + 1;
    // The order is broken, so the node trades places with the last one that is still smaller. With
    // frequencies 1, 1, 1, 2 and the first raised to 2, it swaps with the third.
    if (k > freq[l]) {
      while (k > freq[++l]) {
      }
      l--;
      freq[c] = freq[l];
      freq[l] = static_cast<uint16_t>(k);

      int i = son[c];
      prnt[i] = static_cast<int16_t>(l);
      // An inner node has two children that must both learn the new place; a leaf has a single
      // link.
      if (i < kLzhNodes) prnt[i + 1] = static_cast<int16_t>(l);

      const int j = son[l];
      son[l] = static_cast<int16_t>(i);

      prnt[j] = static_cast<int16_t>(c);
      if (j < kLzhNodes) prnt[j + 1] = static_cast<int16_t>(c);
      son[c] = static_cast<int16_t>(j);

      c = l;
    }
    // The root's parent is 0, so the loop ends once the root itself has been counted.
    c = prnt[c];
  } while (c != 0);
}

namespace {

// Canonical codes in ascending order: 1 code of 3 bits, 3 of 4, 8 of 5, 12 of 6,
// 24 of 7 and 16 of 8 bits, one per value of the position's upper six bits.
LzhPositionTables BuildTables() {
  static constexpr int kCodesOfLength[9] = {0, 0, 0, 1, 3, 8, 12, 24, 16};
  LzhPositionTables t;
  int entry = 0;
  int upper = 0;
  for (int len = 3; len <= 8; len++) {
    for (int n = 0; n < kCodesOfLength[len]; n++, upper++) {
      t.p_code[upper] = static_cast<uint8_t>(entry);
      t.p_len[upper] = static_cast<uint8_t>(len);
      // A shorter code owns more of the 256 entries, one for each value of the bits behind it: the
      // 3-bit code fills 0 to 31, the first 4-bit code 32 to 47.
      for (int span = 0; span < (1 << (8 - len)); span++, entry++) {
        t.d_code[entry] = static_cast<uint8_t>(upper);
        t.d_len[entry] = static_cast<uint8_t>(len);
      }
    }
  }
  return t;
}

}  // namespace

const LzhPositionTables& LzhTables() {
  static const LzhPositionTables tables = BuildTables();
  return tables;
}

}  // namespace installer::archive
