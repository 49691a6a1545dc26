// The window's idle handler as a timer of our own: every pass while the engine thinks,
// one tick while it ponders or the clocks run, stopped otherwise. Waits that process
// messages hold a WaitScope, during which the handler does not run (as idle handling
// never ran inside message processing).
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace gamewindow {

class IdleDriver : public QObject {
  Q_OBJECT

public:
  enum TPace { ipStopped, ipThinking, ipTicking };
  static constexpr int kTickMs = 55;

  explicit IdleDriver(std::function<void()> handler, QObject* parent = nullptr);
  void SetPace(TPace pace);
  TPace Pace() const { return pace_; }
  // True while the handler runs or a wait processes messages.
  bool Blocked() const { return running_ || waits_ > 0; }
  int Interval() const { return timer_.interval(); }
  bool Active() const { return timer_.isActive(); }
  // Runs the handler once unless blocked; true when it ran.
  bool RunOnce();

  class WaitScope {
  public:
    explicit WaitScope(IdleDriver* driver) : driver_(driver) {
      if (driver_) ++driver_->waits_;
    }
    ~WaitScope() {
      if (driver_) --driver_->waits_;
    }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

  private:
    IdleDriver* driver_;
  };

private:
  std::function<void()> handler_;
  QTimer timer_;
  TPace pace_ = ipStopped;
  bool running_ = false;
  int waits_ = 0;
};

} // namespace gamewindow
