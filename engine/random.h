// The program's one random generator. Seeded from the setting RandSeed; tests seed
// it or replace it with a source of their own.
#pragma once

#include <cstdint>

void RandomSeed(uint32_t seed);
// Uniform integer 0 .. range - 1; 0 when range <= 0.
int32_t Random(int32_t range);

// A replacement source (tests): returns 0 .. range - 1. nullptr restores the generator.
using TRandomSource = int32_t (*)(int32_t range);
TRandomSource SetRandomSource(TRandomSource source);
