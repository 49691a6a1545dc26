/*
 * Keeps the opening lines in one fixed order and sorts a separate list of keys that point back to
 * them by index. Load must come first, since rows and searches go through the keys. Reversal is
 * only a flag, applied when a row is turned into a key or a key into a row.
 */
#include "gamewindow/core/openings_list.h"

#include <algorithm>

#include "game/core/eco_table.h"
#include "platform/path_text.h"

namespace gamewindow {

namespace {

std::string Field(const game::TEcoFields& f, int column) {
  switch (column) {
  case TOpeningsList::kColumnCode: return f.Code;
  case TOpeningsList::kColumnName: return f.Name;
  default: return f.Key;
  }
}

} // namespace

void TOpeningsList::Load(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  game::SortEcoLines(lines_);
  SortList(-1);
}

void TOpeningsList::SortList(int column) {
  if (column == sortColumn_) {
    // The keys stay ascending; LineOfRow and DisplayRow mirror the index instead.
    reversed_ = !reversed_;
    return;
  }
  if (column >= 0) {
    previousSortColumn_ = sortColumn_;
    sortColumn_ = int16_t(std::clamp(column, 0, 2));
  }
  reversed_ = false;
  keys_.clear();
  keys_.reserve(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const game::TEcoFields f = game::SplitEcoLine(lines_[i]);
    keys_.push_back(Key{Field(f, sortColumn_) + " , " + Field(f, previousSortColumn_), int(i)});
  }
  // Stable, so openings with equal keys keep the order SortEcoLines gave them.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
    return platform::CompareIgnoreCase(a.Text, b.Text) < 0;
  });
}

int TOpeningsList::LineOfRow(int row) const {
  if (row < 0 || row >= Count()) return -1;
  return keys_[std::size_t(reversed_ ? Count() - 1 - row : row)].Line;
}

int TOpeningsList::KeyPress(char key) {
  if (key == 8) {
    if (searchText_.empty()) return -1;
    searchText_.pop_back();
  } else {
    const char upper = platform::AsciiUpper(key);
    // Only the first character must be a letter, so "B20" can be typed but not "20".
    if (searchText_.empty() && !(upper >= 'A' && upper <= 'Z')) return -1;
    // A character that matches nothing still stays in the search text until Backspace removes it.
    if (searchText_.size() < 255) searchText_ += key;
  }
  return Search();
}

int TOpeningsList::Search() const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const std::string_view text = keys_[i].Text;
    // An empty search text matches the first key, which is the last row when the order is
    // reversed.
    if (text.size() >= searchText_.size() && platform::EqualsIgnoreCase(text.substr(0, searchText_.size()), searchText_))
      return DisplayRow(int(i));
  }
  return -1;
}

} // namespace gamewindow
