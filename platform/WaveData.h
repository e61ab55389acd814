#pragma once
// A RIFF wave file taken apart: its PCM format and sample bytes. Wave data is
// recognised by its content, whatever the file's extension.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gv {

// The format chunk and the data chunk of a RIFF wave file, as stored;
// a chunk cut short keeps what is there.
struct WaveChunks {
  std::vector<std::uint8_t> format, data;

  // Nothing when the bytes are not a wave file or lack either chunk.
  static std::optional<WaveChunks> Find(const std::vector<std::uint8_t>& bytes);
  std::uint16_t FormatTag() const;
  std::uint16_t Channels() const;
  std::uint32_t SampleRate() const;
  std::uint16_t BlockAlign() const;
  std::uint16_t BitsPerSample() const;
  // A complete wave file of the format chunk `format` holding `size` bytes of data.
  static std::vector<std::uint8_t> File(const std::vector<std::uint8_t>& format, const std::uint8_t* data,
                                        std::size_t size);
};

struct WaveData {
  std::uint16_t formatTag = 0;      // 1 PCM, 3 IEEE float (what Parse gives)
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::vector<std::uint8_t> samples;

  // PCM of 8, 16 or 32 bits and 32-bit float, taken as stored. Nothing when
  // the bytes are not a wave file or hold another codec (the media
  // framework decodes those: QtWaveDecoder).
  static std::optional<WaveData> Parse(const std::vector<std::uint8_t>& bytes);
  static std::optional<WaveData> Load(const std::string& path);
  // A complete wave file of these samples.
  std::vector<std::uint8_t> Serialize() const;
  // Length in milliseconds.
  std::uint32_t DurationMs() const;
};

}  // namespace gv
