#pragma once
// The samples of one sound as its decoding makes them: the decoding thread
// adds them while the output already plays those it has, so a sound starts
// from its first decoded blocks. A sound read whole is one already finished.
// A streamed sound (a movie's) keeps only what the output has not taken yet,
// and carries the output's account of how much of it has played: the clock
// its pictures are shown by.
#include <QAudioFormat>
#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "platform/qt/media/WaveCache.h"

class QIODevice;

namespace gv {

class DecodingWave {
 public:
  // A sound still to be decoded into `format`; a streamed one forgets each
  // sample once written.
  explicit DecodingWave(const QAudioFormat& format, bool streamed = false) : format_(format), streamed_(streamed) {}
  // A sound read whole.
  explicit DecodingWave(const ReadyWave& ready);

  const QAudioFormat& Format() const { return format_; }
  bool Streamed() const { return streamed_; }

  // On the decoding thread: more samples, then the end, whole or not.
  void Add(const std::uint8_t* data, std::size_t size);
  void Finish(bool whole);

  // Writes the samples from byte `at` on to `to`, `most` bytes at the most,
  // as many as it takes; the bytes written.
  qint64 WriteTo(QIODevice& to, qint64 at, qint64 most);
  // Bytes added so far, from the sound's start.
  qint64 Size() const;
  // Bytes added that no output has taken yet (a streamed sound's).
  qint64 Waiting() const;
  bool Finished() const;
  // The whole sound once it is finished whole; nothing to play otherwise.
  ReadyWave Whole() const;

  // Tells the decoding, and the output, that the sound is no longer wanted.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

  // The output's account, from its thread: that its sink has opened (until
  // then the audio server has taken none of it); how long the sound has
  // played (the server's own count) when `written` bytes of it were
  // written; and that it has stopped playing it, at `clockMs` of the
  // program's clock.
  void ReportOpened();
  void ReportPlayed(qint64 playedUs, qint64 written);
  void ReportStopped(std::uint32_t clockMs);
  // From any thread: how long the sound has played by now, moved on by the
  // program's clock from the output's last account while it plays, never
  // past what was written.
  qint64 PlayedUs() const;
  bool Stopped() const;
  // When it stopped, on the program's clock.
  std::uint32_t StoppedAt() const;
  // All its samples have been heard, or the output has given it up.
  bool PlayedOut() const;

  // The output's account and what waits for it, taken at one moment: what
  // a movie's clock follows.
  struct Account {
    qint64 playedUs = 0;   // as PlayedUs
    qint64 writtenUs = 0;  // what the output has been given
    bool waiting = false;  // samples added that the output has not taken
    bool opened = false;   // the output's sink has opened
    bool finished = false;
    bool stopped = false;
    std::uint32_t stoppedAt = 0;
  };
  Account Now() const;

 private:
  qint64 UsOf(qint64 bytes) const;
  qint64 PlayedLocked() const;

  // Set at construction, read by every thread.
  const QAudioFormat format_;
  const bool streamed_;
  // Guards what follows, which the decoding thread (or a movie's player)
  // adds to, the output thread takes from, and others read.
  mutable std::mutex mutex_;
  QByteArray samples_;
  qint64 base_ = 0;  // where samples_ starts in the sound (a streamed one's first unwritten byte)
  bool finished_ = false;
  bool whole_ = false;

  // The output's account, under the same lock: written by the output
  // thread, read by any.
  bool opened_ = false;
  qint64 playedUs_ = 0;
  qint64 writtenUs_ = 0;
  std::uint32_t playedAtMs_ = 0;  // on the program's clock
  bool advancing_ = false;  // the last account moved on from the one before
  bool stopped_ = false;
  std::uint32_t stoppedAt_ = 0;
  mutable qint64 told_ = 0;  // what PlayedUs last said: it never goes back

  // Set by whoever lets go of the sound, read by the decoding and the output.
  std::atomic<bool> cancelled_{false};
};

}  // namespace gv
