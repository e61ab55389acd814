#pragma once
// What a movie's sound still has to hand its output, in order: silences
// (a lead, or a gap in the sound's times) and samples. A silence is kept as
// its length and written as the output takes it, so that a long one costs
// no memory.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace gv {

class DecodingWave;

class SoundFeed {
 public:
  explicit SoundFeed(std::shared_ptr<DecodingWave> sound) : sound_(std::move(sound)) {}

  // `silence` bytes, then `samples` from byte `cut` on.
  void Add(std::int64_t silence, const std::vector<std::uint8_t>& samples, std::int64_t cut);
  // Hands the output what it takes until `most` bytes wait in it.
  void Feed(std::int64_t most);
  // Bytes not yet handed on.
  std::int64_t Bytes() const { return bytes_; }
  bool Empty() const { return bytes_ == 0; }

 private:
  struct Run {
    std::int64_t silence = 0;
    std::vector<std::uint8_t> samples;
  };
  std::shared_ptr<DecodingWave> sound_;
  std::deque<Run> runs_;
  std::int64_t bytes_ = 0;
};

}  // namespace gv
