// The openings dialog's list without the window: the table's lines, the sort keys by
// one column with the previous column as tie-break, the reversed order and the search
// text typed into the grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gamewindow {

class TOpeningsList {
public:
  static constexpr int kColumnCode = 0, kColumnName = 1, kColumnMoves = 2;

  // Takes the table's lines, sorts them and builds the keys with the current columns.
  void Load(std::vector<std::string> lines);
  const std::vector<std::string>& Lines() const { return lines_; }
  int Count() const { return int(keys_.size()); }

  // The same column again only flips the order; another one sorts by it with the old
  // column as the tie-break; -1 rebuilds the keys with the current columns.
  void SortList(int column);

  // The table line shown in a display row, or -1 beyond the openings.
  int LineOfRow(int row) const;

  // A character typed into the grid (8 is Backspace). Returns the row to select, or -1
  // when the selection stays.
  int KeyPress(char key);
  // The display row of the first key (in sorted order) that begins with the search text.
  int Search() const;

  int SortColumn() const { return sortColumn_; }
  int PreviousSortColumn() const { return previousSortColumn_; }
  bool Reversed() const { return reversed_; }
  const std::string& SearchText() const { return searchText_; }

private:
  struct Key {
    std::string Text;
    int Line;
  };
  int DisplayRow(int keyIndex) const { return reversed_ ? Count() - 1 - keyIndex : keyIndex; }

  std::vector<std::string> lines_;
  std::vector<Key> keys_;
  int16_t sortColumn_ = 0;
  int16_t previousSortColumn_ = 0;
  bool reversed_ = false;
  std::string searchText_;
};

} // namespace gamewindow
