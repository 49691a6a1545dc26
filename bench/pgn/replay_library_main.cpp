// Replays every game of a PGN file as the game window loads it, for timing the whole
// process against other PGN readers:
//   pgn_replay_library FILE        replays FILE, prints games, plies and refused moves
//   pgn_replay_library --make OUT [PGN_FOLDER]
//                                  writes the 10,000-game library to OUT, made of the
//                                  folder's PGN files (default: the PGN fixtures)
#include <cstdio>
#include <cstring>
#include <string>

#include "game/core/game_text_store.h"
#include "platform/file_io.h"
#include "window_replay.h"

int main(int argc, char** argv) {
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--make") == 0) {
    const std::string text = MakeLibraryText(10000, argc == 4 ? argv[3] : "");
    if (text.empty()) {
      std::fprintf(stderr, "no PGN games found\n");
      return 1;
    }
    return platform::WriteFileAtomic(argv[2], text) ? 0 : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: pgn_replay_library FILE | --make OUT [PGN_FOLDER]\n");
    return 2;
  }
  // Read as the window reads a game file.
  game::GameTextStore text;
  if (!text.OpenGameText(argv[1])) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const TLibraryReplay r = ReplayLibrary(text.Lines());
  std::printf("games %d plies %d refused %d\n", r.Games, r.Plies, r.Refused);
  return 0;
}
