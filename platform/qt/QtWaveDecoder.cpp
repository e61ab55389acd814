#include "platform/qt/QtWaveDecoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <string>

namespace gv {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t o) {
  return b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) | (static_cast<std::uint32_t>(b[o + 3]) << 24);
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The format chunk's and the data chunk's bytes; empty when either is missing.
struct Chunks {
  std::vector<std::uint8_t> format, data;
  std::uint16_t Tag() const { return static_cast<std::uint16_t>(format[0] | format[1] << 8); }
  int Channels() const { return format[2] | format[3] << 8; }
  int Rate() const { return static_cast<int>(U32(format, 4)); }
  std::size_t BlockAlign() const { return static_cast<std::size_t>(format[12] | format[13] << 8); }
};

std::optional<Chunks> ChunksOf(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  Chunks c;
  bool data = false;
  for (std::size_t pos = 12; pos + 8 <= b.size();) {
    const std::string id(b.begin() + pos, b.begin() + pos + 4);
    const std::size_t body = pos + 8;
    const std::size_t len = std::min<std::size_t>(U32(b, pos + 4), b.size() - body);  // a cut file keeps what is there
    if (id == "fmt " && c.format.empty()) c.format.assign(b.begin() + body, b.begin() + body + len);
    if (id == "data" && !data) {
      c.data.assign(b.begin() + body, b.begin() + body + len);
      data = true;
    }
    pos = body + len + (len & 1);
  }
  if (c.format.size() < 16 || !data) return std::nullopt;
  return c;
}

// A wave file of the format chunk `format` holding `data`.
std::vector<std::uint8_t> WaveFile(const std::vector<std::uint8_t>& format, const std::uint8_t* data,
                                   std::size_t size) {
  std::vector<std::uint8_t> b{'R', 'I', 'F', 'F'};
  Put32(b, static_cast<std::uint32_t>(4 + 8 + format.size() + (format.size() & 1) + 8 + size + (size & 1)));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, static_cast<std::uint32_t>(format.size()));
  b.insert(b.end(), format.begin(), format.end());
  if (format.size() & 1) b.push_back(0);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<std::uint32_t>(size));
  b.insert(b.end(), data, data + size);
  if (size & 1) b.push_back(0);
  return b;
}

// The codecs the old platform played besides plain PCM and float. Any other
// tag is refused at once rather than left to the decoder, which may wait
// for data it never takes.
bool KnownCodec(std::uint16_t tag) {
  switch (tag) {
    case 1: case 2: case 3: case 6: case 7: case 0x11: case 0x31: case 0x55: case 0xFFFE: return true;
    default: return false;
  }
}

// ADPCM comes in blocks, and the framework's decoder keeps only part of a
// read that holds several of them: such sounds are decoded a block at a time.
bool BlockCodec(std::uint16_t tag) { return tag == 2 || tag == 0x11; }

}  // namespace

std::vector<std::uint8_t> QtWaveDecoder::Convert(const std::vector<std::uint8_t>& file, const QAudioFormat& wanted) {
  QBuffer source;
  source.setData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
  source.open(QIODevice::ReadOnly);
  QAudioDecoder decoder;
  if (!decoder.isSupported()) return {};
  decoder.setAudioFormat(wanted);
  decoder.setSourceDevice(&source);
  std::vector<std::uint8_t> converted;
  bool failed = false;
  QEventLoop wait;
  const auto take = [&] {
    while (decoder.bufferAvailable()) {
      const QAudioBuffer b = decoder.read();
      const auto* data = b.constData<std::uint8_t>();
      converted.insert(converted.end(), data, data + b.byteCount());
    }
  };
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, &wait, take);
  // Buffers may still wait when the end is told.
  QObject::connect(&decoder, &QAudioDecoder::finished, &wait, [&] {
    take();
    wait.quit();
  });
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &wait, [&] {
    failed = true;
    wait.quit();
  });
  // A sound plays for seconds; a decoding that takes longer is given up.
  QTimer::singleShot(10000, &wait, [&] {
    failed = true;
    wait.quit();
  });
  decoder.start();
  if (decoder.isDecoding()) wait.exec(QEventLoop::ExcludeUserInputEvents);
  decoder.stop();
  if (failed) converted.clear();
  return converted;
}

std::optional<WaveData> QtWaveDecoder::Read(const std::vector<std::uint8_t>& file) {
  if (std::optional<WaveData> stored = WaveData::Parse(file)) return stored;
  return Decode(file);
}

std::optional<WaveData> QtWaveDecoder::Decode(const std::vector<std::uint8_t>& file) {
  const std::optional<Chunks> chunks = ChunksOf(file);
  if (!chunks || !KnownCodec(chunks->Tag())) return std::nullopt;
  const int channels = chunks->Channels(), rate = chunks->Rate();
  if (channels <= 0 || channels > 8 || rate <= 0) return std::nullopt;
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(channels);
  format.setSampleFormat(QAudioFormat::Int16);
  WaveData w;
  w.formatTag = 1;
  w.bitsPerSample = 16;
  w.channels = static_cast<std::uint16_t>(channels);
  w.sampleRate = static_cast<std::uint32_t>(rate);
  const std::size_t block = chunks->BlockAlign();
  if (BlockCodec(chunks->Tag()) && block > 0) {
    // Whole blocks only: a block cut short at the end is left out.
    for (std::size_t at = 0; at + block <= chunks->data.size(); at += block) {
      const std::vector<std::uint8_t> part = Convert(WaveFile(chunks->format, chunks->data.data() + at, block), format);
      w.samples.insert(w.samples.end(), part.begin(), part.end());
    }
  } else {
    w.samples = Convert(file, format);
  }
  if (w.samples.empty()) return std::nullopt;
  return w;
}

}  // namespace gv
