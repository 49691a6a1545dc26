// Writes the openings table: one line per opening of the data set that replays legally,
// "move key,ECO,name" with the key in the bare from-square to-square notation.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "game/core/move_text.h"
#include "platform/cp1252.h"
#include "platform/file_io.h"
#include "tools/openingbook/opening_lines.h"

namespace {

// The key of a line, or empty when one of its moves is not legal where it stands.
std::string LineKey(const std::vector<std::string>& moves) {
  ResetEngineToStandardStart();
  const game::TLetters letters;
  std::string key;
  for (const std::string& san : moves) {
    TEngineMove move{};
    if (FindSanMove(san, move) < 0) return {};
    TMoveRecord record{};
    EngineMoveToMoveRecord(move, record);
    if (!key.empty()) key += ' ';
    key += game::MoveText(letters, game::nsBareKey, record, EngineState.Side);
    CommitGameMove(move);
  }
  return key;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_eco_dat OPENINGS_DIR OUTPUT\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::string out;
  int written = 0, skipped = 0;
  for (const char* part : {"a", "b", "c", "d", "e"}) {
    std::vector<TOpeningLine> lines;
    std::string error;
    if (!ReadOpeningLines(dir + "/" + part + ".tsv", lines, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    for (const TOpeningLine& line : lines) {
      const std::string key = LineKey(line.Moves);
      if (key.empty()) {
        std::fprintf(stderr, "skipped (illegal): %s %s\n", line.Eco.c_str(), line.Name.c_str());
        ++skipped;
        continue;
      }
      out += key + "," + line.Eco + "," + platform::Utf8ToCp1252(line.Name) + "\r\n";
      ++written;
    }
  }
  if (!platform::WriteFileAtomic(argv[2], out)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%d openings written, %d skipped\n", written, skipped);
  return 0;
}
