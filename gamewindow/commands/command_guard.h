// The re-entrancy guard and the automatic freeze of the command handlers.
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
