#include "platform/qt/media/FfmpegMovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "platform/qt/media/FfmpegOwners.h"
#include "platform/qt/media/PacketQueue.h"

namespace gv {
namespace {

// The largest picture shown: larger ones are passed over, as a decoder's
// own limits would.
constexpr int kLargestSide = 16384;
constexpr std::int64_t kLargestArea = 64LL * 1024 * 1024;
// Decoding threads of a picture: more do not pay for the movies played.
constexpr unsigned kMostDecodingThreads = 4;
// Packet times kept for the frames still in a decoder: more than any
// decoder holds; the earliest of more are those of packets that made no
// frame.
constexpr std::size_t kMostPacketTimes = 64;
// How far into a file its streams are looked for: as far as the reading
// holds picture packets ahead of the sound.
constexpr std::int64_t kMostProbedBytes = std::int64_t{64} << 20;

// How much longer each picture packet's decoding takes, for tests.
std::atomic<int> slowPicturesMs{0};

AVSampleFormat SampleFormatOf(SoundFormat::Kind kind) {
  switch (kind) {
    case SoundFormat::UInt8: return AV_SAMPLE_FMT_U8;
    case SoundFormat::Int16: return AV_SAMPLE_FMT_S16;
    case SoundFormat::Int32: return AV_SAMPLE_FMT_S32;
    case SoundFormat::Float: return AV_SAMPLE_FMT_FLT;
  }
  return AV_SAMPLE_FMT_S16;
}

std::int64_t DurationOf(const AVFrame& frame) {
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 30, 100)
  return frame.duration;
#else
  return frame.pkt_duration;
#endif
}

// The pixel format without the full range that the old JPEG formats carry
// in their names: the range is given to the conversion on its own, as
// libswscale asks.
AVPixelFormat WithoutRange(int format, bool& fullRange) {
  fullRange = true;
  switch (format) {
    case AV_PIX_FMT_YUVJ420P: return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: return AV_PIX_FMT_YUV411P;
    default: fullRange = false; return static_cast<AVPixelFormat>(format);
  }
}

// A decoder of the stream, or nothing.
CodecOwner DecoderOf(const AVStream& stream, bool threaded) {
  const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) return nullptr;
  CodecOwner decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) return nullptr;
  decoder->pkt_timebase = stream.time_base;
  decoder->thread_count =
      threaded ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecodingThreads)) : 1;
  if (avcodec_open2(decoder.get(), codec, nullptr) < 0) return nullptr;
  return decoder;
}

}  // namespace

// Shared by the decoder's thread, which takes, and the threads that let go
// of its pictures (the window thread), which give back.
class PixelPool {
 public:
  ~PixelPool() {
    for (std::uint8_t* p : free_) av_free(p);
  }
  std::uint8_t* Take(std::size_t size) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (size == size_ && !free_.empty()) {
        std::uint8_t* p = free_.back();
        free_.pop_back();
        return p;
      }
    }
    return static_cast<std::uint8_t*>(av_malloc(size));
  }
  void Give(std::uint8_t* p, std::size_t size) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      // Pictures of another size are the ones kept from now on.
      if (size != size_) {
        for (std::uint8_t* old : free_) av_free(old);
        free_.clear();
        size_ = size;
      }
      if (free_.size() < kKept) {
        free_.push_back(p);
        return;
      }
    }
    av_free(p);
  }

 private:
  // The pictures decoded ahead, the one shown and one on its way.
  static constexpr std::size_t kKept = 8;
  std::mutex mutex_;
  std::size_t size_ = 0;
  std::vector<std::uint8_t*> free_;
};

void FreePixels::operator()(std::uint8_t* p) const {
  if (pool)
    pool->Give(p, size);
  else
    av_free(p);
}

// The pictures' half: the picture stream's decoder and all it keeps, worked
// on by the pictures' decoding alone; its counts are read from any thread.
struct FfmpegMovieDecoder::Pictures {
  CodecOwner decoder;
  AVRational timeBase{1, 1};
  std::int64_t startUs = 0;  // the movie's start, in the file's time
  bool intraOnly = false;
  std::int64_t frameUs = 0;  // a frame's length where a frame does not tell
  // The queue is the reading's way in: it pushes, closes and lets go of
  // what is past; the decoding pops.
  PacketQueue queue;
  PacketOwner packet{av_packet_alloc()};
  FrameOwner frame{av_frame_alloc()};
  bool pending = false;  // the decoder may have frames to give
  bool flushed = false;  // the queue closed and the decoder told so
  bool done = false;
  // The decoding let go of packets up to a key picture: it starts afresh
  // there. Until a picture at or after the key's time comes, those before
  // it are its leading pictures, made from what was let go.
  bool restart = false;
  std::int64_t leadingBeforeUs = kNoTime;
  bool keyFed = false;  // a key picture has been sent to the decoder
  std::shared_ptr<PixelPool> pixelPool = std::make_shared<PixelPool>();

  // What it was given and gave.
  std::atomic<std::size_t> packetsSent{0}, packetsFed{0}, bytesFed{0};
  std::atomic<int> framesOut{0}, passedOver{0};
  std::atomic<bool> anyPicture{false}, ended{false};

  // The pictures' conversion, made again when the frames change.
  ScalerOwner scaler;
  int scaledWidth = 0, scaledHeight = 0, scaledFormat = AV_PIX_FMT_NONE;
  int scaledSpace = -1, scaledRange = -1;
  std::int64_t nextPictureUs = 0;  // a picture without a time follows the one before
  // A file that stores no presentation times (AVI) gives the frames of a
  // decoder that reorders them the times of the packets that made them
  // come out, late by the reordering. The packets' times in decoding order
  // are kept instead, and each frame takes the earliest: frames come out
  // in presentation order. Not once a packet shows a presentation time of
  // its own.
  bool reorders = false;
  bool presentationStored = false;
  bool someWithout = false;  // packets without a presentation time were taken
  std::multiset<std::int64_t> packetTimes;

  std::int64_t TimeOf(std::int64_t timestamp) const {
    return av_rescale_q(timestamp, timeBase, AV_TIME_BASE_Q) - startUs;
  }
  // A packet's own time, and where its picture ends; kNoTime without one.
  std::int64_t StartOf(const AVPacket& p) const {
    const std::int64_t time = p.pts != AV_NOPTS_VALUE ? p.pts : p.dts;
    return time != AV_NOPTS_VALUE ? TimeOf(time) : kNoTime;
  }
  std::int64_t LengthOf(const AVPacket& p) const {
    return p.duration > 0 ? av_rescale_q(p.duration, timeBase, AV_TIME_BASE_Q) : frameUs;
  }
  std::int64_t EndOf(const AVPacket& p) const {
    const std::int64_t start = StartOf(p);
    return start != kNoTime ? start + LengthOf(p) : kNoTime;
  }
  // The frames' times are their packets' ones, so each packet must make
  // its frame, and where the file stores no presentation times, one taken
  // after a skip could come out at the time of a picture the decoder left
  // out: none is skipped.
  bool TimedByPackets() const { return reorders && !presentationStored; }
  bool Unskippable(Decoding decoding) const {
    return TimedByPackets() && (decoding == Decoding::NonReference || someWithout);
  }

  // The frame in 32-bit RGB; false when it cannot be converted.
  bool Convert(const AVFrame& f, DecodedPicture& into) {
    const int w = f.width, h = f.height;
    if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide || std::int64_t{w} * h > kLargestArea) return false;
    bool fullRange = false;
    const AVPixelFormat from = WithoutRange(f.format, fullRange);
    const AVPixFmtDescriptor* described = av_pix_fmt_desc_get(from);
    if (!described) return false;
    if (!scaler || w != scaledWidth || h != scaledHeight || f.format != scaledFormat) {
      // Bicubic, as ffmpeg itself converts: the chroma of subsampled
      // frames is brought to every pixel the same way.
      scaler.reset(sws_getContext(w, h, from, w, h, AV_PIX_FMT_RGB32, SWS_BICUBIC, nullptr, nullptr, nullptr));
      scaledWidth = w;
      scaledHeight = h;
      scaledFormat = f.format;
      scaledSpace = scaledRange = -1;
      if (!scaler) return false;
    }
    // The frame's own colour matrix and range, where it gives them.
    const int space = f.colorspace == AVCOL_SPC_UNSPECIFIED ? SWS_CS_DEFAULT : f.colorspace;
    const int range = f.color_range == AVCOL_RANGE_JPEG || fullRange ? 1 : 0;
    if (space != scaledSpace || range != scaledRange) {
      const bool yuv = !(described->flags & AV_PIX_FMT_FLAG_RGB) && described->nb_components >= 3;
      if (yuv)
        sws_setColorspaceDetails(scaler.get(), sws_getCoefficients(space), range, sws_getCoefficients(SWS_CS_DEFAULT),
                                 1, 0, 1 << 16, 1 << 16);
      scaledSpace = space;
      scaledRange = range;
    }
    const int stride = FFALIGN(w * 4, 64);
    const std::size_t bytes = std::size_t(stride) * h;
    std::unique_ptr<std::uint8_t, FreePixels> pixels(pixelPool->Take(bytes), FreePixels{pixelPool, bytes});
    if (!pixels) return false;
    std::uint8_t* planes[4] = {pixels.get(), nullptr, nullptr, nullptr};
    const int strides[4] = {stride, 0, 0, 0};
    if (sws_scale(scaler.get(), f.data, f.linesize, 0, h, planes, strides) != h) return false;
    // A movie's picture is opaque whatever alpha its frames carry.
    if (described->flags & AV_PIX_FMT_FLAG_ALPHA)
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels.get() + std::size_t(y) * stride);
        for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
      }
    into.pixels = std::move(pixels);
    into.width = w;
    into.height = h;
    into.stride = stride;
    return true;
  }

  // The time of the next frame out of the decoder, in the stream's time
  // base.
  std::int64_t FrameStamp(const AVFrame& f) {
    if (packetTimes.empty()) return f.best_effort_timestamp;
    const std::int64_t earliest = *packetTimes.begin();
    packetTimes.erase(packetTimes.begin());
    return earliest;
  }

  // Whether the file stores presentation times, from any packet taken.
  void LookForPresentationTimes(const AVPacket& p) {
    if (!reorders || presentationStored) return;
    if (p.pts == AV_NOPTS_VALUE) someWithout = true;
    if (p.pts != AV_NOPTS_VALUE && p.dts != AV_NOPTS_VALUE && p.pts != p.dts) {
      presentationStored = true;
      packetTimes.clear();
    }
  }

  void KeepPacketTime(const AVPacket& p) {
    if (!TimedByPackets()) return;
    // An empty packet (a dropped frame of an AVI) makes no frame.
    const std::int64_t time = p.dts != AV_NOPTS_VALUE ? p.dts : p.pts;
    if (p.size <= 0 || time == AV_NOPTS_VALUE) return;
    packetTimes.insert(time);
    while (packetTimes.size() > kMostPacketTimes) packetTimes.erase(packetTimes.begin());
  }

  // The frame's time and length into `into`, then its pixels unless
  // `place` passes it over; false when it is not handed on.
  bool TakePicture(DecodedPicture& into, const std::function<Placed(DecodedPicture&)>& place) {
    const AVFrame& f = *frame;
    const std::int64_t stamp = FrameStamp(f);
    const std::int64_t start = stamp != AV_NOPTS_VALUE ? TimeOf(stamp) : nextPictureUs;
    const std::int64_t stated = DurationOf(f);
    const std::int64_t duration = stated > 0 ? av_rescale_q(stated, timeBase, AV_TIME_BASE_Q) : frameUs;
    nextPictureUs = start + duration;
    if (leadingBeforeUs != kNoTime) {
      if (start < leadingBeforeUs) {
        ++passedOver;
        return false;
      }
      leadingBeforeUs = kNoTime;
    }
    anyPicture = true;
    into.startUs = start;
    into.durationUs = duration;
    // A picture passed over, or that cannot be converted, is counted.
    if ((place && place(into) != Placed::Show) || !Convert(f, into)) {
      ++passedOver;
      return false;
    }
    return true;
  }

  // The packet's place ahead, as the choice of its decoding sees it.
  PacketAhead Ahead(const AVPacket& p, std::int64_t shiftUs) const {
    const auto on = [](std::int64_t us, std::int64_t shift) { return us == kNoTime ? us : us + shift; };
    PacketAhead ahead;
    ahead.startUs = on(StartOf(p), shiftUs);
    ahead.durationUs = LengthOf(p);
    ahead.key = (p.flags & AV_PKT_FLAG_KEY) != 0;
    queue.LookAtFirstKey(
        [&](const AVPacket& key, std::int64_t keyShiftUs) { ahead.nextKeyUs = on(StartOf(key), keyShiftUs); });
    return ahead;
  }

  // The decoder starts afresh at the key picture `key`: the frames it holds
  // are lost (counted once the decoding ends), and so are the times kept
  // for them.
  void StartAgainAt(const AVPacket& key) {
    avcodec_flush_buffers(decoder.get());
    pending = false;
    packetTimes.clear();
    restart = false;
    leadingBeforeUs = StartOf(key);
  }

  // The packet taken off the queue, decoded as `choose` says.
  void Take(AVPacket& p, const PacketQueue::Taken& taken,
            const std::function<Decoding(const PacketAhead&)>& choose) {
    LookForPresentationTimes(p);
    if ((restart || taken.afterGap) && !intraOnly) StartAgainAt(p);
    const std::int64_t start = StartOf(p);
    Decoding decoding = Decoding::All;
    if (leadingBeforeUs != kNoTime && start != kNoTime && start < leadingBeforeUs)
      // A leading picture, let go once out however it is decoded: no
      // picture after the key is made from it, and no choice of its own
      // skips the key's GOP.
      decoding = Decoding::NonReference;
    else if (choose && p.size > 0)
      decoding = choose(Ahead(p, taken.shiftUs));
    if (Unskippable(decoding)) decoding = Decoding::All;
    if (decoding == Decoding::SkipToKey) {
      ++passedOver;
      if (!intraOnly) {
        queue.LetGoToKey();
        restart = true;
      }
      return;
    }
    decoder->skip_frame = decoding == Decoding::NonReference ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    Send(p);
  }

  void Send(AVPacket& p) {
    if (const int ms = slowPicturesMs; ms > 0 && p.size > 0) queue.WaitForCancel(std::chrono::milliseconds(ms));
    // A packet the decoder refuses is passed over: it is fed all the same,
    // and makes no picture.
    if (avcodec_send_packet(decoder.get(), &p) >= 0) KeepPacketTime(p);
    pending = true;
    if (p.size <= 0) return;
    ++packetsSent;
    keyFed = keyFed || (p.flags & AV_PKT_FLAG_KEY) != 0;
    if (keyFed) ++packetsFed;
    bytesFed += static_cast<std::size_t>(p.size);
  }

  Decoded Decode(DecodedPicture& picture, const PictureChoices& choices, bool wait) {
    if (done) return Decoded::End;
    for (;;) {
      if (pending) {
        if (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
          ++framesOut;
          const bool shown = TakePicture(picture, choices.place);
          av_frame_unref(frame.get());
          if (shown) return Decoded::Picture;
          continue;
        }
        pending = false;
        if (flushed) return End();
      }
      PacketQueue::Taken taken;
      switch (queue.Pop(*packet, taken, wait)) {
        case PacketQueue::Took::Empty: return Decoded::NotYet;
        case PacketQueue::Took::Cancelled: return End();
        case PacketQueue::Took::Closed:
          avcodec_send_packet(decoder.get(), nullptr);
          flushed = true;
          pending = true;
          break;
        case PacketQueue::Took::Packet:
          Take(*packet, taken, choices.decoding);
          av_packet_unref(packet.get());
          break;
      }
    }
  }

  Decoded End() {
    done = true;
    ended = true;
    return Decoded::End;
  }

  int PassedOver() const {
    const int letGo = passedOver + queue.LetGo();
    if (!ended) return letGo;
    // What the decoder was given and never gave, and what it was never
    // given, is not shown either.
    const int lost = static_cast<int>(packetsSent) - framesOut;
    return letGo + std::max(lost, 0) + static_cast<int>(queue.Pictures());
  }
};

// The reading's half: the file, its sound's decoder and the sound's
// conversion, worked on by the reading alone.
struct FfmpegMovieDecoder::Reading {
  std::function<bool()> wanted;
  AVFormatContext* format = nullptr;
  Pictures* pictures = nullptr;  // where the picture packets go
  int pictureStream = -1;
  int soundStream = -1;
  CodecOwner sound;
  bool declaresBreaks = false;
  std::int64_t startUs = 0;  // the movie's start, in the file's time
  PacketOwner packet{av_packet_alloc()};
  FrameOwner frame{av_frame_alloc()};
  // How far the picture packets reach, from the first one's time, and
  // where the latest ends on the timeline, where `placing` puts them.
  std::int64_t firstPictureReadUs = AV_NOPTS_VALUE;
  std::int64_t picturesReadUs = 0;
  std::int64_t picturesReadEndUs = kNoTime;
  PacketPlacing placing;
  std::int64_t shiftUs = 0;       // the latest packet's place less its time
  std::int64_t reorderingUs = 0;  // how far a picture's time lies past its decoding's, at most

  // The sound's conversion, once asked for.
  bool converting = false;
  SoundFormat out;
  ResamplerOwner resampler;
  int resampledFormat = AV_SAMPLE_FMT_NONE, resampledRate = 0;
  AVChannelLayout resampledLayout{};
  bool resamplerDrained = false;
  std::atomic<std::int64_t> soundEndUs{0};

  // Where the reading is: packets left to read, frames left in a decoder.
  bool readEnd = false;
  bool soundPending = false;

  ~Reading() {
    av_channel_layout_uninit(&resampledLayout);
    avformat_close_input(&format);
  }

  bool Wanted() const { return !wanted || wanted(); }

  static int Interrupt(void* opaque) { return static_cast<Reading*>(opaque)->Wanted() ? 0 : 1; }

  std::int64_t TimeOf(std::int64_t timestamp, int stream) const {
    return av_rescale_q(timestamp, format->streams[stream]->time_base, AV_TIME_BASE_Q) - startUs;
  }

  // The resampler for the frame's sound.
  bool Resampler(const AVFrame& f) {
    if (resampler && f.format == resampledFormat && f.sample_rate == resampledRate &&
        av_channel_layout_compare(&f.ch_layout, &resampledLayout) == 0)
      return true;
    resampler.reset();
    av_channel_layout_uninit(&resampledLayout);
    AVChannelLayout from{}, to{};
    if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || f.ch_layout.nb_channels <= 0)
      av_channel_layout_default(&from, std::max(f.ch_layout.nb_channels, 1));
    else if (av_channel_layout_copy(&from, &f.ch_layout) < 0)
      return false;
    av_channel_layout_default(&to, out.channels);
    SwrContext* made = nullptr;
    const int set = swr_alloc_set_opts2(&made, &to, SampleFormatOf(out.kind), out.rate, &from,
                                        static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&from);
    av_channel_layout_uninit(&to);
    resampler.reset(made);
    if (set < 0 || !made || swr_init(made) < 0) {
      resampler.reset();
      return false;
    }
    resampledFormat = f.format;
    resampledRate = f.sample_rate;
    av_channel_layout_copy(&resampledLayout, &f.ch_layout);
    return true;
  }

  void TakeSound(std::vector<std::uint8_t>& samples, SoundPiece& piece) {
    const AVFrame& f = *frame;
    const std::int64_t length = f.sample_rate > 0 ? std::int64_t{f.nb_samples} * 1'000'000 / f.sample_rate : 0;
    const std::int64_t stamp = f.best_effort_timestamp;
    std::int64_t start = stamp != AV_NOPTS_VALUE ? TimeOf(stamp, soundStream) : soundEndUs.load();
    if (converting && f.sample_rate > 0 && f.nb_samples > 0 && Resampler(f)) {
      // What comes out of the resampler now started that much earlier.
      start -= swr_get_delay(resampler.get(), 1'000'000);
      Resample(const_cast<const std::uint8_t**>(f.extended_data), f.nb_samples, samples);
    }
    piece.startUs = start;
    piece.durationUs = length;
    soundEndUs = std::max(soundEndUs.load(), start + length);
  }

  // `count` samples of each channel through the resampler into `samples`;
  // none to have what it still holds.
  void Resample(const std::uint8_t** from, int count, std::vector<std::uint8_t>& samples) {
    const int most = swr_get_out_samples(resampler.get(), count);
    if (most <= 0) return;
    const std::size_t at = samples.size();
    samples.resize(at + std::size_t(most) * out.BytesPerFrame());
    std::uint8_t* into = samples.data() + at;
    const int got = swr_convert(resampler.get(), &into, most, from, count);
    samples.resize(at + std::size_t(std::max(got, 0)) * out.BytesPerFrame());
  }

  // One frame out of the sound's decoder, if it has one ready: true when
  // it gave one; `soundPending` is cleared once it wants another packet,
  // or has ended.
  bool ReceiveSound() {
    if (avcodec_receive_frame(sound.get(), frame.get()) >= 0) return true;
    soundPending = false;
    return false;
  }

  void EndOfReading() {
    readEnd = true;
    // What the sound's decoder still holds comes out as it is drained; the
    // pictures' as their queue runs out.
    if (sound) avcodec_send_packet(sound.get(), nullptr);
    soundPending = sound != nullptr;
    if (pictures) pictures->queue.Close();
  }

  void KeepPicture(AVPacket& p) {
    // Placed by their times in the decoding's order, which run on without
    // reordering, late by the reordering's delay: each then lies about
    // where the picture its decoding gives out lies, and a stream ends
    // with its last picture. A packet without one goes with the one before.
    const std::int64_t decoding = p.dts != AV_NOPTS_VALUE ? p.dts : p.pts;
    if (p.pts != AV_NOPTS_VALUE && p.dts != AV_NOPTS_VALUE)
      reorderingUs = std::max(reorderingUs, TimeOf(p.pts, pictureStream) - TimeOf(p.dts, pictureStream));
    if (placing && decoding != AV_NOPTS_VALUE) {
      const std::int64_t at = TimeOf(decoding, pictureStream) + reorderingUs;
      shiftUs = placing(at, pictures->LengthOf(p)) - at;
    }
    const std::int64_t time = p.pts != AV_NOPTS_VALUE ? p.pts : p.dts;
    if (time != AV_NOPTS_VALUE) {
      const std::int64_t at = TimeOf(time, pictureStream);
      if (firstPictureReadUs == AV_NOPTS_VALUE) firstPictureReadUs = at;
      picturesReadUs = std::max(picturesReadUs, at - firstPictureReadUs);
      const std::int64_t end = pictures->EndOf(p) + shiftUs;
      picturesReadEndUs = picturesReadEndUs == kNoTime ? end : std::max(picturesReadEndUs, end);
    }
    pictures->queue.Push(p, shiftUs);
  }
};

FfmpegMovieDecoder::FfmpegMovieDecoder(std::unique_ptr<Reading> reading, std::unique_ptr<Pictures> pictures)
    : pictures_(std::move(pictures)), reading_(std::move(reading)) {}
FfmpegMovieDecoder::~FfmpegMovieDecoder() = default;

std::unique_ptr<FfmpegMovieDecoder> FfmpegMovieDecoder::Open(const std::string& path, bool picture,
                                                             std::function<bool()> wanted) {
  auto r = std::make_unique<Reading>();
  r->wanted = std::move(wanted);
  if (!r->packet || !r->frame) return nullptr;
  r->format = avformat_alloc_context();
  if (!r->format) return nullptr;
  r->format->interrupt_callback = {&Reading::Interrupt, r.get()};
  // Heavy pictures can put a recording's first sound tens of megabytes in,
  // past the libraries' usual 5 MB look: the look may go as far as the
  // reading holds ahead, still bounded by the streams' time looked at.
  AVDictionary* options = nullptr;
  av_dict_set_int(&options, "probesize", kMostProbedBytes, 0);
  // The context is freed on failure.
  const int opened = avformat_open_input(&r->format, path.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return nullptr;
  // A file whose streams cannot all be probed still plays what it can.
  avformat_find_stream_info(r->format, nullptr);
  if (!r->Wanted()) return nullptr;
  AVFormatContext& f = *r->format;
  r->startUs = f.start_time != AV_NOPTS_VALUE ? f.start_time : 0;
  std::unique_ptr<Pictures> p;
  if (picture)
    for (unsigned i = 0; i < f.nb_streams; ++i) {
      const AVStream& st = *f.streams[i];
      // A cover picture of a sound file is no movie.
      if (st.codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st.disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
      p = std::make_unique<Pictures>();
      p->decoder = DecoderOf(st, true);
      // A movie whose picture cannot be decoded is refused.
      if (!p->decoder || !p->packet || !p->frame) return nullptr;
      r->pictureStream = static_cast<int>(i);
      r->pictures = p.get();
      p->timeBase = st.time_base;
      p->startUs = r->startUs;
      const AVCodecDescriptor* described = avcodec_descriptor_get(st.codecpar->codec_id);
      p->reorders = described && (described->props & AV_CODEC_PROP_REORDER);
      p->intraOnly = described && (described->props & AV_CODEC_PROP_INTRA_ONLY);
      const AVRational rate = st.avg_frame_rate.num > 0 ? st.avg_frame_rate : st.r_frame_rate;
      p->frameUs = rate.num > 0 && rate.den > 0 ? av_rescale(1'000'000, rate.den, rate.num) : 100'000;
      break;
    }
  const int sound = av_find_best_stream(&f, AVMEDIA_TYPE_AUDIO, -1, r->pictureStream, nullptr, 0);
  if (sound >= 0) {
    // A sound that cannot be decoded leaves the movie silent.
    r->sound = DecoderOf(*f.streams[sound], false);
    if (r->sound) r->soundStream = sound;
  }
  if (!p && !r->sound) return nullptr;
  r->declaresBreaks = f.iformat && (f.iformat->flags & AVFMT_TS_DISCONT);
  return std::unique_ptr<FfmpegMovieDecoder>(new FfmpegMovieDecoder(std::move(r), std::move(p)));
}

bool FfmpegMovieDecoder::HasPicture() const { return pictures_ != nullptr; }
int FfmpegMovieDecoder::Width() const { return pictures_ ? pictures_->decoder->width : 0; }
int FfmpegMovieDecoder::Height() const { return pictures_ ? pictures_->decoder->height : 0; }
bool FfmpegMovieDecoder::PicturesIntraOnly() const { return pictures_ && pictures_->intraOnly; }
bool FfmpegMovieDecoder::HasSound() const { return reading_->sound != nullptr; }
int FfmpegMovieDecoder::SoundRate() const { return reading_->sound ? reading_->sound->sample_rate : 0; }
int FfmpegMovieDecoder::SoundChannels() const {
  return reading_->sound ? reading_->sound->ch_layout.nb_channels : 0;
}
bool FfmpegMovieDecoder::DeclaresBreaks() const { return reading_->declaresBreaks; }
void FfmpegMovieDecoder::PlacePicturePacketsBy(PacketPlacing placing) { reading_->placing = std::move(placing); }
std::int64_t FfmpegMovieDecoder::SoundEndUs() const { return reading_->soundEndUs; }
std::size_t FfmpegMovieDecoder::QueuedPictures() const { return pictures_ ? pictures_->queue.Count() : 0; }
std::size_t FfmpegMovieDecoder::QueuedPictureBytes() const { return pictures_ ? pictures_->queue.Bytes() : 0; }
std::int64_t FfmpegMovieDecoder::PicturesReadUs() const { return reading_->picturesReadUs; }
std::int64_t FfmpegMovieDecoder::PicturesReadEndUs() const { return reading_->picturesReadEndUs; }
std::size_t FfmpegMovieDecoder::PicturePacketsFed() const { return pictures_ ? pictures_->packetsFed.load() : 0; }
std::size_t FfmpegMovieDecoder::PictureBytesFed() const { return pictures_ ? pictures_->bytesFed.load() : 0; }
bool FfmpegMovieDecoder::AnyPicture() const { return pictures_ && pictures_->anyPicture; }
int FfmpegMovieDecoder::PicturesPassedOver() const { return pictures_ ? pictures_->PassedOver() : 0; }
void FfmpegMovieDecoder::SlowPictureDecodingForTests(int ms) { slowPicturesMs = ms; }

void FfmpegMovieDecoder::StopPictures() {
  if (!pictures_) return;
  pictures_->ended = true;
  pictures_->queue.Cancel();
}

int FfmpegMovieDecoder::DropPastPictures(std::int64_t cutUs) {
  if (!pictures_) return 0;
  Pictures& p = *pictures_;
  return p.queue.LetGoWhile(
      [&](const AVPacket& packet, std::int64_t shiftUs) {
        const std::int64_t end = p.EndOf(packet);
        return end != kNoTime && end + shiftUs <= cutUs;
      },
      !p.intraOnly);
}

bool FfmpegMovieDecoder::ConvertSoundTo(const SoundFormat& format) {
  Reading& r = *reading_;
  if (!r.sound || format.rate <= 0 || format.channels <= 0 || format.channels > AV_NUM_DATA_POINTERS * 4)
    return false;
  r.out = format;
  r.converting = true;
  r.resampler.reset();
  return true;
}

FfmpegMovieDecoder::Piece FfmpegMovieDecoder::Read(std::vector<std::uint8_t>& samples, SoundPiece& sound) {
  Reading& r = *reading_;
  for (;;) {
    if (r.soundPending && r.ReceiveSound()) {
      r.TakeSound(samples, sound);
      av_frame_unref(r.frame.get());
      return Sound;
    }
    if (r.readEnd) {
      // The sound's decoder is drained: what the resampler still holds
      // comes last.
      if (r.resampler && !r.resamplerDrained) {
        r.resamplerDrained = true;
        const std::size_t had = samples.size();
        sound.startUs = r.soundEndUs;
        r.Resample(nullptr, 0, samples);
        sound.durationUs = std::int64_t(samples.size() - had) / r.out.BytesPerFrame() * 1'000'000 / r.out.rate;
        if (samples.size() > had) return Sound;
      }
      return End;
    }
    if (!r.Wanted()) {
      r.EndOfReading();
      continue;
    }
    const int got = av_read_frame(r.format, r.packet.get());
    if (got == AVERROR(EAGAIN)) continue;
    if (got < 0) {
      // The end, or a file damaged or cut from here on: it ends with what
      // it held.
      r.EndOfReading();
      continue;
    }
    AVPacket& p = *r.packet;
    if (p.stream_index == r.pictureStream && r.pictures) {
      r.KeepPicture(p);
      return Picture;
    }
    // A packet the decoder refuses is passed over.
    if (p.stream_index == r.soundStream && r.sound) {
      avcodec_send_packet(r.sound.get(), &p);
      r.soundPending = true;
    }
    av_packet_unref(&p);
  }
}

FfmpegMovieDecoder::Decoded FfmpegMovieDecoder::DecodePicture(DecodedPicture& picture, const PictureChoices& choices,
                                                             bool wait) {
  return pictures_ ? pictures_->Decode(picture, choices, wait) : Decoded::End;
}

FfmpegMovieDecoder::Piece FfmpegMovieDecoder::Next(DecodedPicture& picture, std::vector<std::uint8_t>& samples,
                                                   SoundPiece* sound) {
  SoundPiece piece;
  for (bool read = false;;) {
    switch (DecodePicture(picture, {}, false)) {
      case Decoded::Picture: return Picture;
      case Decoded::End:
        if (read) return End;
        break;
      case Decoded::NotYet: break;
    }
    switch (Read(samples, piece)) {
      case Picture: break;
      case Sound:
        if (sound) *sound = piece;
        return Sound;
      case End:
        read = true;
        // Without a picture stream the reading's end is the end.
        if (!pictures_) return End;
        break;
    }
  }
}

}  // namespace gv
