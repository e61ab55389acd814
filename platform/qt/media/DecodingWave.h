#pragma once
// The samples of one sound as its decoding makes them: the decoding thread
// adds them while the output already plays those it has, so a sound starts
// from its first decoded blocks. A sound read whole is one already finished.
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
  // A sound still to be decoded into `format`.
  explicit DecodingWave(const QAudioFormat& format) : format_(format) {}
  // A sound read whole.
  explicit DecodingWave(const ReadyWave& ready);

  const QAudioFormat& Format() const { return format_; }

  // On the decoding thread: more samples, then the end, whole or not.
  void Add(const std::uint8_t* data, std::size_t size);
  void Finish(bool whole);

  // Writes the samples from byte `at` on to `to`, `most` bytes at the most,
  // as many as it takes; the bytes written.
  qint64 WriteTo(QIODevice& to, qint64 at, qint64 most) const;
  qint64 Size() const;
  bool Finished() const;
  // The whole sound once it is finished whole; nothing to play otherwise.
  ReadyWave Whole() const;

  // Tells the decoding that the sound is no longer wanted.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

 private:
  const QAudioFormat format_;
  mutable std::mutex mutex_;
  QByteArray samples_;
  bool finished_ = false;
  bool whole_ = false;
  std::atomic<bool> cancelled_{false};
};

}  // namespace gv
