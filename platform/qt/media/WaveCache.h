#pragma once
// The sounds of a scenario, decoded and made ready for the output once and
// kept within a memory bound: the sounds used longest ago go first, and a
// sound larger than the bound is not kept at all.
#include <QAudioFormat>
#include <QByteArray>
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace gv {

// Samples as the output takes them.
struct ReadyWave {
  QByteArray samples;
  QAudioFormat format;
};

class WaveCache {
 public:
  explicit WaveCache(std::size_t maxBytes = kDefaultBytes) : maxBytes_(maxBytes) {}

  // The sound kept under `key`, now the last used; nullptr when none is.
  const ReadyWave* Find(const std::string& key);
  // Keeps `wave` under `key`, dropping the sounds used longest ago until
  // all fit the bound.
  void Keep(const std::string& key, const ReadyWave& wave);
  std::size_t Bytes() const { return bytes_; }
  std::size_t Count() const { return index_.size(); }

  // Some minutes of sound at CD quality.
  static constexpr std::size_t kDefaultBytes = 64u << 20;

 private:
  struct Entry {
    std::string key;
    ReadyWave wave;
  };
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // the last used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace gv
