/*
 * Holds one sound's samples under a mutex: a decoding thread appends them, an output thread writes
 * them to its device, and other threads read progress. Offsets count bytes from the sound's start.
 * base_ marks where the kept bytes begin once a streamed sound has dropped what it wrote. The
 * output thread's reports of time played, bytes written and stop feed PlayedUs. Between reports it
 * moves played time on by the program's clock, at most by kLongestCarryUs and never past what was
 * written, and never lets it go back.
 */
#include "platform/qt/media/DecodingWave.h"

#include <QIODevice>
#include <algorithm>

#include "platform/Clock.h"

namespace gv {
namespace {

// An account older than this is not carried further: the output tells more
// often while it plays.
constexpr qint64 kLongestCarryUs = 100'000;

}  // namespace

// Made finished and whole, and not streamed, so Whole gives these samples straight back.
DecodingWave::DecodingWave(const ReadyWave& ready)
    : format_(ready.format), streamed_(false), samples_(ready.samples), finished_(true), whole_(true) {}

void DecodingWave::Add(const std::uint8_t* data, std::size_t size) {
  const std::lock_guard<std::mutex> lock(mutex_);
  samples_.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void DecodingWave::Finish(bool whole) {
  const std::lock_guard<std::mutex> lock(mutex_);
  finished_ = true;
  whole_ = whole;
}

qint64 DecodingWave::WriteTo(QIODevice& to, qint64 at, qint64 most) {
  // Held while writing: the samples may move when more are added.
  const std::lock_guard<std::mutex> lock(mutex_);
  const qint64 from = at - base_;
  const qint64 n = std::min<qint64>(most, samples_.size() - from);
  // from is negative when asked for bytes a streamed sound has already dropped: nothing is written
  // then.
  if (n <= 0 || from < 0) return 0;
  // A failed write (negative) counts as nothing written.
  const qint64 written = std::max<qint64>(0, to.write(samples_.constData() + from, n));
  if (streamed_) {
    // E.g. base 1000, at 1200, 300 written: 500 bytes are removed and base becomes 1500, the first
    // byte not yet written.
    samples_.remove(0, static_cast<qsizetype>(from + written));
    base_ = at + written;
  }
  return written;
}

qint64 DecodingWave::Size() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return base_ + samples_.size();
}

qint64 DecodingWave::Waiting() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return samples_.size();
}

bool DecodingWave::Finished() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

ReadyWave DecodingWave::Whole() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  ReadyWave whole;
  whole.format = format_;
  // A streamed sound has lost its start and an unfinished or broken one is incomplete: both give
  // the format with no samples.
  if (finished_ && whole_ && !streamed_) whole.samples = samples_;
  return whole;
}

qint64 DecodingWave::UsOf(qint64 bytes) const {
  const int frame = format_.bytesPerFrame();
  const int rate = format_.sampleRate();
  // Whole frames only, e.g. 16-bit stereo at 44100: 176400 bytes / 4 = 44100 frames, which is
  // 1,000,000 µs.
  return frame > 0 && rate > 0 ? bytes / frame * 1'000'000 / rate : 0;
}

void DecodingWave::ReportOpened() {
  const std::lock_guard<std::mutex> lock(mutex_);
  opened_ = true;
}

void DecodingWave::ReportPlayed(qint64 playedUs, qint64 written) {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Reports after the stop are ignored, so the stopped state and its time stay as they were.
  if (stopped_) return;
  advancing_ = playedUs > playedUs_;
  playedUs_ = std::max(playedUs_, playedUs);
  writtenUs_ = UsOf(written);
  playedAtMs_ = GetClock().Now();
}

void DecodingWave::ReportStopped(std::uint32_t clockMs) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (stopped_) return;
  stopped_ = true;
  stoppedAt_ = clockMs;
  advancing_ = false;
}

qint64 DecodingWave::PlayedUs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return PlayedLocked();
}

qint64 DecodingWave::PlayedLocked() const {
  qint64 played = playedUs_;
  // Between two accounts the sound plays on as long as it did before,
  // within what the output was given.
  if (advancing_) {
    // The difference is taken in 32 bits, as playedAtMs_ is stored, so a wrapped millisecond clock
    // still gives the time since.
    const qint64 since = qint64{static_cast<std::uint32_t>(GetClock().Now() - playedAtMs_)} * 1000;
    // E.g. 2,000,000 µs played, 250 ms since and 2,150,000 µs written: the carry is capped at
    // 100,000, giving 2,100,000, within what was written.
    played = std::max(played, std::min({playedUs_ + std::min(since, kLongestCarryUs), writtenUs_}));
  }
  // told_ keeps the largest value ever returned, so a capped or stopped carry never makes the time
  // go back.
  told_ = std::max(told_, played);
  return told_;
}

DecodingWave::Account DecodingWave::Now() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  Account account;
  account.playedUs = PlayedLocked();
  account.writtenUs = writtenUs_;
  account.waiting = !samples_.isEmpty();
  account.opened = opened_;
  account.finished = finished_;
  account.stopped = stopped_;
  account.stoppedAt = stoppedAt_;
  return account;
}

bool DecodingWave::Stopped() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return stopped_;
}

std::uint32_t DecodingWave::StoppedAt() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return stoppedAt_;
}

bool DecodingWave::PlayedOut() const {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A stopped sound counts as played out even with samples left.
    if (stopped_) return true;
    if (!finished_) return false;
  }
  // The lock is let go first: PlayedUs and Size take the same non-recursive mutex again.
  return PlayedUs() >= UsOf(Size());
}

}  // namespace gv
