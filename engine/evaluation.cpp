#include "engine/evaluation.h"

#include "engine/board.h"
#include "engine/engine_state.h"

TEvaluationValues Evaluation;

namespace {
uint8_t BitsTimes8[256];
uint8_t BitsTimes20[256];
} // namespace

void BuildBitCountTables() {
  for (int i = 0; i < 256; ++i) {
    const int bits = __builtin_popcount(unsigned(i));
    BitsTimes8[i] = uint8_t(8 * bits);
    BitsTimes20[i] = uint8_t(20 * bits);
  }
}

uint8_t BitCount(uint8_t bits) { return uint8_t(BitsTimes8[bits] / 8); }
