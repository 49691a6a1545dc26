/*
 * Draws integers from a 64-bit state that advances by a fixed step, so equal seeds give equal
 * sequences; an installed source takes precedence.
 */
#include "engine/random.h"

namespace {

uint64_t State = 0x9E3779B97F4A7C15ull;
TRandomSource Source = nullptr;

// splitmix64: small, fast and the same on every machine.
uint64_t NextValue() {
  uint64_t z = (State += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

} // namespace

void RandomSeed(uint32_t seed) { State = seed; }

int32_t Random(int32_t range) {
  if (range <= 0) return 0;
  if (Source) {
    const int32_t v = Source(range);
    // An out-of-range value from the source becomes 0, which keeps the promised range.
    return v >= 0 && v < range ? v : 0;
  }
  return int32_t(NextValue() % uint64_t(range));
}

TRandomSource SetRandomSource(TRandomSource source) {
  TRandomSource old = Source;
  Source = source;
  return old;
}
