#include "platform/qt/media/DecodingWave.h"

#include <QIODevice>
#include <algorithm>

namespace gv {

DecodingWave::DecodingWave(const ReadyWave& ready)
    : format_(ready.format), samples_(ready.samples), finished_(true), whole_(true) {}

void DecodingWave::Add(const std::uint8_t* data, std::size_t size) {
  const std::lock_guard<std::mutex> lock(mutex_);
  samples_.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void DecodingWave::Finish(bool whole) {
  const std::lock_guard<std::mutex> lock(mutex_);
  finished_ = true;
  whole_ = whole;
}

qint64 DecodingWave::WriteTo(QIODevice& to, qint64 at, qint64 most) const {
  // Held while writing: the samples may move when more are added.
  const std::lock_guard<std::mutex> lock(mutex_);
  const qint64 n = std::min<qint64>(most, samples_.size() - at);
  if (n <= 0) return 0;
  return std::max<qint64>(0, to.write(samples_.constData() + at, n));
}

qint64 DecodingWave::Size() const {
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
  if (finished_ && whole_) whole.samples = samples_;
  return whole;
}

}  // namespace gv
