/*
 * Queues sound for a DecodingWave output as runs of silence followed by samples, and writes them
 * out as the output takes them. Add stores each run with its silence as a byte count only. Feed
 * drains the runs front to back until `most` bytes wait in the output. bytes_ counts what is still
 * queued.
 */
#include "platform/qt/media/SoundFeed.h"

#include <algorithm>

#include "platform/qt/media/DecodingWave.h"

namespace gv {
namespace {

// Silence is written in pieces of this much at the most.
constexpr std::int64_t kSilencePiece = 64 * 1024;

}  // namespace

void SoundFeed::Add(std::int64_t silence, const std::vector<std::uint8_t>& samples, std::int64_t cut) {
  Run run;
  run.silence = std::max<std::int64_t>(silence, 0);
  // A cut at or past the end keeps no samples, and a negative cut keeps them all.
  if (cut < static_cast<std::int64_t>(samples.size()))
    run.samples.assign(samples.begin() + std::max<std::int64_t>(cut, 0), samples.end());
  const std::int64_t bytes = run.silence + static_cast<std::int64_t>(run.samples.size());
  if (bytes == 0) return;
  bytes_ += bytes;
  runs_.push_back(std::move(run));
}

void SoundFeed::Feed(std::int64_t most) {
  if (!sound_) return;
  const int frame = std::max(sound_->Format().bytesPerFrame(), 1);
  // Unsigned 8-bit samples are silent at their midpoint, not at zero.
  const std::uint8_t zero = sound_->Format().sampleFormat() == QAudioFormat::UInt8 ? 0x80 : 0;
  while (!runs_.empty() && sound_->Waiting() < most) {
    Run& run = runs_.front();
    if (run.silence > 0) {
      // Pieces are whole frames, at least one. With 6-byte frames, 65536 / 6 * 6 = 65532 bytes, so
      // the samples after the silence start on a frame boundary.
      const std::int64_t n = std::min(run.silence, std::max<std::int64_t>(kSilencePiece / frame * frame, frame));
      const std::vector<std::uint8_t> silence(static_cast<std::size_t>(n), zero);
      sound_->Add(silence.data(), silence.size());
      run.silence -= n;
      bytes_ -= n;
      continue;
    }
    sound_->Add(run.samples.data(), run.samples.size());
    bytes_ -= static_cast<std::int64_t>(run.samples.size());
    runs_.pop_front();
  }
}

}  // namespace gv
