/*
 * Checks the logic behind the tips and the animated about box without opening a window. The tip
 * tests drive one settings record through NextTip, PrevTip and SelectTipTypes and read the outcome
 * back with CurrentTip, so the record holds the whole state: the kind now shown and one number for
 * each kind. The animation tests call helper functions and compare moves, waits, places, colours
 * and captions with fixed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gamewindow/core/about_animation.h"
#include "gamewindow/core/tip_rules.h"

namespace {

using namespace gamewindow;

settings::TSettings Tips(int types, int current, int prog = 0, int game = 0, int info = 0) {
  settings::TSettings s;
  s.TipTypes = types;
  s.CurTipType = current;
  s.ProgTipNo = prog;
  s.GameTipNo = game;
  s.InfoTipNo = info;
  return s;
}

std::pair<std::string, int> Shown(const settings::TSettings& s) {
  const TTipRef tip = CurrentTip(s);
  return {tip.Section, tip.Number};
}

TEST(TipRules, FirstUseStepsThroughTheKindsInTurn) {
  settings::TSettings s = Tips(3, -1);
  // Each kind keeps its own number. From kind -1 with the numbers at 0, the first step gives kind
  // 0 number 1, and the fourth returns to kind 0 and raises it to 2.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Program Tips", 1}, {"Game Tips", 1}, {"Chess Trivia", 1}, {"Program Tips", 2}};
  for (const auto& tip : expected) {
    NextTip(s);
    EXPECT_EQ(Shown(s), tip);
  }
}

TEST(TipRules, OneKindWrapsAtItsHighestNumber) {
  struct Case {
    int kind, from;
    bool next;
    int to;
  };
  // Numbers out of range are not all pulled in: 99 going on wraps to 1 and 0 going back wraps to
  // 27, but -4 going on just becomes -3.
  for (const Case& c : {Case{0, 15, true, 1}, Case{0, 1, false, 15}, Case{1, 14, true, 1}, Case{1, 1, false, 14},
                        Case{2, 27, true, 1}, Case{2, 1, false, 27}, Case{2, 0, false, 27}, Case{0, 99, true, 1},
                        Case{0, -4, true, -3}}) {
    settings::TSettings s = Tips(c.kind, c.kind, c.from, c.from, c.from);
    c.next ? NextTip(s) : PrevTip(s);
    EXPECT_EQ(CurrentTip(s).Number, c.to) << c.kind << " " << c.from;
  }
}

TEST(TipRules, PrevUndoesNext) {
  // From kind 1, two steps on pass kind 2 and come round to kind 0, so the way back has to cross
  // the wrap as well.
  settings::TSettings s = Tips(3, 1, 4, 7, 9);
  const auto first = Shown(s);
  NextTip(s);
  NextTip(s);
  PrevTip(s);
  PrevTip(s);
  EXPECT_EQ(Shown(s), first);
  EXPECT_EQ(s.CurTipType, 1);
}

TEST(TipRules, ChoosingAKindShowsItsCurrentTipAndAllKeepsTheKind) {
  settings::TSettings s = Tips(3, 0, 4, 7, 9);
  SelectTipTypes(s, 1);
  EXPECT_EQ(Shown(s), (std::pair<std::string, int>{"Game Tips", 7}));
  SelectTipTypes(s, 3);
  EXPECT_EQ(s.CurTipType, 1);
  EXPECT_EQ(s.TipTypes, 3);
  SelectTipTypes(s, -1);
  EXPECT_EQ(s.CurTipType, -1);
  EXPECT_EQ(CurrentTip(s).Section, std::string("Chess Trivia")); // any other kind shows trivia
}

TEST(AboutAnimation, TheSlideStartsAndStopsGently) {
  EXPECT_EQ(SlideMoves(6), 7);
  EXPECT_EQ(SlideWaits(6), (std::vector<int>{18, 14, 12, 12, 14, 18}));
  EXPECT_EQ(SlideLeft(8, 354, 0, 7), 8);
  EXPECT_EQ(SlideLeft(8, 354, 7, 7), 354);
}

TEST(AboutAnimation, TheNewPlaceLiesWithinTheBox) {
  // Static, so that the captureless lambda can write to it. The range asked for is 395 - 32 - 16 =
  // 347: draws of 0 to 346 give places 8 to 354.
  static std::int32_t asked = 0;
  EXPECT_EQ(SlideTarget(395, 32, [](std::int32_t range) { return asked = range, std::int32_t(0); }), 8);
  EXPECT_EQ(asked, 347);
  EXPECT_EQ(SlideTarget(395, 32, [](std::int32_t range) { return range - 1; }), 354);
}

TEST(AboutAnimation, TheColourCycleReturnsExactlyToItsStart) {
  for (const TRgb start : {TRgb{240, 240, 240}, TRgb{212, 208, 200}, TRgb{0, 0, 0}, TRgb{255, 255, 255}}) {
    const std::vector<TRgb> cycle = ColourCycle(start);
    ASSERT_EQ(cycle.size(), 104u);
    EXPECT_EQ(cycle.back(), start);
    EXPECT_EQ(cycle[7], (TRgb{0, 0, 255}));
    EXPECT_EQ(cycle[8], cycle[7]); // even phases hold
    EXPECT_EQ(cycle[23], (TRgb{0, 255, 255}));
    EXPECT_EQ(cycle[87], (TRgb{255, 0, 255}));
    for (const TRgb& c : cycle) {
      EXPECT_GE(std::min({c.R, c.G, c.B}), 0);
      EXPECT_LE(std::max({c.R, c.G, c.B}), 255);
    }
  }
}

TEST(AboutAnimation, TheCaptionRotationEndsAtTheOriginal) {
  const std::string s = "About Vardel Prame 16";
  EXPECT_EQ(RotatedCaption(s, 1), "bout Vardel Prame 16A");
  EXPECT_EQ(RotatedCaption(s, s.size()), s);
  EXPECT_EQ(RotatedCaption("", 3), "");
}

} // namespace
