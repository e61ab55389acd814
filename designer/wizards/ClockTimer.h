#pragma once
// An interval timer timed by the program's clock service rather than by the
// window system's own clock, so that an animation keeps its pace on a fake
// clock in tests. It looks at the clock several times per interval and
// fires once an interval has passed since the last tick; a tick that is
// still running never starts a second one, and a late look fires once, not
// once per interval missed.
#include <QObject>
#include <QTimer>
#include <cstdint>

namespace gv {

class ClockTimer : public QObject {
  Q_OBJECT

 public:
  ClockTimer(QObject* parent, std::uint32_t intervalMs);

  bool Enabled() const { return enabled_; }
  // Enabling starts the interval afresh from now.
  void SetEnabled(bool on);
  std::uint32_t Interval() const { return interval_; }

  // Fires Timer when the interval has passed; true when it fired.
  bool Poll();

 signals:
  void Timer();

 private:
  QTimer wake_;
  std::uint32_t interval_;
  std::uint32_t last_ = 0;
  bool enabled_ = false;
  bool ticking_ = false;
};

}  // namespace gv
