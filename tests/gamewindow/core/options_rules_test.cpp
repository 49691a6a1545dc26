/*
 * Checks how the options dialog turns stored settings into labels, bar positions, button indexes
 * and lists, and typed text back into settings. The functions work on their arguments alone, so
 * every check stands by itself. Several cases lie just outside a permitted range, because that is
 * where a shown value differs from the stored one.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/options_rules.h"

using namespace gamewindow;

namespace {

// The table fits ticks / 18 rounded to one significant digit and printed with two decimals: 5 / 18
// = 0.277 gives 0.30, and 1 / 18 = 0.055 gives 0.06.
TEST(OptionsRules, RefreshLabel) {
  const std::pair<int, const char*> cases[] = {
      {1, "0.06 s"}, {2, "0.10 s"}, {5, "0.30 s"}, {9, "0.50 s"}, {10, "0.60 s"}, {18, "1.00 s"},
  };
  for (const auto& [ticks, text] : cases) EXPECT_EQ(RefreshLabelText(ticks, "s"), text) << ticks;
}

// A delay counts half seconds, so 3 reads 1.5, and a square size bar counts steps of four pixels,
// so 10 reads 40. Search depth 0 is the special case shown as 1/2.
TEST(OptionsRules, OtherLabels) {
  EXPECT_EQ(DelayLabelText(0, "seconds"), "0.0 seconds");
  EXPECT_EQ(DelayLabelText(3, "seconds"), "1.5 seconds");
  EXPECT_EQ(DelayLabelText(10, "seconds"), "5.0 seconds");
  EXPECT_EQ(SearchLabelText(0, "ply deep"), "1/2 ply deep");
  EXPECT_EQ(SearchLabelText(7, "ply deep"), "7 ply deep");
  EXPECT_EQ(SquareSizeLabelText(10, "pixels"), "40 pixels");
  EXPECT_EQ(NumberLabelText(16, "pixels"), "16 pixels");
}

// What a control shows for a stored value, and so what OK writes back.
TEST(OptionsRules, ShownValues) {
  // The round trip loses what the bar cannot show: 42 returns as 40, and 500 as the largest size,
  // 100.
  EXPECT_EQ(SquareSizeOfBarPosition(SquareSizeBarPosition(42)), 40);
  EXPECT_EQ(SquareSizeOfBarPosition(SquareSizeBarPosition(18)), 20);
  EXPECT_EQ(SquareSizeOfBarPosition(SquareSizeBarPosition(40)), 40);
  EXPECT_EQ(SquareSizeOfBarPosition(SquareSizeBarPosition(500)), 100);
  EXPECT_EQ(BarPositionShown(50, OptionRange("EdgeSize")), 40);
  EXPECT_EQ(BarPositionShown(-4, OptionRange("EdgeSize")), 0);
  EXPECT_EQ(BarPositionShown(0, OptionRange("RefreshRate")), 1);
  // The second argument is the number of buttons. An index past the end selects the last button,
  // while -1 stays -1 and selects none.
  EXPECT_EQ(RadioIndexShown(12, 12), 11);
  EXPECT_EQ(RadioIndexShown(2, 2), 1);
  EXPECT_EQ(RadioIndexShown(1, 3), 1);
  EXPECT_EQ(RadioIndexShown(-1, 3), -1);
}

// Setting 4 has neither an edit field nor a message, and a negative setting gets no edit field,
// like 0.
TEST(OptionsRules, IntervalEditAndLabel) {
  EXPECT_EQ(IntervalFor(0).Edit, leNone);
  EXPECT_EQ(IntervalFor(1).Edit, leGame);
  EXPECT_EQ(IntervalFor(1).Message, 1041);
  EXPECT_EQ(IntervalFor(2).Message, 1042);
  EXPECT_EQ(IntervalFor(3).Edit, leHour);
  EXPECT_EQ(IntervalFor(4).Edit, leNone);
  EXPECT_EQ(IntervalFor(4).Message, 0);
  EXPECT_EQ(IntervalFor(5).Message, 1045);
  EXPECT_EQ(IntervalFor(-1).Edit, leNone);
}

// A number outside the option's range is moved to the nearest limit, but text that is no number
// gives no value at all. So "0" becomes 1 here, whereas "abc" is not taken for 0.
TEST(OptionsRules, TypedNumbers) {
  EXPECT_EQ(TypedSettingValue("30", "MinsPerGame"), 30);
  EXPECT_EQ(TypedSettingValue("5000", "MinsPerGame"), 999);
  EXPECT_EQ(TypedSettingValue("0", "SecsPerTurn"), 1);
  EXPECT_EQ(TypedSettingValue("abc", "SecsPerTurn"), std::nullopt);
  EXPECT_EQ(TypedSettingValue("", "PrintSize"), std::nullopt);
  EXPECT_EQ(TypedSettingValue("100", "PrintSize"), 32);
}

TEST(OptionsRules, FigureMapIsExactly22Characters) {
  EXPECT_EQ(FigureMapText("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrstuv");
  EXPECT_EQ(FigureMapText("abc"), "abc" + std::string(19, ' '));
  EXPECT_EQ(FigureMapText("").size(), 22u);
}

// The size must be asserted first, since the indexes below would otherwise read past the end. The
// blank cell at 8 divides the 17 cells into two groups of eight; piece type 0 at 12 is a square
// without a piece.
TEST(OptionsRules, FigureSampleCells) {
  const auto cells = FigureSampleCells();
  ASSERT_EQ(cells.size(), 17u);
  EXPECT_TRUE(cells[8].Blank);
  // light black rook first, light black pawn last
  EXPECT_EQ(cells[0].PieceType, 3);
  EXPECT_EQ(cells[0].PieceColour, 1);
  EXPECT_EQ(cells[16].PieceType, 6);
  EXPECT_EQ(cells[12].PieceType, 0);
  EXPECT_EQ(cells[13].SquareColour, 1);
}

// Names are cut at the first dot, given one capital, sorted, and merged when they differ only in
// case: the two spellings of English become one entry and "Fr.old.lng" becomes "Fr".
TEST(OptionsRules, Lists) {
  EXPECT_EQ(LanguageEntries({"ENGLISH.LNG", "english.lng", "deutsch.lng", "Fr.old.lng"}),
            (std::vector<std::string>{"Deutsch", "English", "Fr"}));
  EXPECT_TRUE(IsFigureFontName("Chess Alpha"));
  EXPECT_TRUE(IsFigureFontName("CHESSMERIDA"));
  EXPECT_FALSE(IsFigureFontName("Ches"));
  EXPECT_FALSE(IsFigureFontName("DejaVu Sans"));
  EXPECT_EQ(ListIndexOf({"Deutsch", "English"}, "english"), 1);
  EXPECT_EQ(ListIndexOf({"Deutsch", "English"}, "Fr"), -1);
}

// Inner blanks and digits are allowed. A separator, colon, dot, wildcard or leading blank is
// refused, so a name cannot spell a path.
TEST(OptionsRules, OnlyPlainLanguageNames) {
  for (const char* good : {"English", "Deutsch", "Nederlands 2"}) EXPECT_TRUE(IsPlainLanguageName(good)) << good;
  for (const char* bad : {"", "../English", "/tmp/x", "C:English", "a.b", "Eng*", " English", "sub\\English"})
    EXPECT_FALSE(IsPlainLanguageName(bad)) << bad;
}

} // namespace
