// EPD lines: the position-file selection list, then each line's position and operations.
#include "game/core/fen.h"
#include "platform/file_io.h"
#include "tests/fuzz/support/fuzz_game.h"
#include "tests/fuzz/support/fuzz_input.h"

// Runs the first 16 lines through parsing, operation scan, engine start and write-back, while the
// selection list is built from all of them. Position and fields are fresh for each line, so
// nothing carries over to the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = platform::SplitTextLines(fuzz::AsText(data, size));
  game::PositionListItems(lines);
  for (std::size_t i = 0; i < lines.size() && i < 16; ++i) {
    game::TFenPosition position;
    game::TEpdFields fields;
    game::EPDBoard(lines[i], game::TLetters{}, position, fields);
    std::string rest = lines[i];
    for (int n = 0; !rest.empty() && n < 1000; ++n) game::NextQuotedEPDOperation(rest);
    if (!rest.empty()) std::abort(); // every operation takes something off
    fuzz::FuzzGame game;
    // A position the engine refuses ends this line only; the write-back below runs just for
    // accepted ones.
    if (!game.Start(&position.Board, &position.Info, position.FirstPly)) continue;
    game::TEpdExtras extras{fields.Comment, fields.Eco.value_or(""), fields.Opening.value_or(""), fields.Event, 0};
    game::BoardEPD(position.Board, position.Info, position.FirstPly, game::TLetters{}, extras);
  }
  return 0;
}
