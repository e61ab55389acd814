#pragma once
// What the media wizard tests share: the wizard fixture with the MIDI
// sequencer's commands and the wave sounds recorded, and bitmaps of any
// size and depth.
#include <cstdint>
#include <string>
#include <vector>

#include "designer/shell/modDesignerCommon.h"
#include "designer/wizards/WizardFixture.h"
#include "platform/RecordingWavePlayer.h"

namespace gvtest {

// A sequencer that writes down the commands it is given.
class RecordingMidi : public gv::MidiDevice {
 public:
  RecordingMidi() { gv::SetMidiDevice(this); }
  ~RecordingMidi() override { gv::SetMidiDevice(nullptr); }
  int Open(const std::string& path, const std::string& alias) override { return Log("open " + path + " " + alias); }
  int PlayFromStart(const std::string& alias) override { return Log("play " + alias); }
  int Stop(const std::string& alias) override { return Log("stop " + alias); }
  int Close(const std::string& alias) override { return Log("close " + alias); }
  int Log(const std::string& call) {
    calls.push_back(call);
    return 0;
  }
  std::vector<std::string> calls;
};

class MediaTest : public WizardTest {
 protected:
  RecordingMidi midi;
  gv::RecordingWavePlayer waves;

  // The wave sounds asked for, a stop as "".
  std::vector<std::string> Waves() const {
    std::vector<std::string> out;
    for (const auto& c : waves.calls()) out.push_back(c.path);
    return out;
  }
};

// A bitmap file of `bits` (24 or 32) bits per pixel, rows padded to four
// bytes: a 64 x 48 picture of 24 bits is 9,270 bytes.
inline std::string DeepBitmap(int width, int height, int bits = 24) {
  const int row = (width * bits / 8 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row * height);
  const std::uint32_t size = 54 + pixels;
  std::string b;
  auto put = [&b](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  b += "BM";
  put(size, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(bits), 2);
  put(0, 4);
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int y = 0; y < height; ++y) {
    std::string line(static_cast<std::size_t>(row), '\0');
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < bits / 8; ++c)
        line[static_cast<std::size_t>(x * bits / 8 + c)] = static_cast<char>((x * 4 + y * 5 + c * 60) & 0xFF);
    b += line;
  }
  return b;
}

}  // namespace gvtest
