// Small rules of the program shell: the caption, the close question, the screen-saver
// message filter and the run-time limit.
#pragma once

#include <cstdint>
#include <string>

#include "gamewindow/core/command_switches.h"
#include "gamewindow/core/game_modes.h"

namespace gamewindow {

inline constexpr const char* kApplicationTitle = "Vardel Prame 16";
inline constexpr const char* kHelpFileName = "VRD.HLP";
inline constexpr int kMsgVariationCaption = 2022;
const char* VersionText();

struct TCaptionInput {
  TRunMode RunMode = rmNormal;
  std::string VariationText; // message 2022
  std::string GameName;
  bool ShowStatus = true;
  std::string StatusMessage;
  bool Modified = false;
};
std::string BuildFormCaption(const TCaptionInput& in);

// Whether closing must ask before a modified game is lost.
bool CloseNeedsQuestion(TGameState state, TRunMode mode, bool gameOver, int firstPly, int lastPly, bool modified);

// A screen position as a mouse message packs it: y in the high word, x in the low one.
std::int32_t PackMousePosition(int x, int y);

// The screen-saver run ends on a key, a mouse button, or a mouse move away from where the
// pointer was first seen.
class ScreenSaverFilter {
public:
  enum TEvent { evKeyDown, evMouseButton, evMouseMove, evScreenSave, evOther };
  enum TVerdict { vPass, vHandled, vClose };
  TVerdict OnEvent(TEvent event, std::int32_t packedPosition = 0);
  void Reset() { seen_ = false; }
  // Starts from where the pointer stands when the saver shows. The system sends no move
  // of its own then, so the first move seen is the user's and must count.
  void Start(std::int32_t packedPosition) {
    seen_ = true;
    first_ = packedPosition;
  }

private:
  bool seen_ = false;
  std::int32_t first_ = 0;
};

// The run-time limit, in milliseconds of the program's clock.
class FinishLimit {
public:
  enum TAction { faNone, faWarn, faEnd };
  // Minutes above 0 start the limit from nowMs; others leave it as it was (but clear the
  // warning).
  bool Set(std::int32_t minutes, std::int64_t nowMs);
  // One tick of the minute timer.
  TAction Tick(std::int64_t nowMs);
  bool Active() const { return active_; }
  bool Warned() const { return warned_; }
  std::int64_t FinishMs() const { return finishMs_; }
  void Stop() { active_ = false; }

private:
  bool active_ = false;
  bool warned_ = false;
  std::int64_t finishMs_ = 0;
};
inline constexpr int kFinishTimerMs = 60000;
inline constexpr int kMsgFinishWarning = 1021;
inline constexpr int kMsgFinishEnd = 1022;
inline constexpr int kMsgCloseModified = 1020;

} // namespace gamewindow
