/*
 * Checks the openings list: loading its lines, sorting by a column, reversing, and jumping to a
 * row by typed letters. A list keeps its sort columns, direction and search text between calls, so
 * within a test the order of calls matters, and each test builds and loads its own list. Rows are
 * display positions, which LineOfRow turns back into indexes of the loaded lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/eco_table.h"
#include "gamewindow/core/openings_list.h"

namespace {

using gamewindow::TOpeningsList;

// Each line holds moves, code and name, separated by commas. The order matches none of the three
// sorted columns, so a sort that did not happen would show.
const std::vector<std::string> kLines = {
    "e2e4 c7c5,B20,Sicilian Defense",          "d2d4 d7d5 c2c4,D06,Queen's Gambit",
    "e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez",   "e2e4 c7c6,B10,Caro-Kann Defense",
    "e2e4 c7c5 g1f3 d7d6,B50,Sicilian Defense", "g1f3,A04,Zukertort Opening",
};

// Reads the rows through LineOfRow, so the result is the order on display and not the order of
// loading.
std::vector<std::string> Column(const TOpeningsList& list, int column) {
  std::vector<std::string> shown;
  for (int row = 0; row < list.Count(); ++row) {
    const game::TEcoFields f = game::SplitEcoLine(list.Lines()[std::size_t(list.LineOfRow(row))]);
    shown.push_back(column == 0 ? f.Code : column == 1 ? f.Name : f.Key);
  }
  return shown;
}

TEST(OpeningsList, SortsByCodeAtFirstAndReversesOnTheSameColumn) {
  TOpeningsList list;
  list.Load(kLines);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"A04", "B10", "B20", "B50", "C60", "D06"}));
  list.SortList(0);
  EXPECT_TRUE(list.Reversed());
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"D06", "C60", "B50", "B20", "B10", "A04"}));
  list.SortList(0);
  EXPECT_FALSE(list.Reversed());
  EXPECT_EQ(list.LineOfRow(list.Count()), -1); // the empty row after the openings
}

TEST(OpeningsList, AnotherColumnSortsWithThePreviousColumnAsTieBreak) {
  TOpeningsList list;
  list.Load(kLines);
  list.SortList(1); // by name, ties by code
  EXPECT_EQ(list.SortColumn(), 1);
  EXPECT_EQ(list.PreviousSortColumn(), 0);
  EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"B10", "D06", "C60", "B20", "B50", "A04"}));
  list.SortList(2); // by moves, ties by name
  EXPECT_EQ(list.PreviousSortColumn(), 1);
  EXPECT_EQ(Column(list, 2).front(), "d2d4 d7d5 c2c4");
  EXPECT_FALSE(list.Reversed());
}

// A letter without a match still joins the search text: 'x' makes it "six", which is why Backspace
// leads back to "si" and row 3 instead of shortening it to "s".
TEST(OpeningsList, TypedLettersJumpToTheFirstKeyThatBeginsWithThem) {
  TOpeningsList list;
  list.Load(kLines);
  list.SortList(1);
  EXPECT_EQ(list.KeyPress('s'), 3); // Sicilian (B20)
  EXPECT_EQ(list.KeyPress('i'), 3);
  EXPECT_EQ(list.SearchText(), "si");
  EXPECT_EQ(list.KeyPress('x'), -1); // no match: the selection stays
  EXPECT_EQ(list.KeyPress(8), 3);    // Backspace
  EXPECT_EQ(list.SearchText(), "si");
}

TEST(OpeningsList, ADigitFirstAndBackspaceOnNothingDoNothing) {
  TOpeningsList list;
  list.Load(kLines);
  EXPECT_EQ(list.KeyPress('4'), -1);
  EXPECT_EQ(list.KeyPress(8), -1);
  EXPECT_EQ(list.SearchText(), "");
  // After a letter a digit is part of the search: "B5" finds B50.
  EXPECT_EQ(list.KeyPress('b'), 1);
  EXPECT_EQ(list.KeyPress('5'), 3);
}

// In ascending order C60 has index 4 of six rows; reversed, it is shown at 5 - 4 = 1, and that is
// the row returned.
TEST(OpeningsList, SearchInAReversedListGivesTheDisplayRow) {
  TOpeningsList list;
  list.Load(kLines);
  list.SortList(0); // reversed codes: D06 C60 B50 B20 B10 A04
  EXPECT_EQ(list.KeyPress('c'), 1);
  EXPECT_EQ(Column(list, 0)[1], "C60");
}

TEST(OpeningsList, AnEmptyTableHasOnlyTheEmptyRow) {
  TOpeningsList list;
  list.Load({});
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.LineOfRow(0), -1);
  EXPECT_EQ(list.KeyPress('a'), -1);
}

} // namespace
