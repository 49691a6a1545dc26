// The tip of the day without the dialog: which tip of which kind is shown, stepping
// forward and back, and the choice of kinds. The whole state lives in the [Tips]
// values of the settings record.
#pragma once

#include <cstdint>

#include "settings/store/settings_record.h"

namespace gamewindow {

inline constexpr int kTipKindCount = 3;
// The highest tip number of each kind: program tips, game tips, trivia.
inline constexpr std::int32_t kTipWrap[kTipKindCount] = {15, 14, 27};
inline constexpr int kAllTipTypes = 3;

struct TTipRef {
  const char* Section; // of the language file
  std::int32_t Number;
};

// The tip CurTipType and its counter name (any kind but 0 and 1 shows trivia).
TTipRef CurrentTip(const settings::TSettings& s);
void NextTip(settings::TSettings& s);
void PrevTip(settings::TSettings& s);
// The kinds chosen in the dialog's group (its item index, -1 for none).
void SelectTipTypes(settings::TSettings& s, int index);

} // namespace gamewindow
