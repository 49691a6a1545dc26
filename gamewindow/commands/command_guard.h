// The re-entrancy guard of the command handlers, the replays' hold on it, and the
// automatic freeze.
#pragma once

#include "gamewindow/chess_form.h"

namespace gamewindow {

// Raises BusyCount for the handler's duration; false (and nothing raised) while another
// command, a prompt or closing holds it.
class TCommandGuard {
public:
  explicit TCommandGuard(TChessForm& form) : form_(form), entered_(form.BusyCount <= 0) {
    if (entered_) ++form_.BusyCount;
  }
  ~TCommandGuard() {
    if (entered_) --form_.BusyCount;
  }
  TCommandGuard(const TCommandGuard&) = delete;
  TCommandGuard& operator=(const TCommandGuard&) = delete;
  explicit operator bool() const { return entered_; }

private:
  TChessForm& form_;
  bool entered_;
};

// Holds every command off for its duration, nesting, since it may run inside a command.
// Replays and the window's waits hold it: their pauses handle messages, and a command
// run in one would leave the rest of the replay to play into whatever game it made.
class TBusyScope {
public:
  explicit TBusyScope(TChessForm& form) : form_(form) { ++form_.BusyCount; }
  ~TBusyScope() { --form_.BusyCount; }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

private:
  TChessForm& form_;
};

// A running game's clock stops while a dialog is open.
class TAutoFreeze {
public:
  explicit TAutoFreeze(TChessForm& form) : form_(form) { form_.DoAutoFreeze(); }
  ~TAutoFreeze() { form_.UndoAutoFreeze(); }
  TAutoFreeze(const TAutoFreeze&) = delete;
  TAutoFreeze& operator=(const TAutoFreeze&) = delete;

private:
  TChessForm& form_;
};

} // namespace gamewindow
