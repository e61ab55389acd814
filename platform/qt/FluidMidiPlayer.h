#pragma once
// A MIDI file played through the fluidsynth synthesizer with the General
// MIDI sound font of the system's packages. Without a sound font or an
// audio device it stays silent and never finishes.
#include <string>

namespace gv {

class FluidMidiPlayer {
 public:
  explicit FluidMidiPlayer(const std::string& path);
  ~FluidMidiPlayer();
  FluidMidiPlayer(const FluidMidiPlayer&) = delete;
  FluidMidiPlayer& operator=(const FluidMidiPlayer&) = delete;

  // The file was read as a MIDI file.
  bool Loaded() const { return loaded_; }
  // Plays `count` times; 0 repeats until stopped.
  void Play(int count);
  void Stop();
  // The last repetition has ended.
  bool Finished() const;

 private:
  struct Parts;
  Parts* parts_ = nullptr;
  bool loaded_ = false;
};

}  // namespace gv
