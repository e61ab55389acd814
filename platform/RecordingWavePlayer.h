#pragma once
// A silent wave player for tests that remembers what it was asked to play.
#include <string>
#include <vector>

#include "platform/WavePlayer.h"

namespace gv {

class RecordingWavePlayer : public WavePlayer {
 public:
  struct Call {
    std::string path;
    int flags;
  };
  RecordingWavePlayer() { SetWaves(this); }
  ~RecordingWavePlayer() override { SetWaves(nullptr); }
  void Play(const std::string& path, int flags) override { calls_.push_back({path, flags}); }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
};

}  // namespace gv
