#include "platform/qt/media/PlayClock.h"

#include "platform/Clock.h"
#include "platform/qt/media/DecodingWave.h"

namespace gv {
namespace {

// Milliseconds of the program's clock since `from`, across its wrap.
qint64 UsSince(std::uint32_t from) { return qint64{static_cast<std::uint32_t>(GetClock().Now() - from)} * 1000; }

}  // namespace

void PlayClock::Start(std::shared_ptr<const DecodingWave> sound) {
  const std::lock_guard<std::mutex> lock(mutex_);
  started_ = true;
  sound_ = std::move(sound);
  startMs_ = GetClock().Now();
}

qint64 PlayClock::NowUs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!started_) return 0;
  if (!sound_) return UsSince(startMs_);
  if (!sound_->Stopped()) return sound_->PlayedUs();
  return sound_->PlayedUs() + UsSince(sound_->StoppedAt());
}

bool PlayClock::BySound() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return sound_ && !sound_->Stopped();
}

}  // namespace gv
