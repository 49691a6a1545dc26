/*
 * Turns a pace into a timer setting and lets a timeout reach the handler only through RunOnce,
 * which refuses while the handler is already running, a WaitScope is held or the handler is empty.
 */
#include "gamewindow/idle_driver.h"

namespace gamewindow {

IdleDriver::IdleDriver(std::function<void()> handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {
  connect(&timer_, &QTimer::timeout, this, [this] { RunOnce(); });
}

void IdleDriver::SetPace(TPace pace) {
  pace_ = pace;
  switch (pace) {
  case ipStopped:
    timer_.stop();
    break;
  case ipThinking:
    timer_.start(0);
    break;
  case ipTicking:
    timer_.start(kTickMs);
    break;
  }
}

bool IdleDriver::RunOnce() {
  if (Blocked() || !handler_) return false;
  running_ = true;
  handler_();
  running_ = false;
  return true;
}

} // namespace gamewindow
