#include "platform/qt/media/SoundPlacer.h"

#include <algorithm>

namespace gv {
namespace {

// Times a file stamps on its sound may stray this far from the samples'
// count (rounded stamps, a resampler's delay) before they are followed.
constexpr std::int64_t kSlackUs = 20'000;

}  // namespace

std::int64_t SoundPlacer::EndLocked() const {
  const Anchor& last = anchors_.back();
  return last.timeUs + UsOf(written_ - last.frame);
}

std::int64_t SoundPlacer::EndUs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return EndLocked();
}

std::int64_t SoundPlacer::Frames() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return written_;
}

SoundPlacer::Placing SoundPlacer::Place(std::int64_t startUs, std::int64_t frames, std::int64_t playUs, bool dry) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // The output played all it had and the play went on: what comes now
  // plays from the play's time.
  if (dry && playUs > EndLocked() + kSlackUs) {
    if (anchors_.back().frame == written_)
      anchors_.back().timeUs = playUs;
    else
      anchors_.push_back({written_, playUs});
  }
  Placing placing;
  const std::int64_t apart = startUs - EndLocked();
  if (apart > kSlackUs)
    placing.silenceFrames = FramesOf(apart);
  else if (apart < -kSlackUs)
    placing.cutFrames = std::min(frames, FramesOf(-apart));
  written_ += placing.silenceFrames + frames - placing.cutFrames;
  return placing;
}

std::int64_t SoundPlacer::TimeAt(std::int64_t streamUs) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  const std::int64_t frame = FramesOf(streamUs);
  // The last anchor at or before the point.
  auto after = std::upper_bound(anchors_.begin(), anchors_.end(), frame,
                                [](std::int64_t f, const Anchor& a) { return f < a.frame; });
  const Anchor& from = *std::prev(after);
  return from.timeUs + UsOf(frame - from.frame);
}

}  // namespace gv
