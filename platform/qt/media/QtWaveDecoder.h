#pragma once
// Wave data of the codecs the old platform also played (ADPCM, mu-law,
// A-law, MP3 in a wave, 24-bit or extensible PCM), decoded by the media
// framework's FFmpeg backend rather than by hand. The player decodes with
// FfmpegWaveDecoder, whose first samples come at once, and whose samples
// are these; it converts a sound here for an output that takes another
// format.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/WaveData.h"
#include "platform/qt/media/DecodeProgress.h"

class QAudioFormat;

namespace gv {

class QtWaveDecoder {
 public:
  // The wave file's samples: PCM and float as stored, any other codec
  // decoded; nothing when the bytes hold no playable wave.
  static std::optional<WaveData> Read(const std::vector<std::uint8_t>& file);
  // The whole wave file `file` as 16-bit PCM at its own rate and channel
  // count; nothing when the media framework cannot decode it. ADPCM is
  // decoded in one pass.
  static std::optional<WaveData> Decode(const std::vector<std::uint8_t>& file);
  // The same, handing `progress` the samples as they come, so that a sound
  // can start from its first blocks. Nothing once it is no longer wanted.
  static std::optional<WaveData> Decode(const std::vector<std::uint8_t>& file, const DecodeProgress& progress);
  // The same, ADPCM decoded a block at a time: slower, the yardstick of the
  // one pass.
  static std::optional<WaveData> DecodeBlockByBlock(const std::vector<std::uint8_t>& file);
  // The whole wave file converted to `wanted` (rate, channels, sample
  // format); empty when it cannot be.
  static std::vector<std::uint8_t> Convert(const std::vector<std::uint8_t>& file, const QAudioFormat& wanted);

 private:
  static std::optional<WaveData> DecodeWith(const std::vector<std::uint8_t>& file, bool blockByBlock,
                                            const DecodeProgress& progress);
};

}  // namespace gv
