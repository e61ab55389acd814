/*
 * Produces sound data in memory: short effects as 16-bit mono PCM at 22050 Hz through WaveData,
 * and tunes as single-track MIDI files. Waves renders a list of Tone segments back to back,
 * restarting the phase for each one and mixing in noise from one Grain per call. MidiFile expands
 * a Tune's melody, per-bar chords and bass into notes played twice through. It turns those notes
 * into sorted note-on and note-off events, and writes them after name, tempo, time-signature and
 * program-change events. The public functions only choose tone lists or tune data and pass them to
 * these two.
 */
#include "tools/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/WaveData.h"

namespace gv::tools {
namespace {

constexpr std::uint32_t kRate = 22050;

// One sound: a tone (or noise) sliding from `hertz` to `toHertz`, with a short
// attack and a decay, and a soft second harmonic so that it does not sound
// like a test signal.
struct Tone {
  double hertz;
  int milliseconds;
  double toHertz = 0;  // 0: no slide
  double noise = 0;    // share of noise, 0 to 1
  // Decay is the exponential rate over the tone's whole length; at 3.0 the tone ends at e^-3,
  // about 5% of its start.
  double decay = 3.0;
};

// A fixed generator for the noise share: the same samples on every run.
class Grain {
 public:
  double Next() {
    // This is a linear congruential step with a fixed seed. The result takes bits 8 to 23 and
    // scales them to the range [-1, 1): 0 gives -1.0 and 0xFFFF gives about 0.99997.
    state_ = state_ * 1103515245u + 12345u;
    return ((state_ >> 8) & 0xFFFF) / 32768.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 2463534242u;
};

std::vector<std::uint8_t> Waves(const std::vector<Tone>& tones, double volume) {
  WaveData w;
  w.formatTag = 1;
  w.channels = 1;
  w.sampleRate = kRate;
  w.bitsPerSample = 16;
  Grain grain;
  for (const Tone& t : tones) {
    // The sample count is truncated; for example, 50 ms gives 22050*50/1000 = 1102.
    int n = static_cast<int>(kRate * t.milliseconds / 1000);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
      double along = static_cast<double>(i) / n;
      double hz = t.toHertz > 0 ? t.hertz + (t.toHertz - t.hertz) * along : t.hertz;
      // Accumulating the phase per sample, rather than computing it from hz times time, keeps a
      // sliding pitch free of jumps.
      phase += 2 * M_PI * hz / kRate;
      // The attack ramps linearly over 4 ms, about 88 samples.
      double attack = std::min(1.0, i / (kRate * 0.004));
      double decay = std::exp(-t.decay * along);
      // The harmonic can push the sum above 1, which is why the mix is clamped before scaling.
      double tone = std::sin(phase) + 0.3 * std::sin(2 * phase);
      double s = (1 - t.noise) * tone + t.noise * grain.Next();
      auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * attack * decay * volume, -1.0, 1.0) * 32767));
      // Samples are stored little-endian, low byte first.
      w.samples.push_back(static_cast<std::uint8_t>(v & 0xFF));
      w.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  }
  return w.Serialize();
}

void PutBE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// This writes a variable-length quantity: 7 bits per byte, most significant group first, with the
// high bit set on every byte but the last. For example, 200 becomes 0x81 0x48.
void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
  while (n) b.push_back(buf[--n]);
}

struct Note {
  int beat16;  // start, in sixteenth notes
  // Length is also in sixteenth notes.
  int length16;
  int key;
  int velocity;
  // Channel 0 carries the melody, 1 the chords and 2 the bass, matching the three program changes.
  int channel;
};

}  // namespace

std::vector<std::uint8_t> AcceptSound() { return Waves({{880, 50}, {1320, 90}}, 0.45); }

std::vector<std::uint8_t> RefuseSound() { return Waves({{233, 110}, {175, 170}}, 0.5); }

std::vector<std::uint8_t> MidiFile(const Tune& tune) {
  // At 480 ticks per quarter, a sixteenth note is 120 ticks.
  constexpr int kTicksPerQuarter = 480;
  const int bars = static_cast<int>(tune.chords.size());
  std::vector<Note> notes;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass starts bars*16 sixteenths in, one bar per chord entry, whatever the melody's
    // own length. The title melody sums to 128 sixteenths over 8 bars, so it fits exactly.
    int at = pass * bars * 16;
    for (auto [key, len] : tune.melody) {
      if (key > 0) notes.push_back({at, len, key, 96, 0});  // key 0 is a rest
      at += len;
    }
    for (int bar = 0; bar < bars; ++bar) {
      int start = pass * bars * 16 + bar * 16;
      for (int k : tune.chords[bar]) notes.push_back({start, 16, k, 60, 1});
      // The bass list is reused cyclically when it is shorter than the chord list.
      int bass = tune.bass[static_cast<std::size_t>(bar) % tune.bass.size()];
      // Each bar plays the bass root for half a bar, then the same note an octave higher.
      notes.push_back({start, 8, bass, 80, 2});
      notes.push_back({start + 8, 8, bass + 12, 70, 2});
    }
  }
  // Events: (tick, off-before-on, status, key, velocity).
  std::vector<std::tuple<int, int, int, int, int>> events;
  for (const Note& n : notes) {
    // A note's off event falls 10 ticks before its written end, so a repeated key is released
    // before it sounds again. For example, beat16 4 with length 4 gives on at 480 and off at 950.
    int on = n.beat16 * kTicksPerQuarter / 4, off = (n.beat16 + n.length16) * kTicksPerQuarter / 4 - 10;
    // The second tuple field is 1 for on and 0 for off. Sorting the tuples then puts every off
    // ahead of an on at the same tick.
    events.emplace_back(on, 1, 0x90 | n.channel, n.key, n.velocity);
    events.emplace_back(off, 0, 0x80 | n.channel, n.key, 0);
  }
  std::sort(events.begin(), events.end());

  std::vector<std::uint8_t> track;
  auto meta = [&track](std::uint8_t type, const std::vector<std::uint8_t>& data) {
    track.push_back(0);
    track.push_back(0xFF);
    track.push_back(type);
    PutVarLen(track, static_cast<std::uint32_t>(data.size()));
    track.insert(track.end(), data.begin(), data.end());
  };
  meta(0x03, std::vector<std::uint8_t>(tune.name.begin(), tune.name.end()));
  // Tempo is stored in microseconds per quarter note, in three bytes; 90 bpm gives 666666.
  std::uint32_t microseconds = 60000000u / static_cast<std::uint32_t>(tune.beatsPerMinute);
  meta(0x51, {static_cast<std::uint8_t>(microseconds >> 16), static_cast<std::uint8_t>(microseconds >> 8),
              static_cast<std::uint8_t>(microseconds)});
  // This is the time signature: 4 over 2^2 (4/4), 24 MIDI clocks per click and 8 thirty-second
  // notes per quarter.
  meta(0x58, {4, 2, 24, 8});
  for (int ch = 0; ch < 3; ++ch) {
    track.insert(track.end(), {0, static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(tune.programs[ch])});
  }
  int last = 0;
  for (auto [tick, order, status, key, velocity] : events) {
    (void)order;
    // Each event is written with its delta time since the previous event, which works because the
    // events are sorted.
    PutVarLen(track, static_cast<std::uint32_t>(tick - last));
    last = tick;
    track.insert(track.end(), {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(key),
                               static_cast<std::uint8_t>(velocity)});
  }
  // This is the end-of-track meta event, written with a delta time of zero.
  track.insert(track.end(), {0, 0xFF, 0x2F, 0});

  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
  PutBE(file, 6, 4);
  // Format 0 with one track follows, then the ticks-per-quarter division.
  PutBE(file, 0, 2);
  PutBE(file, 1, 2);
  PutBE(file, kTicksPerQuarter, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  // The track's byte length must precede its data, so the whole track is built before the file.
  PutBE(file, static_cast<std::uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

std::vector<std::uint8_t> TitleMusic() {
  Tune t;
  t.name = "Title";
  t.beatsPerMinute = 90;
  // Melody in A minor, quarter notes as 4; flute, strings, acoustic bass.
  t.melody = {{69, 8}, {72, 4}, {76, 4}, {74, 8}, {72, 4}, {71, 4}, {72, 8}, {69, 4}, {64, 4}, {69, 16},
              {77, 8}, {76, 4}, {74, 4}, {76, 8}, {72, 4}, {69, 4}, {71, 8}, {68, 4}, {71, 4}, {69, 16}};
  t.chords = {{57, 60, 64}, {50, 53, 57}, {57, 60, 64}, {57, 60, 64},
              {53, 57, 60}, {48, 52, 55}, {52, 56, 59}, {57, 60, 64}};
  t.bass = {45, 38, 45, 45, 41, 36, 40, 45};
  return MidiFile(t);
}

std::vector<std::uint8_t> SampleMusic(SampleTune which) {
  Tune t;
  switch (which) {
    case SampleTune::March:  // C major, brass over strings
      t = {"March", 112, {56, 48, 33},
           {{60, 2}, {60, 2}, {67, 4}, {67, 4}, {69, 2}, {67, 2}, {65, 4}, {64, 4}, {62, 4}, {60, 8},
            {64, 2}, {65, 2}, {67, 4}, {72, 4}, {71, 2}, {69, 2}, {67, 8}, {65, 4}, {64, 4}, {62, 8}, {60, 8}},
           {{48, 52, 55}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}, {48, 52, 55}, {55, 59, 62}},
           {36, 41, 36, 43, 36, 43}};
      break;
    case SampleTune::Battle:  // D minor, fast, strings and distorted lead
      // The last melody entry has key 0, so it becomes an eighth-note rest, not a note.
      t = {"Battle", 140, {30, 48, 33},
           {{62, 2}, {65, 2}, {69, 4}, {70, 2}, {69, 2}, {65, 4}, {67, 2}, {65, 2}, {64, 2}, {62, 2}, {61, 8},
            {62, 2}, {65, 2}, {69, 4}, {72, 4}, {70, 2}, {69, 2}, {67, 4}, {65, 2}, {64, 2}, {62, 8}, {0, 8}},
           {{50, 53, 57}, {46, 50, 53}, {45, 49, 52}, {50, 53, 57}, {46, 50, 53}, {45, 49, 52}},
           {38, 34, 33, 38, 34, 33}};
      break;
    case SampleTune::Village:  // G major, lilting, recorder and guitar
      t = {"Village", 96, {74, 24, 32},
           {{67, 4}, {71, 4}, {74, 8}, {72, 4}, {71, 4}, {69, 8}, {71, 4}, {72, 4}, {74, 4}, {76, 4}, {74, 16},
            {72, 4}, {71, 4}, {69, 8}, {67, 16}},
           {{55, 59, 62}, {48, 52, 55}, {55, 59, 62}, {50, 54, 57}, {48, 52, 55}, {55, 59, 62}},
           {43, 36, 43, 38, 36, 43}};
      break;
    case SampleTune::Story:  // E minor, slow, harp and pads
      t = {"Story", 72, {46, 89, 32},
           {{64, 8}, {67, 8}, {71, 8}, {69, 8}, {67, 8}, {66, 8}, {64, 16}, {67, 8}, {69, 8}, {71, 16}},
           {{52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {52, 55, 59}, {48, 52, 55}},
           {40, 36, 38, 40, 36}};
      break;
    case SampleTune::Ending:  // F major, broad, strings and horn
      t = {"Ending", 80, {60, 48, 32},
           {{65, 8}, {69, 4}, {72, 4}, {77, 12}, {76, 4}, {74, 8}, {72, 8}, {70, 8}, {69, 8}, {67, 8}, {69, 4},
            {70, 4}, {72, 16}, {65, 16}},
           {{53, 57, 60}, {58, 62, 65}, {53, 57, 60}, {55, 58, 62}, {48, 52, 55}, {53, 57, 60}},
           {41, 46, 41, 43, 36, 41}};
      break;
  }
  return MidiFile(t);
}

std::vector<std::uint8_t> SampleSoundWave(SampleSound sound) {
  switch (sound) {
    case SampleSound::Victory:
      // The final segment is longer and decays at 2.0 instead of 3.0, so it rings out.
      return Waves({{523, 120}, {659, 120}, {784, 120}, {1047, 420, 0, 0, 2.0}}, 0.5);
    case SampleSound::Defeat:
      // The last segment slides slightly down in pitch, from 196 to 185 Hz.
      return Waves({{392, 220}, {330, 220}, {262, 260}, {196, 600, 185, 0, 2.0}}, 0.5);
    case SampleSound::Bell:
      return Waves({{1568, 700, 0, 0, 4.0}, {1175, 700, 0, 0, 4.0}}, 0.4);
    case SampleSound::Horn:
      return Waves({{220, 300, 233}, {294, 600, 0, 0, 1.5}}, 0.5);
  }
  // Any value outside the listed enumerators gives empty data.
  return {};
}

std::vector<std::uint8_t> EffectSoundWave(EffectSound sound) {
  switch (sound) {
    // Tone fields are positional: hertz, milliseconds, toHertz, noise and decay. Here the pitch
    // falls from 900 to 300 Hz with 80% noise.
    case EffectSound::Swish: return Waves({{900, 180, 300, 0.8}}, 0.5);
    case EffectSound::Thud: return Waves({{120, 160, 60, 0.5, 6}}, 0.7);
    case EffectSound::Stab: return Waves({{700, 70, 1200, 0.6}, {300, 90, 0, 0.3, 6}}, 0.5);
    case EffectSound::Smack: return Waves({{200, 120, 90, 0.7, 7}}, 0.7);
    case EffectSound::Twang: return Waves({{330, 90, 0, 0, 5}, {1400, 120, 500, 0.7}}, 0.5);
    // With 90% noise and a slow decay, the low slide comes out mostly as rumble.
    case EffectSound::Roar: return Waves({{90, 500, 60, 0.9, 1.5}}, 0.6);
    case EffectSound::Chime: return Waves({{1319, 160}, {1568, 160}, {2093, 400, 0, 0, 3.5}}, 0.35);
  }
  return {};
}

}  // namespace gv::tools
