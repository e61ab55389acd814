#pragma once
// Wave data of the codecs the old platform also played (ADPCM, mu-law,
// A-law, MP3 in a wave, 24-bit or extensible PCM), decoded by FFmpeg's own
// libraries in the calling thread. A sound's first samples are there as soon
// as its first block is decoded: the media framework's decoder, the same
// FFmpeg decoders behind threads of its own, hands over its first buffer
// only some milliseconds after it starts. Its samples are those of
// QtWaveDecoder, the framework's decoding, which stays as their yardstick.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/WaveData.h"
#include "platform/qt/media/DecodeProgress.h"

namespace gv {

class FfmpegWaveDecoder {
 public:
  // The whole wave file `file` as 16-bit PCM at its own rate and channel
  // count; nothing when it holds no sound FFmpeg can decode. ADPCM gives its
  // whole blocks only.
  static std::optional<WaveData> Decode(const std::vector<std::uint8_t>& file);
  // The same, handing `progress` each decoded piece as it comes, so that a
  // sound can start from its first blocks. Nothing once it is no longer
  // wanted, or once it has taken longer than a sound may.
  static std::optional<WaveData> Decode(const std::vector<std::uint8_t>& file, const DecodeProgress& progress);
};

}  // namespace gv
