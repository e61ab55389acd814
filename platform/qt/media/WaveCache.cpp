/*
 * Finds and stores decoded sounds in a list ordered by last use, with a map from each key to its
 * list node. Find moves a hit to the front. Keep first drops any old entry under the key, then
 * evicts from the back until the new wave fits.
 */
#include "platform/qt/media/WaveCache.h"

namespace gv {

const ReadyWave* WaveCache::Find(const std::string& key) {
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  // The splice moves the node without invalidating the iterators held in index_.
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->wave;
}

void WaveCache::Keep(const std::string& key, const ReadyWave& wave) {
  if (const auto old = index_.find(key); old != index_.end()) {
    bytes_ -= static_cast<std::size_t>(old->second->wave.samples.size());
    entries_.erase(old->second);
    index_.erase(old);
  }
  const auto size = static_cast<std::size_t>(wave.samples.size());
  if (size > maxBytes_) return;
  while (bytes_ + size > maxBytes_ && !entries_.empty()) {
    bytes_ -= static_cast<std::size_t>(entries_.back().wave.samples.size());
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front({key, wave});
  index_[key] = entries_.begin();
  bytes_ += size;
}

}  // namespace gv
