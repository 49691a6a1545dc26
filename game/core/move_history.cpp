/*
 * Keeps moves and comments in one vector addressed by ply - firstPly. Lookups go through
 * EntryOfPly, which answers nullptr outside the vector, while RecordMove and StoreComment first
 * append empty entries up to the ply they write.
 */
#include "game/core/move_history.h"

namespace game {

THistoryEntry& MoveHistory::NewMoveRecord() {
  entries_.emplace_back();
  return entries_.back();
}

void MoveHistory::ClearHistory() {
  InitialComment.clear();
  entries_.clear();
}

// Only shortens: a negative count empties the list, and a count above the size changes nothing.
void MoveHistory::TruncateHistory(int count) {
  if (count < 0) count = 0;
  if (int(entries_.size()) > count) entries_.resize(std::size_t(count));
}

int16_t MoveHistory::HistoryPlyCount() const {
  if (entries_.empty()) return 0;
  const uint8_t last = entries_.back().Move.Status;
  // Such an ending counts as a ply of its own: 40 entries closed by a resignation give 41.
  return int16_t(entries_.size() + ((last == msResign || last == msDrawAgreed) ? 1 : 0));
}

THistoryEntry* MoveHistory::EntryOfPly(int firstPly, int ply) {
  const int index = ply - firstPly;
  if (index < 0 || index >= int(entries_.size())) return nullptr;
  return &entries_[std::size_t(index)];
}

const THistoryEntry* MoveHistory::EntryOfPly(int firstPly, int ply) const {
  return const_cast<MoveHistory*>(this)->EntryOfPly(firstPly, ply);
}

const std::string* MoveHistory::PlyComment(int firstPly, int ply) const {
  const THistoryEntry* entry = EntryOfPly(firstPly, ply);
  return entry == nullptr || entry->Comment.empty() ? nullptr : &entry->Comment;
}

void MoveHistory::GetPlyMove(int firstPly, int ply, TMoveRecord& move) const {
  if (const THistoryEntry* entry = EntryOfPly(firstPly, ply)) {
    move = entry->Move;
    return;
  }
  // The other fields keep the caller's values, so a caller that reads them must set them
  // beforehand.
  move.Piece = 0;
  move.Status = 0;
}

bool MoveHistory::RecordMove(int firstPly, int currentPly, const TMoveRecord& move, int16_t& lastPly) {
  const int index = currentPly - firstPly;
  if (index < 0) return false;
  while (int(entries_.size()) < index + 1) NewMoveRecord();
  THistoryEntry& entry = entries_[std::size_t(index)];
  if (SameMoveRecord(entry.Move, move)) return false;
  lastPly = int16_t(currentPly + 1);
  entry.Move = move;
  entry.Comment.clear();
  // Leaves index + 1 entries, the one just written being the last: with firstPly 1 and currentPly
  // 5, lastPly becomes 6 and five entries stay.
  TruncateHistory(lastPly - firstPly);
  return true;
}

void MoveHistory::StoreComment(int firstPly, int currentPly, const std::string& text) {
  if (currentPly < firstPly) {
    InitialComment = text;
    return;
  }
  while (int(entries_.size()) < currentPly - firstPly + 1) NewMoveRecord();
  entries_[std::size_t(currentPly - firstPly)].Comment = text;
}

} // namespace game
