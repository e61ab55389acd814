#pragma once
// A MIDI file played through the fluidsynth synthesizer with the General
// MIDI sound font of the system's packages. Without a sound font or an
// audio device it stays silent and never finishes. The synthesizer loads
// on a thread of its own from the moment the file is set.
#include <future>
#include <memory>
#include <string>

namespace gv {

class FluidMidiPlayer {
 public:
  explicit FluidMidiPlayer(const std::string& path);
  ~FluidMidiPlayer();
  FluidMidiPlayer(const FluidMidiPlayer&) = delete;
  FluidMidiPlayer& operator=(const FluidMidiPlayer&) = delete;

  struct Parts;

  // The file is a MIDI file.
  bool Loaded() const { return loaded_; }
  // Plays `count` times; 0 repeats until stopped.
  void Play(int count);
  void Stop();
  // The last repetition has ended.
  bool Finished() const;

 private:
  // The loaded synthesizer with the file queued, waiting for the load;
  // nothing when it could not be made.
  Parts* Synthesizer();

  std::future<std::unique_ptr<Parts>> loading_;
  std::unique_ptr<Parts> parts_;
  bool loaded_ = false;
};

}  // namespace gv
