/*
 * Replays typed moves on the engine, whose state is shared: Start builds it anew, so starting a
 * second game ends the first. EnterMove then asks the engine for its legal moves, parses the text
 * against them and gives the parsed move back to be played, counting plies as it goes. Start must
 * have returned true before a move is entered.
 */
#include "tests/fuzz/support/fuzz_game.h"

#include <cstdio>
#include <cstdlib>

#include "engine/engine_api.h"
#include "game/core/move_parser.h"
#include "game/files/own_format.h"
#include "tests/fuzz/support/fuzz_engine.h"

namespace fuzz {

bool FuzzGame::Start(const TBoard* board, const TPositionInfo* info, int firstPly) {
  StartEngine();
  if (EngineInit(board, info) != 0) return false;
  // Only the parity counts: ply 0 gives side 0, ply 7 gives side 1.
  EngineSetSide(uint8_t(firstPly & 1));
  EngineSetBookDepth(0);
  lastPly_ = firstPly;
  gameOver_ = false;
  return true;
}

bool FuzzGame::TurnIsPly(const std::string& word) const { return game::TurnIsPly(word, lastPly_); }

bool FuzzGame::EnterMove(const std::string& text) {
  if (gameOver_) return false;
  EngineListMoves(TMoveRecord{}, hints_.data(), game::kMaxHints);
  game::TParsePosition position;
  position.Hints = hints_.data();
  position.Letters = Letters;
  position.SideToMove = EngineSideToMove();
  TMoveRecord move{};
  if (!game::ParseMove(text, move, position, Descriptive)) return false;
  // Castling is the one pattern the parser leaves to the engine to judge.
  const bool castling = move.Piece == ptKing && move.FromFile == 5 && (move.ToFile == 3 || move.ToFile == 7);
  if (!EngineEnterMove(move)) {
    if (castling) return false;
    std::fprintf(stderr, "the parser read \"%s\" as a move the engine refuses\n", text.c_str());
    std::abort();
  }
  ++lastPly_;
  // A resignation or an announced mate ranks above msMate too, but leaves the game open for more
  // moves.
  gameOver_ = move.Status >= msMate && move.Status != msResign && move.Status != msMateAnnounced;
  return true;
}

} // namespace fuzz
