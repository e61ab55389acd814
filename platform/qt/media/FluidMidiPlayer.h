#pragma once
// A MIDI file played through the fluidsynth synthesizer with the General
// MIDI sound font of the system's packages. Without a sound font or an
// audio device it stays silent and never finishes. The synthesizer loads
// on a thread of its own from the moment the file is set; a play asked for
// before the load is over starts at the first Update after it. The audio
// device is opened and closed beside the thread that plays, never holding
// it, however long the audio server takes to answer; the tune is heard
// from its start once the device has opened.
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

  // The synthesizer's library is there to play with.
  static bool Available();

  // The file holds standard MIDI data (a RIFF wrapper's included).
  bool Loaded() const { return loaded_; }
  // Plays `count` times; 0 repeats until stopped. Never waits for the load.
  void Play(int count);
  void Stop();
  // Starts a play that waited for the load, once the load is over.
  void Update();
  // The tune is playing (with or without an audio device to hear it).
  bool Playing() const;
  // The last repetition has ended.
  bool Finished() const;
  // The load is over and the synthesizer would not take the tune.
  bool Refused();
  // Plays the next `frames` sample frames of a started tune into memory,
  // with no audio device; the loudest sample, 0 for silence.
  int RenderWithoutDevice(int frames);

 private:
  // The loaded synthesizer with the file queued; nothing while it loads or
  // when it could not be made.
  Parts* Synthesizer();
  void Start(Parts& parts, int count);

  std::future<std::unique_ptr<Parts>> loading_;
  std::shared_ptr<Parts> parts_;  // shared with the opening of the audio device
  bool loaded_ = false;
  // A play asked for while the synthesizer loads, and its count.
  bool playPending_ = false;
  int pendingCount_ = 0;
};

}  // namespace gv
