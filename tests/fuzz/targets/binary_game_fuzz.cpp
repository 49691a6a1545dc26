// The two older binary saved-game kinds: every record's move pattern entered through the
// engine's move entry, as the reader replays them.
#include "engine/engine_api.h"
#include "game/oldformats/binary_game.h"
#include "tests/fuzz/support/fuzz_engine.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  const int kind = in.Byte() & 1;
  fuzz::StartEngine();
  if (EngineInit(nullptr, nullptr) != 0) return 0;
  EngineSetBookDepth(0);
  for (const std::optional<TMoveRecord>& pattern : game::ReadBinaryGame(in.Rest(), kind)) {
    TMoveRecord move = pattern.value_or(TMoveRecord{});
    if (!pattern || !EngineEnterMove(move)) continue;
    if (move.Status == msMate || move.Status == msStalemate) break;
  }
  return 0;
}
