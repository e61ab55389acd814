// The wave decoder over any bytes: a sound it gives is 16-bit samples in
// whole frames of one to eight channels, handed on while it decoded exactly
// as it is in the end, and no longer than the bytes can hold: MP3 at 24,000
// samples a second and 8 kbit/s gives 24 samples of each channel a byte, a
// damaged frame a whole frame's of 1,152; every other codec 5 at the most.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/qt/media/FfmpegWaveDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string handed;
  gv::DecodeProgress progress;
  progress.samples = [&handed](const std::uint8_t* samples, std::size_t n) {
    handed.append(reinterpret_cast<const char*>(samples), n);
  };
  const std::optional<gv::WaveData> wave = gv::FfmpegWaveDecoder::Decode(bytes, progress);
  if (!wave) return 0;
  gvfuzz::Require(wave->formatTag == 1 && wave->bitsPerSample == 16, "a decoded sound is not 16-bit PCM");
  gvfuzz::Require(wave->channels >= 1 && wave->channels <= 8, "a decoded sound has no playable channel count");
  const std::size_t frame = 2u * wave->channels;
  gvfuzz::Require(!wave->samples.empty() && wave->samples.size() % frame == 0, "a decoded sound ends inside a frame");
  gvfuzz::Require(handed == std::string(wave->samples.begin(), wave->samples.end()),
                  "the samples handed on are not the sound's");
  gvfuzz::Require(wave->samples.size() / frame <= size * 24 + 1152, "more sound than the bytes can hold");
  return 0;
}
