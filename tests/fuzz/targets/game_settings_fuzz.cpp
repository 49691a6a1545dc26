// The settings block of a saved game: each line read into the settings, which then size
// the board and the window as a loaded game's settings do.
#include "game/gameblock/game_settings_block.h"
#include "gamewindow/core/board_geometry.h"
#include "gamewindow/core/window_layout.h"
#include "platform/file_io.h"
#include "settings/store/settings_defaults.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  settings::TSettings s;
  settings::DefaultSettings(s);
  for (const std::string& raw : platform::SplitTextLines(fuzz::AsText(data, size))) {
    std::string rest = settings::TrimBoth(raw);
    const std::string word = settings::NextWord(rest);
    settings::ReadGameSetting(word, rest, s);
  }
  settings::UpgradeSettings(s);
  const gamewindow::TComponentSizes sizes{28, 28, 80, 16};
  const gamewindow::BoardGeometry g(s, sizes);
  g.BoardClientWidth();
  g.BoardClientHeight();
  g.PointSquare(100, 100);
  for (int i = 1; i <= 8; ++i) {
    g.SquareLeft(i);
    g.SquareTop(i);
    g.PieceLeft(i);
    g.PieceTop(i);
  }
  gamewindow::SquareSizeFromClient(g, 1024, 768, false);
  gamewindow::MaxSquareSizeForScreen(g, 1920, 1080);
  gamewindow::CoordinateLabelStyle(true, s.EdgeSize);
  game::GameTextStore store;
  settings::WriteGameSettings(store, s);
  return 0;
}
