#pragma once
// A RIFF wave file taken apart: its PCM format and sample bytes. Wave data is
// recognised by its content, whatever the file's extension.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gv {

struct WaveData;

// The format chunk and the data chunk of a RIFF wave file, as stored;
// a chunk cut short keeps what is there.
struct WaveChunks {
  std::vector<std::uint8_t> format, data;
  // Where the data chunk's bytes begin in the file, and how many are there.
  std::size_t dataAt = 0, dataSize = 0;

  // Nothing when the bytes are not a wave file or lack either chunk.
  static std::optional<WaveChunks> Find(const std::vector<std::uint8_t>& bytes);
  // The same without a copy of the data, which a long sound would make
  // wait: `data` stays empty.
  static std::optional<WaveChunks> Header(const std::vector<std::uint8_t>& bytes);
  std::uint16_t FormatTag() const;
  std::uint16_t Channels() const;
  std::uint32_t SampleRate() const;
  std::uint16_t BlockAlign() const;
  std::uint16_t BitsPerSample() const;
  // A codec the old platform played (PCM, float, ADPCM, mu-law, A-law, MP3,
  // the extensible header). Any other is refused at once rather than left to
  // a decoder, which may wait for data it never takes.
  bool KnownCodec() const;
  // ADPCM: blocks of BlockAlign() bytes, each decoded on its own; one cut
  // short at the end is left out.
  bool BlockCodec() const;
  // A complete wave file of the format chunk `format` holding `size` bytes of data.
  static std::vector<std::uint8_t> File(const std::vector<std::uint8_t>& format, const std::uint8_t* data,
                                        std::size_t size);
  // The bytes of that file before its data.
  static std::vector<std::uint8_t> Head(const std::vector<std::uint8_t>& format, std::size_t size);

 private:
  static std::optional<WaveChunks> Scan(const std::vector<std::uint8_t>& bytes, bool copyData);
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
  // An empty 16-bit sound of the chunks' rate and channel count, which a
  // decoder of their codec fills; nothing when the codec is not one the old
  // platform played or the rate or channel count is not a sound's.
  static std::optional<WaveData> DecodedFrom(const WaveChunks& chunks);
  static std::optional<WaveData> Load(const std::string& path);
  // A complete wave file of these samples.
  std::vector<std::uint8_t> Serialize() const;
  // Length in milliseconds.
  std::uint32_t DurationMs() const;
};

}  // namespace gv
