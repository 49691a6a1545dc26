// The writer of one PGN game into the game text store.
#pragma once

#include <string>
#include <vector>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_tags.h"

namespace game {

struct TPgnPly {
  std::string Move;    // standard algebraic, or the result text of a closing resignation or draw
  std::string Comment; // empty: none
  bool IsResult = false; // a closing resignation or agreed draw: no move number before it
};

struct TPgnGame {
  TGameInfoValues Info;       // by game-information key; missing or empty values take the defaults
  std::string Result = "*";   // the Result tag
  std::string StartFen;       // set-up games only: SetUp "1" and this FEN are written
  std::string InitialComment; // before the first move
  int FirstPly = 0;
  std::vector<TPgnPly> Plies;
  std::string FinalToken = "*"; // empty when the last ply is the result
};

// The tags, an empty line, the comment before the first move, the move text wrapped at
// 79 columns, the closing token and an empty line.
void WritePGNGame(GameTextStore& store, const TPgnGame& game);

} // namespace game
