#include "tools/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "platform/WaveData.h"

namespace gv::tools {
namespace {

constexpr std::uint32_t kRate = 22050;

struct Tone {
  double hertz;
  int milliseconds;
};

// Tones one after another, each with a short attack and a decay, and a soft
// second harmonic so they do not sound like a test signal.
std::vector<std::uint8_t> Waves(const std::vector<Tone>& tones, double volume) {
  WaveData w;
  w.formatTag = 1;
  w.channels = 1;
  w.sampleRate = kRate;
  w.bitsPerSample = 16;
  for (const Tone& t : tones) {
    int n = static_cast<int>(kRate * t.milliseconds / 1000);
    for (int i = 0; i < n; ++i) {
      double time = static_cast<double>(i) / kRate;
      double attack = std::min(1.0, i / (kRate * 0.004));
      double decay = std::exp(-3.0 * i / n);
      double s = std::sin(2 * M_PI * t.hertz * time) + 0.3 * std::sin(4 * M_PI * t.hertz * time);
      auto v = static_cast<std::int16_t>(std::lround(std::clamp(s * attack * decay * volume, -1.0, 1.0) * 32767));
      w.samples.push_back(static_cast<std::uint8_t>(v & 0xFF));
      w.samples.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
  }
  return w.Serialize();
}

void PutBE(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while (v >>= 7) buf[n++] = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
  while (n) b.push_back(buf[--n]);
}

struct Note {
  int beat16;  // start, in sixteenth notes
  int length16;
  int key;
  int velocity;
  int channel;
};

}  // namespace

std::vector<std::uint8_t> AcceptSound() { return Waves({{880, 50}, {1320, 90}}, 0.45); }

std::vector<std::uint8_t> RefuseSound() { return Waves({{233, 110}, {175, 170}}, 0.5); }

std::vector<std::uint8_t> TitleMusic() {
  constexpr int kTicksPerQuarter = 480;
  // Melody in A minor, quarter notes as 4.
  const std::vector<std::pair<int, int>> melody = {
      {69, 8}, {72, 4}, {76, 4}, {74, 8}, {72, 4}, {71, 4}, {72, 8}, {69, 4}, {64, 4}, {69, 16},
      {77, 8}, {76, 4}, {74, 4}, {76, 8}, {72, 4}, {69, 4}, {71, 8}, {68, 4}, {71, 4}, {69, 16},
  };
  const std::vector<std::vector<int>> chords = {{57, 60, 64}, {50, 53, 57}, {57, 60, 64}, {57, 60, 64},
                                                {53, 57, 60}, {48, 52, 55}, {52, 56, 59}, {57, 60, 64}};
  const std::vector<int> bass = {45, 38, 45, 45, 41, 36, 40, 45};
  std::vector<Note> notes;
  for (int pass = 0; pass < 2; ++pass) {
    int at = pass * 8 * 16;
    for (auto [key, len] : melody) {
      notes.push_back({at, len, key, 96, 0});
      at += len;
    }
    for (int bar = 0; bar < 8; ++bar) {
      int start = pass * 8 * 16 + bar * 16;
      for (int k : chords[bar]) notes.push_back({start, 16, k, 60, 1});
      notes.push_back({start, 8, bass[bar], 80, 2});
      notes.push_back({start + 8, 8, bass[bar] + 12, 70, 2});
    }
  }
  // Events: (tick, off-before-on, status, key, velocity).
  std::vector<std::tuple<int, int, int, int, int>> events;
  for (const Note& n : notes) {
    int on = n.beat16 * kTicksPerQuarter / 4, off = (n.beat16 + n.length16) * kTicksPerQuarter / 4 - 10;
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
  std::string name = "Title";
  meta(0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
  meta(0x51, {0x0A, 0x2C, 0x2B});  // 666,667 us a quarter: 90 beats a minute
  meta(0x58, {4, 2, 24, 8});
  // Flute melody, strings, acoustic bass.
  const int programs[3] = {73, 48, 32};
  for (int ch = 0; ch < 3; ++ch) {
    track.insert(track.end(), {0, static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(programs[ch])});
  }
  int last = 0;
  for (auto [tick, order, status, key, velocity] : events) {
    (void)order;
    PutVarLen(track, static_cast<std::uint32_t>(tick - last));
    last = tick;
    track.insert(track.end(), {static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(key),
                               static_cast<std::uint8_t>(velocity)});
  }
  track.insert(track.end(), {0, 0xFF, 0x2F, 0});

  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd'};
  PutBE(file, 6, 4);
  PutBE(file, 0, 2);
  PutBE(file, 1, 2);
  PutBE(file, kTicksPerQuarter, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  PutBE(file, static_cast<std::uint32_t>(track.size()), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace gv::tools
