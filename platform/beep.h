#pragma once

#include <functional>

// The system beeps of the message boxes and the game's status: a kind per Windows
// message-beep sound. Where they sound is the program's choice (a sink it installs);
// without a sink a beep is silent, and tests install a recording one.

namespace platform {

enum class TBeep { Default, Asterisk };

using TBeepSink = std::function<void(TBeep)>;

// Installs the sink for the whole process and returns the one it replaces.
TBeepSink SetBeepSink(TBeepSink sink);

void MessageBeep(TBeep kind);

} // namespace platform
