#include "platform/qt/media/FfmpegWaveDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/qt/media/FfmpegOwners.h"

namespace gv {
namespace {

// A sound plays for seconds; a decoding that takes longer is given up.
constexpr auto kLongestDecoding = std::chrono::seconds(10);
constexpr int kReadBytes = 4096;

// The file the demuxer reads: the head of a wave file of the format chunk
// alone, then the samples where they lie in the caller's bytes. Other chunks,
// some of which the demuxer refuses where the old platform passed them by,
// are left out, and nothing is copied.
struct Memory {
  std::vector<std::uint8_t> head;
  const std::uint8_t* data;
  std::size_t dataSize;
  std::size_t at = 0;

  std::size_t Size() const { return head.size() + dataSize; }
};

int ReadMemory(void* opaque, std::uint8_t* into, int most) {
  auto& m = *static_cast<Memory*>(opaque);
  const std::size_t left = static_cast<std::size_t>(std::max(most, 0));
  std::size_t done = 0;
  if (m.at < m.head.size()) {
    done = std::min(left, m.head.size() - m.at);
    std::memcpy(into, m.head.data() + m.at, done);
  }
  if (m.at + done >= m.head.size() && done < left) {
    const std::size_t from = m.at + done - m.head.size();
    const std::size_t n = std::min(left - done, m.dataSize - from);
    if (n > 0) std::memcpy(into + done, m.data + from, n);
    done += n;
  }
  if (done == 0) return AVERROR_EOF;
  m.at += done;
  return static_cast<int>(done);
}

std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
  auto& m = *static_cast<Memory*>(opaque);
  const auto size = static_cast<std::int64_t>(m.Size());
  if (whence & AVSEEK_SIZE) return size;
  std::int64_t base = 0;
  switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<std::int64_t>(m.at); break;
    case SEEK_END: base = size; break;
    default: return AVERROR(EINVAL);
  }
  // Compared so that no offset from a header can overflow.
  if (offset < -base || offset > size - base) return AVERROR(EINVAL);
  m.at = static_cast<std::size_t>(base + offset);
  return base + offset;
}

// The wave demuxer over a file in memory.
struct Demuxer {
  Memory memory;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;

  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;
  explicit Demuxer(Memory from) : memory(std::move(from)) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBytes));
    if (!buffer) return;
    io = avio_alloc_context(buffer, kReadBytes, 0, &memory, ReadMemory, nullptr, SeekMemory);
    if (!io) {
      av_free(buffer);
      return;
    }
    format = avformat_alloc_context();
    if (!format) return;
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Told the container, the demuxer reads no more than the header to start.
    if (avformat_open_input(&format, "", av_find_input_format("wav"), nullptr) < 0) format = nullptr;
  }
  ~Demuxer() {
    avformat_close_input(&format);
    // The read buffer may have been replaced by a larger one meanwhile.
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
  }
};

// Decoded frames made interleaved 16-bit samples, as the media framework
// makes them: through FFmpeg's converter, unless they are so already. A
// sound plays at the rate and in the channels its header gives; a frame of
// another (a header that misstates its MP3 stream) cannot be converted
// rather than being stretched, so that no file gives more samples than it
// holds.
struct Int16Output {
  int channels;
  int rate;
  ResamplerOwner converter{};
  int fromFormat = AV_SAMPLE_FMT_NONE;

  // False when the frame cannot be converted.
  bool Add(const AVFrame& frame, std::vector<std::uint8_t>& out) {
    if (frame.ch_layout.nb_channels != channels || frame.sample_rate != rate) return false;
    if (frame.nb_samples <= 0) return true;
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * 2;
    const std::size_t at = out.size();
    if (frame.format == AV_SAMPLE_FMT_S16 || (frame.format == AV_SAMPLE_FMT_S16P && channels == 1)) {
      const std::uint8_t* data = frame.extended_data[0];
      out.insert(out.end(), data, data + static_cast<std::size_t>(frame.nb_samples) * frameBytes);
      return true;
    }
    if ((!converter || frame.format != fromFormat) && !Start(frame)) return false;
    out.resize(at + static_cast<std::size_t>(frame.nb_samples) * frameBytes);
    std::uint8_t* into = out.data() + at;
    const int got = swr_convert(converter.get(), &into, frame.nb_samples,
                                const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    out.resize(at + static_cast<std::size_t>(std::max(got, 0)) * frameBytes);
    return got >= 0;
  }

  // A converter of the frame's sample format, its channels kept in the
  // order they are stored.
  bool Start(const AVFrame& frame) {
    AVChannelLayout layout{};
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&layout, channels);
    } else if (av_channel_layout_copy(&layout, &frame.ch_layout) < 0) {
      return false;
    }
    SwrContext* made = nullptr;
    const int set = swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_S16, rate, &layout,
                                        static_cast<AVSampleFormat>(frame.format), rate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    converter.reset(made);
    if (set < 0 || swr_init(made) < 0) {
      converter.reset();
      return false;
    }
    fromFormat = frame.format;
    return true;
  }
};

}  // namespace

std::optional<WaveData> FfmpegWaveDecoder::Decode(const std::vector<std::uint8_t>& file) { return Decode(file, {}); }

std::optional<WaveData> FfmpegWaveDecoder::Decode(const std::vector<std::uint8_t>& file,
                                                  const DecodeProgress& progress) {
  // Only the header is looked at here: the demuxer reads the samples as
  // they are decoded, so a long sound starts as soon as a short one.
  const std::optional<WaveChunks> chunks = WaveChunks::Header(file);
  std::optional<WaveData> decoded = chunks ? WaveData::DecodedFrom(*chunks) : std::nullopt;
  if (!decoded) return std::nullopt;
  WaveData& w = *decoded;
  // ADPCM is decoded a whole block at a time: a block cut short at the end
  // is left out.
  std::size_t size = chunks->dataSize;
  if (chunks->BlockCodec() && chunks->BlockAlign() > 0) size = size / chunks->BlockAlign() * chunks->BlockAlign();
  const Demuxer demuxer(Memory{WaveChunks::Head(chunks->format, size), file.data() + chunks->dataAt, size});
  if (!demuxer.format || demuxer.format->nb_streams < 1) return std::nullopt;
  const AVCodecParameters* stream = demuxer.format->streams[0]->codecpar;
  const AVCodec* codec = stream->codec_type == AVMEDIA_TYPE_AUDIO ? avcodec_find_decoder(stream->codec_id) : nullptr;
  if (!codec) return std::nullopt;
  const CodecOwner decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream) < 0) return std::nullopt;
  decoder->thread_count = 1;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return std::nullopt;
  const PacketOwner packet(av_packet_alloc());
  const FrameOwner frame(av_frame_alloc());
  if (!packet || !frame) return std::nullopt;

  Int16Output output{w.channels, static_cast<int>(w.sampleRate)};
  const auto deadline = std::chrono::steady_clock::now() + kLongestDecoding;
  const auto wanted = [&] {
    return (!progress.wanted || progress.wanted()) && std::chrono::steady_clock::now() < deadline;
  };
  // Every decoded piece is final: handed on at once.
  std::size_t handed = 0;
  const auto hand = [&] {
    if (progress.samples && w.samples.size() > handed) progress.samples(w.samples.data() + handed, w.samples.size() - handed);
    handed = w.samples.size();
  };
  for (bool ended = false; !ended;) {
    if (!wanted()) return std::nullopt;
    if (av_read_frame(demuxer.format, packet.get()) < 0) {
      // The end, or a file damaged past here: what the decoder still holds.
      ended = true;
      avcodec_send_packet(decoder.get(), nullptr);
    } else {
      const bool ours = packet->stream_index == 0;
      // A packet the decoder refuses is left out; the sound goes on.
      if (ours) avcodec_send_packet(decoder.get(), packet.get());
      av_packet_unref(packet.get());
      if (!ours) continue;
    }
    while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
      // A medium that cannot be converted is refused, as the framework does.
      const bool converted = output.Add(*frame, w.samples);
      av_frame_unref(frame.get());
      if (!converted) return std::nullopt;
      hand();
      if (!wanted()) return std::nullopt;
    }
  }
  if (w.samples.empty()) return std::nullopt;
  return decoded;
}

}  // namespace gv
