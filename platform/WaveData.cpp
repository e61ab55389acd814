/*
 * Takes a RIFF wave file apart and builds one. Scan walks the chunks after the 12-byte file
 * header, keeping the format chunk's bytes and where the data chunk lies; Find also copies the
 * data, Header does not. The format accessors read little-endian fields from the kept format
 * bytes. Parse accepts only plain PCM and 32-bit float and copies the samples from the original
 * buffer at Header's offsets, and Load reads a whole file into Parse. Serialize builds a format
 * chunk and writes it through File and Head.
 */
#include "platform/WaveData.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "platform/FileLookup.h"

namespace gv {
namespace {

// The top byte is widened first so that shifting it by 24 cannot overflow an int; the caller keeps
// o + 3 within `b`.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t o) {
  return static_cast<std::uint16_t>(b[o] | (b[o + 1] << 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

std::optional<WaveChunks> WaveChunks::Find(const std::vector<std::uint8_t>& b) { return Scan(b, true); }

std::optional<WaveChunks> WaveChunks::Header(const std::vector<std::uint8_t>& b) { return Scan(b, false); }

std::optional<WaveChunks> WaveChunks::Scan(const std::vector<std::uint8_t>& b, bool copyData) {
  // Twelve bytes hold "RIFF", a size that is not checked, and "WAVE".
  if (b.size() < 12) return std::nullopt;
  if (std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  WaveChunks c;
  bool haveFmt = false, haveData = false;
  std::size_t pos = 12;
  // Each chunk starts with a 4-byte id and a 4-byte length.
  while (pos + 8 <= b.size()) {
    std::string id(b.begin() + pos, b.begin() + pos + 4);
    std::uint32_t len = U32(b, pos + 4);
    std::size_t body = pos + 8;
    std::size_t avail = b.size() - body;
    std::size_t n = len < avail ? len : avail;  // a short chunk keeps what is there
    if (id == "fmt ") {
      // A format chunk declared or stored shorter than 16 bytes is refused, which keeps every
      // accessor's read, up to offset 15, within `format`.
      if (len < 16 || avail < 16) return std::nullopt;
      c.format.assign(b.begin() + body, b.begin() + body + n);
      haveFmt = true;
    } else if (id == "data") {
      c.dataAt = body;
      c.dataSize = n;
      // A later chunk of the same id replaces what an earlier one left.
      if (copyData) c.data.assign(b.begin() + body, b.begin() + body + n);
      haveData = true;
    }
    // A chunk running past the end of the bytes ends the scan.
    if (len > avail) break;
    // An odd length is followed by a pad byte: a 5-byte chunk at 12 has its body at 20 and the
    // next chunk at 26.
    pos = body + len + (len & 1);
  }
  if (!haveFmt || !haveData) return std::nullopt;
  return c;
}

std::uint16_t WaveChunks::FormatTag() const { return U16(format, 0); }
std::uint16_t WaveChunks::Channels() const { return U16(format, 2); }
std::uint32_t WaveChunks::SampleRate() const { return U32(format, 4); }
// Offset 8, the byte rate, has no accessor.
std::uint16_t WaveChunks::BlockAlign() const { return U16(format, 12); }
std::uint16_t WaveChunks::BitsPerSample() const { return U16(format, 14); }

bool WaveChunks::KnownCodec() const {
  switch (FormatTag()) {
    case 1: case 2: case 3: case 6: case 7: case 0x11: case 0x31: case 0x55: case 0xFFFE: return true;
    default: return false;
  }
}

bool WaveChunks::BlockCodec() const { return FormatTag() == 2 || FormatTag() == 0x11; }

std::optional<WaveData> WaveData::Parse(const std::vector<std::uint8_t>& b) {
  // The samples are copied only once the format is known to be theirs.
  const std::optional<WaveChunks> chunks = WaveChunks::Header(b);
  if (!chunks) return std::nullopt;
  WaveData w;
  w.formatTag = chunks->FormatTag();
  w.channels = chunks->Channels();
  w.sampleRate = chunks->SampleRate();
  w.bitsPerSample = chunks->BitsPerSample();
  // PCM of 24 bits, for example, is refused.
  bool pcm = w.formatTag == 1 && (w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 32);
  bool flt = w.formatTag == 3 && w.bitsPerSample == 32;
  if (!(pcm || flt)) return std::nullopt;
  // Only 1 to 8 channels and a nonzero rate are accepted.
  if (w.channels == 0 || w.channels > 8 || w.sampleRate == 0) return std::nullopt;
  // dataSize is already cut to the bytes present, so a short data chunk gives fewer samples.
  w.samples.assign(b.begin() + static_cast<std::ptrdiff_t>(chunks->dataAt),
                   b.begin() + static_cast<std::ptrdiff_t>(chunks->dataAt + chunks->dataSize));
  return w;
}

std::optional<WaveData> WaveData::DecodedFrom(const WaveChunks& chunks) {
  const std::uint16_t channels = chunks.Channels();
  if (!chunks.KnownCodec() || channels == 0 || channels > 8 || chunks.SampleRate() == 0 ||
      chunks.SampleRate() > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
    return std::nullopt;
  WaveData w;
  // The sound is described as 16-bit PCM whatever the stored codec, and `samples` stays empty.
  w.formatTag = 1;
  w.bitsPerSample = 16;
  w.channels = channels;
  w.sampleRate = chunks.SampleRate();
  return w;
}

std::optional<WaveData> WaveData::Load(const std::string& path) {
  std::ifstream in(ResolveNoCase(path), std::ios::binary);
  // An unopenable file gives nothing; any bytes read go to Parse.
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(bytes);
}

std::vector<std::uint8_t> WaveChunks::Head(const std::vector<std::uint8_t>& format, std::size_t size) {
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  // The RIFF size counts "WAVE" (4), each chunk's 8-byte header, its body and its pad: a 16-byte
  // format and 3 data bytes give 4 + 8 + 16 + 8 + 3 + 1 = 40.
  Put32(b, static_cast<std::uint32_t>(4 + 8 + format.size() + (format.size() & 1) + 8 + size + (size & 1)));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, static_cast<std::uint32_t>(format.size()));
  b.insert(b.end(), format.begin(), format.end());
  if (format.size() & 1) b.push_back(0);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<std::uint32_t>(size));
  return b;
}

std::vector<std::uint8_t> WaveChunks::File(const std::vector<std::uint8_t>& format, const std::uint8_t* data,
                                            std::size_t size) {
  std::vector<std::uint8_t> b = Head(format, size);
  b.insert(b.end(), data, data + size);
  // Odd data gets the pad byte that the size in Head already counts.
  if (size & 1) b.push_back(0);
  return b;
}

std::vector<std::uint8_t> WaveData::Serialize() const {
  std::vector<std::uint8_t> format;
  // Two channels of 16 bits give a block of 4 bytes; at 44100 Hz the byte rate below is 176400.
  std::uint16_t block = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
  Put16(format, formatTag);
  Put16(format, channels);
  Put32(format, sampleRate);
  Put32(format, sampleRate * block);
  Put16(format, block);
  Put16(format, bitsPerSample);
  return WaveChunks::File(format, samples.data(), samples.size());
}

std::uint32_t WaveData::DurationMs() const {
  std::uint32_t block = channels * bitsPerSample / 8;
  if (block == 0 || sampleRate == 0) return 0;
  // Whole frames only: 176400 bytes at block 4 and 44100 Hz give 44100 frames, 1000 ms; a trailing
  // partial frame is ignored.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(samples.size() / block) * 1000 / sampleRate);
}

}  // namespace gv
