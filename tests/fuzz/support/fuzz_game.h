// A game as the text readers replay it, without the window: moves parsed against the
// legal moves of the position and entered through the engine, as typed moves are.
#pragma once

#include <string>

#include "engine/engine_records.h"
#include "game/core/move_hints.h"
#include "game/core/vocabulary.h"

namespace fuzz {

class FuzzGame {
public:
  // A fresh engine at the standard start, or at board and info (false when refused).
  bool Start(const TBoard* board = nullptr, const TPositionInfo* info = nullptr, int firstPly = 0);
  // Parses the text against the position and plays it; false when it is no legal move.
  // A parsed move other than castling that the engine then refuses aborts the run: the
  // parser promised one legal move.
  bool EnterMove(const std::string& text);
  bool TurnIsPly(const std::string& word) const;
  bool GameOver() const { return gameOver_; }
  int LastPly() const { return lastPly_; }

  game::TLetters Letters;
  uint8_t Descriptive = 0; // the notation tried first

private:
  game::THintList hints_{};
  int lastPly_ = 0;
  bool gameOver_ = false;

};

} // namespace fuzz
