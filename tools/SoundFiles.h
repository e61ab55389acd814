#pragma once
// Sounds and music made in code: short sine-tone and noise waves, and small
// standard MIDI files. Nothing is drawn from a random source, so the bytes
// are the same on every run.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gv::tools {

// RIFF waves, 22,050 Hz, 16-bit mono.
std::vector<std::uint8_t> AcceptSound();
std::vector<std::uint8_t> RefuseSound();

// A piece of music: a melody over one chord and one bass note a bar
// (a bar is 16 sixteenths), played twice.
struct Tune {
  std::string name;
  int beatsPerMinute = 90;
  int programs[3] = {73, 48, 32};                  // melody, chords, bass (General MIDI)
  std::vector<std::pair<int, int>> melody;         // key and length in sixteenths
  std::vector<std::vector<int>> chords;            // keys of each bar's chord
  std::vector<int> bass;                           // each bar's bass key
};
// A format-0 standard MIDI file of the tune.
std::vector<std::uint8_t> MidiFile(const Tune& tune);
// The title music: A minor, about half a minute.
std::vector<std::uint8_t> TitleMusic();

// The sample scenario's music.
enum class SampleTune { March, Battle, Village, Story, Ending };
std::vector<std::uint8_t> SampleMusic(SampleTune tune);

// The sample scenario's sounds: victory and defeat, and two voices.
enum class SampleSound { Victory, Defeat, Bell, Horn };
std::vector<std::uint8_t> SampleSoundWave(SampleSound sound);

// The sounds of the sample effects.
enum class EffectSound { Swish, Thud, Stab, Smack, Twang, Roar, Chime };
std::vector<std::uint8_t> EffectSoundWave(EffectSound sound);

}  // namespace gv::tools
