// A PGN game replayed through the engine as the window replays it: moves parsed against
// the legal moves, entered into the engine, recorded with their comments; a closing
// resignation or draw token recorded as a ply. Shared by the PGN tests and benchmark.
#pragma once

#include <string>
#include <vector>

#include "engine/engine_records.h"
#include "game/core/move_history.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "game/pgn/pgn_writer.h"

struct ReplayedGame {
  TBoard StartBoard{};
  TPositionInfo StartInfo{};
  int FirstPly = 0;
  bool SetUp = false;
  game::MoveHistory History;
  game::TGameInfoValues Info;
  std::string ResultTag;      // as read
  std::string ResultToken;    // the token that closed the move text, if any
  std::vector<std::string> Refused; // move tokens the engine or parser refused
  bool GameOver = false;
};

// Reads game gameIndex of a PGN text (tag pass, FEN set-up, move pass).
ReplayedGame ReplayPGN(const std::vector<std::string>& lines, int gameIndex);

// The game as the writer takes it: moves in standard algebraic notation, the result of
// its last ply.
game::TPgnGame ExportGame(const ReplayedGame& game);

// The moves as from and to squares (e2e4, e1g1, e7e8Q, as pgn-extract writes them), resignations and draws left out.
std::vector<std::string> ComputerMoves(const ReplayedGame& game);
