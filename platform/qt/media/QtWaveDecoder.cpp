#include "platform/qt/media/QtWaveDecoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioFormat>
#include <QBuffer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

namespace gv {
namespace {

constexpr int kBlockAttempts = 3;

// The whole wave file converted to `wanted`, telling `grown` of every
// buffer the framework's decoder gives; empty when it cannot be converted or
// the work is no longer wanted.
std::vector<std::uint8_t> ConvertGrowing(const std::vector<std::uint8_t>& file, const QAudioFormat& wanted,
                                         const std::function<void(const std::vector<std::uint8_t>&)>& grown,
                                         const DecodeProgress& progress) {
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
    if (grown) grown(converted);
    if (progress.wanted && !progress.wanted()) {
      failed = true;
      wait.quit();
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
  // A decoding that stands still for 10 s is given up; one that goes on,
  // however slowly a loaded machine lets it, is not.
  QTimer stands;
  stands.setSingleShot(true);
  stands.setInterval(10000);
  QObject::connect(&stands, &QTimer::timeout, &wait, [&] {
    failed = true;
    wait.quit();
  });
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, &stands, qOverload<>(&QTimer::start));
  stands.start();
  decoder.start();
  // The loop also ends, at once, when the thread is told to quit.
  if (decoder.isDecoding() && wait.exec(QEventLoop::ExcludeUserInputEvents) != 0) failed = true;
  decoder.stop();
  if (failed) converted.clear();
  return converted;
}

}  // namespace

std::vector<std::uint8_t> QtWaveDecoder::Convert(const std::vector<std::uint8_t>& file, const QAudioFormat& wanted) {
  return ConvertGrowing(file, wanted, nullptr, {});
}

std::optional<WaveData> QtWaveDecoder::Read(const std::vector<std::uint8_t>& file) {
  if (std::optional<WaveData> stored = WaveData::Parse(file)) return stored;
  return Decode(file);
}

namespace {

// What a block codec's file holds: the samples a block gives and how many
// whole blocks there are.
struct BlockLayout {
  std::size_t block = 0;   // bytes a block
  std::size_t frames = 0;  // samples of each channel a block gives
  std::size_t blocks = 0;  // whole blocks; one cut short at the end is left out
  std::size_t bytes = 0;   // 16-bit PCM bytes a block gives
};

std::optional<BlockLayout> LayoutOf(const WaveChunks& chunks) {
  const std::size_t block = chunks.BlockAlign();
  const std::size_t channels = chunks.Channels();
  if (!chunks.BlockCodec() || block == 0 || channels == 0) return std::nullopt;
  // A block holds a known number of samples, which lets the samples the
  // framework's decoder leaves out be found and made up for: a header one (two for
  // Microsoft ADPCM) and two for each further byte of a channel.
  const std::size_t perChannel = block / channels;
  const std::size_t header = chunks.FormatTag() == 2 ? 7 : 4;
  // Blocks too small for their header hold no samples: the decoder is left
  // to refuse them.
  if (perChannel <= header) return std::nullopt;
  BlockLayout l;
  l.block = block;
  l.frames = (perChannel - header) * 2 + (header == 7 ? 2 : 1);
  l.blocks = chunks.data.size() / block;
  l.bytes = l.frames * channels * 2;
  return l;
}

// Blocks first..last-1 decoded one at a time. The framework's decoder now
// and then gives nothing, or part, for a block on a busy machine: a block is
// tried again until it gives all its samples, and the fullest try is kept,
// so a sound does not lose pieces.
void DecodeBlocks(const WaveChunks& chunks, const BlockLayout& l, std::size_t first, std::size_t last,
                  const QAudioFormat& format, std::vector<std::uint8_t>& out,
                  const std::function<void()>& grown, const std::function<bool()>& wanted) {
  for (std::size_t b = first; b < last && wanted(); ++b) {
    const std::vector<std::uint8_t> one = WaveChunks::File(chunks.format, chunks.data.data() + b * l.block, l.block);
    std::vector<std::uint8_t> part;
    for (int attempt = 0; attempt < kBlockAttempts && part.size() < l.bytes; ++attempt) {
      std::vector<std::uint8_t> got = QtWaveDecoder::Convert(one, format);
      if (got.size() > part.size()) part = std::move(got);
    }
    out.insert(out.end(), part.begin(), part.end());
    grown();
  }
}

// The framework's decoder leaves out what the last read of the file holds:
// the blocks are followed by copies of the last one, reads' worth of them,
// and the samples of the padding are cut off again.
constexpr std::size_t kPaddingBytes = 16384;

}  // namespace

std::optional<WaveData> QtWaveDecoder::Decode(const std::vector<std::uint8_t>& file) {
  return DecodeWith(file, false, {});
}

std::optional<WaveData> QtWaveDecoder::Decode(const std::vector<std::uint8_t>& file, const DecodeProgress& progress) {
  return DecodeWith(file, false, progress);
}

std::optional<WaveData> QtWaveDecoder::DecodeBlockByBlock(const std::vector<std::uint8_t>& file) {
  return DecodeWith(file, true, {});
}

std::optional<WaveData> QtWaveDecoder::DecodeWith(const std::vector<std::uint8_t>& file, bool blockByBlock,
                                                  const DecodeProgress& progress) {
  const std::optional<WaveChunks> chunks = WaveChunks::Find(file);
  std::optional<WaveData> decoded = chunks ? WaveData::DecodedFrom(*chunks) : std::nullopt;
  if (!decoded) return std::nullopt;
  WaveData& w = *decoded;
  QAudioFormat format;
  format.setSampleRate(static_cast<int>(w.sampleRate));
  format.setChannelCount(w.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  const auto wanted = [&progress] { return !progress.wanted || progress.wanted(); };
  // Samples are handed on once they are final, and never taken back.
  std::size_t handed = 0;
  const auto hand = [&](const std::vector<std::uint8_t>& from, std::size_t upTo) {
    if (upTo <= handed) return;
    if (progress.samples) progress.samples(from.data() + handed, upTo - handed);
    handed = upTo;
  };
  if (const std::optional<BlockLayout> l = LayoutOf(*chunks)) {
    const std::size_t whole = l->blocks * l->bytes;
    const auto handAll = [&] { hand(w.samples, w.samples.size()); };
    std::size_t got = 0;
    if (!blockByBlock && l->blocks > 0) {
      // One pass over the whole blocks and the padding.
      std::vector<std::uint8_t> data(chunks->data.begin(), chunks->data.begin() + l->blocks * l->block);
      const std::vector<std::uint8_t> last(data.end() - l->block, data.end());
      for (std::size_t padded = 0; padded < kPaddingBytes; padded += l->block) data.insert(data.end(), last.begin(), last.end());
      // Whole blocks are final as soon as they come; a block still coming
      // and the padding are not.
      w.samples = ConvertGrowing(
          WaveChunks::File(chunks->format, data.data(), data.size()), format,
          [&](const std::vector<std::uint8_t>& soFar) { hand(soFar, std::min(soFar.size(), whole) / l->bytes * l->bytes); },
          progress);
      // Only whole blocks count; those the pass still missed are decoded
      // one at a time. A pass given up gives nothing, not even what it
      // handed on.
      got = std::min(w.samples.size(), whole) / l->bytes;
      if (got * l->bytes < handed) return std::nullopt;
      w.samples.resize(got * l->bytes);
    }
    DecodeBlocks(*chunks, *l, got, l->blocks, format, w.samples, handAll, wanted);
  } else {
    w.samples = ConvertGrowing(
        file, format, [&](const std::vector<std::uint8_t>& soFar) { hand(soFar, soFar.size()); }, progress);
  }
  if (w.samples.empty() || !wanted()) return std::nullopt;
  return decoded;
}

}  // namespace gv
