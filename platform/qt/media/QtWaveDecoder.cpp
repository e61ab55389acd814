#include "platform/qt/media/QtWaveDecoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>
#include <string>

namespace gv {
namespace {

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

constexpr int kBlockAttempts = 3;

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
  const std::optional<WaveChunks> chunks = WaveChunks::Find(file);
  if (!chunks || !KnownCodec(chunks->FormatTag())) return std::nullopt;
  const int channels = chunks->Channels();
  const int rate = static_cast<int>(chunks->SampleRate());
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
  if (BlockCodec(chunks->FormatTag()) && block > 0) {
    // A block holds a known number of samples: a header one (two for
    // Microsoft ADPCM) and two for each further byte of a channel.
    const std::size_t perChannel = block / static_cast<std::size_t>(channels);
    const std::size_t header = chunks->FormatTag() == 2 ? 7 : 4;
    const std::size_t frames = perChannel > header ? (perChannel - header) * 2 + (header == 7 ? 2 : 1) : 0;
    const std::size_t whole = frames * static_cast<std::size_t>(channels) * 2;
    // Whole blocks only: a block cut short at the end is left out.
    for (std::size_t at = 0; at + block <= chunks->data.size(); at += block) {
      const std::vector<std::uint8_t> one = WaveChunks::File(chunks->format, chunks->data.data() + at, block);
      // The framework's decoder now and then gives nothing, or part, for a
      // block on a busy machine: a block is tried again until it gives all
      // its samples, and the fullest try is kept, so a sound does not lose
      // pieces.
      std::vector<std::uint8_t> part;
      for (int attempt = 0; attempt < kBlockAttempts && part.size() < whole; ++attempt) {
        std::vector<std::uint8_t> got = Convert(one, format);
        if (got.size() > part.size()) part = std::move(got);
      }
      w.samples.insert(w.samples.end(), part.begin(), part.end());
    }
  } else {
    w.samples = Convert(file, format);
  }
  if (w.samples.empty()) return std::nullopt;
  return w;
}

}  // namespace gv
