/*
 * Holds the hook table, filled from the start so that the search can call each entry without a
 * null test.
 */
#include "engine/slice_hook.h"

namespace {

void NoWatch() {}
bool NeverExpired() { return false; }
uint16_t NextSlice(uint16_t) { return 3; }
bool Granted(uint16_t, uint16_t) { return true; }

} // namespace

TSearchHooks SearchHooks{NoWatch, NoWatch, NeverExpired, NeverExpired, NextSlice, Granted};

void ResetSearchHooks() { SearchHooks = TSearchHooks{NoWatch, NoWatch, NeverExpired, NeverExpired, NextSlice, Granted}; }
