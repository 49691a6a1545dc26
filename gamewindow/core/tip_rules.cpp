/*
 * Picks the tip to show and steps through the tips by changing the caller's settings record. Each
 * kind has its own counter there, which runs from 1 to the kind's highest number and wraps at both
 * ends. When all kinds are chosen, a step also turns to the neighbouring kind.
 */
#include "gamewindow/core/tip_rules.h"

namespace gamewindow {

namespace {

int KindOf(std::int32_t curTipType) { return curTipType == 0 || curTipType == 1 ? int(curTipType) : 2; }

std::int32_t& CounterOf(settings::TSettings& s) {
  switch (KindOf(s.CurTipType)) {
  case 0: return s.ProgTipNo;
  case 1: return s.GameTipNo;
  default: return s.InfoTipNo;
  }
}

// (value + step) mod 3 for any stored value, negative ones included.
std::int32_t StepKind(std::int32_t kind, int step) { return std::int32_t((std::int64_t(kind) + step) % 3 + 3) % 3; }

} // namespace

TTipRef CurrentTip(const settings::TSettings& s) {
  static const char* const kSections[kTipKindCount] = {"Program Tips", "Game Tips", "Chess Trivia"};
  const int kind = KindOf(s.CurTipType);
  const std::int32_t number = kind == 0 ? s.ProgTipNo : kind == 1 ? s.GameTipNo : s.InfoTipNo;
  return {kSections[kind], number};
}

void NextTip(settings::TSettings& s) {
  // The kind turns first, so the new kind's counter is the one that moves. PrevTip works in the
  // opposite order and so undoes this step.
  if (s.TipTypes == kAllTipTypes) s.CurTipType = StepKind(s.CurTipType, 1);
  std::int32_t& counter = CounterOf(s);
  const std::int32_t wrap = kTipWrap[KindOf(s.CurTipType)];
  counter = counter >= wrap ? 1 : counter + 1;
}

void PrevTip(settings::TSettings& s) {
  std::int32_t& counter = CounterOf(s);
  const std::int32_t wrap = kTipWrap[KindOf(s.CurTipType)];
  counter = counter <= 1 ? wrap : counter - 1;
  if (s.TipTypes == kAllTipTypes) s.CurTipType = StepKind(s.CurTipType, 2);
}

void SelectTipTypes(settings::TSettings& s, int index) {
  s.TipTypes = index;
  // Choosing all kinds (3) keeps the present kind; -1 is stored as it is and shows trivia.
  if (index < kAllTipTypes) s.CurTipType = index;
}

} // namespace gamewindow
