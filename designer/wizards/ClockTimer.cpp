#include "designer/wizards/ClockTimer.h"

#include <QPointer>
#include <algorithm>

#include "platform/Clock.h"

namespace gv {

ClockTimer::ClockTimer(QObject* parent, std::uint32_t intervalMs) : QObject(parent), interval_(intervalMs) {
  // Looking four times per interval keeps the pace within a quarter of it.
  wake_.setInterval(static_cast<int>(std::max<std::uint32_t>(intervalMs / 4, 10)));
  connect(&wake_, &QTimer::timeout, this, [this] { Poll(); });
}

void ClockTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    last_ = GetClock().Now();
    wake_.start();
  } else {
    wake_.stop();
  }
}

bool ClockTimer::Poll() {
  if (!enabled_ || ticking_) return false;
  std::uint32_t now = GetClock().Now();
  // Unsigned difference: right across the counter's wrap.
  if (now - last_ < interval_) return false;
  last_ = now;
  ticking_ = true;
  QPointer<ClockTimer> self(this);
  emit Timer();
  if (self) ticking_ = false;
  return true;
}

}  // namespace gv
