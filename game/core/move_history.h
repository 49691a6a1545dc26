// The game record: one entry per ply played or loaded, each a move with its comment,
// and the comment before the first move. Entry i holds ply FirstPly + i; the ply
// numbers themselves (FirstPly, LastPly, CurrentPly) belong to the window and are passed
// in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_records.h"

namespace game {

struct THistoryEntry {
  TMoveRecord Move{}; // all zero: no move
  std::string Comment; // empty: none
};

class MoveHistory {
public:
  // Appends one zero-filled entry and returns it (valid until the next append).
  THistoryEntry& NewMoveRecord();
  // Forgets every entry and the comment before the first move.
  void ClearHistory();
  // Drops entries from the end until at most count remain.
  void TruncateHistory(int count);
  // Entries, plus one when the last is a resignation or an agreed draw.
  int16_t HistoryPlyCount() const;

  int Count() const { return int(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  THistoryEntry& operator[](int index) { return entries_[std::size_t(index)]; }
  const THistoryEntry& operator[](int index) const { return entries_[std::size_t(index)]; }

  // The entry of a ply, or nullptr when the ply has none.
  THistoryEntry* EntryOfPly(int firstPly, int ply);
  const THistoryEntry* EntryOfPly(int firstPly, int ply) const;
  // The comment of a ply, nullptr when it has no entry or no comment.
  const std::string* PlyComment(int firstPly, int ply) const;
  // The ply's move; Piece and Status 0 (no move) when the ply has no entry.
  void GetPlyMove(int firstPly, int ply, TMoveRecord& move) const;

  // Records the move just made at currentPly (already raised by the caller). A redo of
  // the move the entry holds changes nothing and returns false; any other move replaces
  // the entry (its comment dropped), cuts the rest of the old line, sets lastPly to
  // currentPly + 1 and returns true (the game is then modified).
  bool RecordMove(int firstPly, int currentPly, const TMoveRecord& move, int16_t& lastPly);

  // Stores a comment panel's text for the position after currentPly: before the first
  // recorded ply into InitialComment, otherwise into that ply's entry (appending entries
  // up to it). An empty text stores none.
  void StoreComment(int firstPly, int currentPly, const std::string& text);

  std::string InitialComment; // empty: none

private:
  std::vector<THistoryEntry> entries_;
};

} // namespace game
