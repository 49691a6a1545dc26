/*
 * Holds the shell's decisions, apart from the window that acts on them. The caption and close
 * rules depend only on their arguments. ScreenSaverFilter and FinishLimit keep state between
 * calls, so one object must see the whole run of events or ticks.
 */
#include "gamewindow/core/window_rules.h"

namespace gamewindow {

const char* VersionText() { return "3.5.0.9"; }

std::string BuildFormCaption(const TCaptionInput& in) {
  std::string s = kApplicationTitle;
  if (in.RunMode == rmVariation)
    s += " - " + in.VariationText;
  else if (!in.GameName.empty())
    s += " - " + in.GameName;
  // The status goes into the caption only when it is not shown elsewhere.
  if (!in.ShowStatus && !in.StatusMessage.empty()) s += " - " + in.StatusMessage;
  if (in.Modified) s += " *";
  return s;
}

bool CloseNeedsQuestion(TGameState state, TRunMode mode, bool gameOver, int firstPly, int lastPly, bool modified) {
  return state != gsStopped && mode != rmScreenSaver && !gameOver && lastPly != firstPly && modified;
}

std::int32_t PackMousePosition(int x, int y) {
  // The masks keep 16 bits of each value, so a negative x cannot spill into the high word: (-1, 2)
  // packs to 0x0002FFFF.
  return std::int32_t((std::uint32_t(y & 0xFFFF) << 16) | std::uint32_t(x & 0xFFFF));
}

ScreenSaverFilter::TVerdict ScreenSaverFilter::OnEvent(TEvent event, std::int32_t packed) {
  switch (event) {
  case evScreenSave:
    return vHandled;
  case evKeyDown:
  case evMouseButton:
    return vClose;
  case evMouseMove:
    // The first move only sets the reference position, unless Start has already set it.
    if (!seen_) {
      seen_ = true;
      first_ = packed;
      return vPass;
    }
    return packed == first_ ? vPass : vClose;
  default:
    return vPass;
  }
}

bool FinishLimit::Set(std::int32_t minutes, std::int64_t nowMs) {
  warned_ = false;
  if (minutes <= 0) return false;
  finishMs_ = nowMs + std::int64_t(minutes) * 60000;
  active_ = true;
  return true;
}

FinishLimit::TAction FinishLimit::Tick(std::int64_t nowMs) {
  if (!active_) return faNone;
  // The tick after the warning ends the run whatever the time is.
  if (warned_) {
    active_ = false;
    return faEnd;
  }
  // A limit of 5 minutes set at 0 warns on the first tick from 240000 on.
  if (nowMs >= finishMs_ - 60000) {
    warned_ = true;
    return faWarn;
  }
  return faNone;
}

} // namespace gamewindow
