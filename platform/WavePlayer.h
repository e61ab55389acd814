#pragma once
// Wave sound playback, with the flags the sound calls have always taken.
// Wave data is recognised by content, whatever the file's extension.
#include <string>

namespace gv {

namespace snd {
constexpr int Sync = 0, Async = 1, NoDefault = 2, Loop = 8;
}  // namespace snd

class WavePlayer {
 public:
  virtual ~WavePlayer() = default;
  // Plays the wave file; an empty path stops what is playing. A missing or
  // unplayable file plays nothing and raises nothing.
  virtual void Play(const std::string& path, int flags) = 0;
};

// The installed player; silent until a program installs the audio one.
WavePlayer& Waves();
// Installs `player` (not owned); nullptr restores the silent one.
void SetWaves(WavePlayer* player);

}  // namespace gv
