#include "platform/qt/media/FfmpegMovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <atomic>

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

struct FfmpegMovieDecoder::State {
  std::function<bool()> wanted;
  AVFormatContext* format = nullptr;
  int pictureStream = -1;
  int soundStream = -1;
  CodecOwner picture;
  CodecOwner sound;
  bool declaresBreaks = false;
  // The reading's.
  PacketOwner packet{av_packet_alloc()};
  FrameOwner frame{av_frame_alloc()};
  // How far the picture packets reach, from the first one's time.
  std::int64_t firstPictureReadUs = AV_NOPTS_VALUE;
  std::int64_t picturesReadUs = 0;
  std::size_t pictureBytesRead = 0;
  // The pictures' decoding's.
  PacketQueue pictures;
  PacketOwner picturePacket{av_packet_alloc()};
  FrameOwner pictureFrame{av_frame_alloc()};
  bool pictureFlushed = false;  // the queue closed and the decoder told so
  bool skipToKey = false;       // packets up to the next key picture are passed over
  std::int64_t skippedToUs = INT64_MIN;  // the key picture the last skip went to
  bool pictureDone = false;
  std::atomic<std::size_t> pictureBytesTried{0};
  std::int64_t firstPictureTriedUs = AV_NOPTS_VALUE;
  std::atomic<std::int64_t> pictureTriedUs{0};
  std::atomic<bool> anyPicture{false};
  std::atomic<int> passedOver{0};
  std::int64_t startUs = 0;  // the movie's start, in the file's time
  std::shared_ptr<PixelPool> pixelPool = std::make_shared<PixelPool>();

  // The pictures' conversion, made again when the frames change.
  ScalerOwner scaler;
  int scaledWidth = 0, scaledHeight = 0, scaledFormat = AV_PIX_FMT_NONE;
  int scaledSpace = -1, scaledRange = -1;
  std::int64_t frameUs = 0;  // a frame's length where a frame does not tell
  std::int64_t nextPictureUs = 0;  // a picture without a time follows the one before
  // A file that stores no presentation times (AVI) gives the frames of a
  // decoder that reorders them the times of the packets that made them
  // come out, late by the reordering. The packets' times in decoding order
  // are kept instead, and each frame takes the earliest: frames come out
  // in presentation order. Not once a packet shows a presentation time of
  // its own.
  bool reorders = false;
  bool presentationStored = false;
  std::multiset<std::int64_t> packetTimes;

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
  bool picturePending = false;  // the pictures' decoding's

  ~State() {
    av_channel_layout_uninit(&resampledLayout);
    avformat_close_input(&format);
  }

  bool Wanted() const { return !wanted || wanted(); }

  static int Interrupt(void* opaque) { return static_cast<State*>(opaque)->Wanted() ? 0 : 1; }

  std::int64_t TimeOf(std::int64_t timestamp, int stream) const {
    return av_rescale_q(timestamp, format->streams[stream]->time_base, AV_TIME_BASE_Q) - startUs;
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

  // The time of the next frame out of the picture's decoder, in the
  // stream's time base.
  std::int64_t FrameStamp(const AVFrame& f) {
    if (packetTimes.empty()) return f.best_effort_timestamp;
    const std::int64_t earliest = *packetTimes.begin();
    packetTimes.erase(packetTimes.begin());
    return earliest;
  }

  void KeepPacketTime(const AVPacket& p) {
    if (!reorders || presentationStored) return;
    if (p.pts != AV_NOPTS_VALUE && p.dts != AV_NOPTS_VALUE && p.pts != p.dts) {
      presentationStored = true;
      packetTimes.clear();
      return;
    }
    // An empty packet (a dropped frame of an AVI) makes no frame.
    const std::int64_t time = p.dts != AV_NOPTS_VALUE ? p.dts : p.pts;
    if (p.size <= 0 || time == AV_NOPTS_VALUE) return;
    packetTimes.insert(time);
    while (packetTimes.size() > kMostPacketTimes) packetTimes.erase(packetTimes.begin());
  }

  // The frame's time and length into `into`, then its pixels unless
  // `place` passes it over.
  bool TakePicture(DecodedPicture& into, const std::function<FfmpegMovieDecoder::Placed(DecodedPicture&)>& place) {
    const AVFrame& f = *pictureFrame;
    const std::int64_t stamp = FrameStamp(f);
    const std::int64_t start = stamp != AV_NOPTS_VALUE ? TimeOf(stamp, pictureStream) : nextPictureUs;
    const std::int64_t stated = DurationOf(f);
    const std::int64_t duration =
        stated > 0 ? av_rescale_q(stated, format->streams[pictureStream]->time_base, AV_TIME_BASE_Q) : frameUs;
    nextPictureUs = start + duration;
    anyPicture = true;
    into.startUs = start;
    into.durationUs = duration;
    const FfmpegMovieDecoder::Placed placed = place ? place(into) : FfmpegMovieDecoder::Placed::Show;
    if (placed != FfmpegMovieDecoder::Placed::Show) {
      ++passedOver;
      // Frames of packets sent before the last skip ended do not skip
      // again.
      if (placed == FfmpegMovieDecoder::Placed::SkipToKey && start >= skippedToUs) skipToKey = true;
      return false;
    }
    return Convert(f, into);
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

  // One frame out of the decoder, if it has one ready: true when it gave
  // one; `pending` is cleared once it wants another packet, or has ended.
  static bool Receive(AVCodecContext& decoder, AVFrame& into, bool& pending) {
    if (avcodec_receive_frame(&decoder, &into) >= 0) return true;
    pending = false;
    return false;
  }

  void EndOfReading() {
    readEnd = true;
    // What the sound's decoder still holds comes out as it is drained; the
    // pictures' as their queue runs out.
    if (sound) avcodec_send_packet(sound.get(), nullptr);
    soundPending = sound != nullptr;
    pictures.Close();
  }

  void TrySending(AVPacket& p) {
    pictureBytesTried += static_cast<std::size_t>(std::max(p.size, 0));
    const std::int64_t time = p.dts != AV_NOPTS_VALUE ? p.dts : p.pts;
    if (time != AV_NOPTS_VALUE) {
      const std::int64_t at = TimeOf(time, pictureStream);
      if (firstPictureTriedUs == AV_NOPTS_VALUE) firstPictureTriedUs = at;
      pictureTriedUs = std::max(pictureTriedUs.load(), at - firstPictureTriedUs);
    }
    // A packet the decoder refuses is passed over.
    if (avcodec_send_packet(picture.get(), &p) >= 0) KeepPacketTime(p);
    picturePending = true;
  }
};

FfmpegMovieDecoder::FfmpegMovieDecoder(std::unique_ptr<State> state) : s_(std::move(state)) {}
FfmpegMovieDecoder::~FfmpegMovieDecoder() = default;

std::unique_ptr<FfmpegMovieDecoder> FfmpegMovieDecoder::Open(const std::string& path, bool picture,
                                                             std::function<bool()> wanted) {
  auto s = std::make_unique<State>();
  s->wanted = std::move(wanted);
  if (!s->packet || !s->frame || !s->picturePacket || !s->pictureFrame) return nullptr;
  s->format = avformat_alloc_context();
  if (!s->format) return nullptr;
  s->format->interrupt_callback = {&State::Interrupt, s.get()};
  // The context is freed on failure.
  if (avformat_open_input(&s->format, path.c_str(), nullptr, nullptr) < 0) return nullptr;
  // A file whose streams cannot all be probed still plays what it can.
  avformat_find_stream_info(s->format, nullptr);
  if (!s->Wanted()) return nullptr;
  AVFormatContext& f = *s->format;
  if (picture)
    for (unsigned i = 0; i < f.nb_streams; ++i) {
      const AVStream& st = *f.streams[i];
      // A cover picture of a sound file is no movie.
      if (st.codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st.disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
      s->picture = DecoderOf(st, true);
      // A movie whose picture cannot be decoded is refused.
      if (!s->picture) return nullptr;
      s->pictureStream = static_cast<int>(i);
      const AVCodecDescriptor* described = avcodec_descriptor_get(st.codecpar->codec_id);
      s->reorders = described && (described->props & AV_CODEC_PROP_REORDER);
      const AVRational rate = st.avg_frame_rate.num > 0 ? st.avg_frame_rate : st.r_frame_rate;
      s->frameUs = rate.num > 0 && rate.den > 0 ? av_rescale(1'000'000, rate.den, rate.num) : 100'000;
      break;
    }
  const int sound = av_find_best_stream(&f, AVMEDIA_TYPE_AUDIO, -1, s->pictureStream, nullptr, 0);
  if (sound >= 0) {
    // A sound that cannot be decoded leaves the movie silent.
    s->sound = DecoderOf(*f.streams[sound], false);
    if (s->sound) s->soundStream = sound;
  }
  if (!s->picture && !s->sound) return nullptr;
  s->startUs = f.start_time != AV_NOPTS_VALUE ? f.start_time : 0;
  s->declaresBreaks = f.iformat && (f.iformat->flags & AVFMT_TS_DISCONT);
  return std::unique_ptr<FfmpegMovieDecoder>(new FfmpegMovieDecoder(std::move(s)));
}

bool FfmpegMovieDecoder::HasPicture() const { return s_->picture != nullptr; }
int FfmpegMovieDecoder::Width() const { return s_->picture ? s_->picture->width : 0; }
int FfmpegMovieDecoder::Height() const { return s_->picture ? s_->picture->height : 0; }
bool FfmpegMovieDecoder::HasSound() const { return s_->sound != nullptr; }
int FfmpegMovieDecoder::SoundRate() const { return s_->sound ? s_->sound->sample_rate : 0; }
int FfmpegMovieDecoder::SoundChannels() const { return s_->sound ? s_->sound->ch_layout.nb_channels : 0; }
bool FfmpegMovieDecoder::DeclaresBreaks() const { return s_->declaresBreaks; }
std::int64_t FfmpegMovieDecoder::SoundEndUs() const { return s_->soundEndUs; }
std::size_t FfmpegMovieDecoder::QueuedPictures() const { return s_->pictures.Count(); }
std::size_t FfmpegMovieDecoder::QueuedPictureBytes() const { return s_->pictures.Bytes(); }
std::int64_t FfmpegMovieDecoder::PicturesReadUs() const { return s_->picturesReadUs; }
std::size_t FfmpegMovieDecoder::PictureBytesRead() const { return s_->pictureBytesRead; }
std::size_t FfmpegMovieDecoder::PictureBytesTried() const { return s_->pictureBytesTried; }
std::int64_t FfmpegMovieDecoder::PictureTriedUs() const { return s_->pictureTriedUs; }
bool FfmpegMovieDecoder::AnyPicture() const { return s_->anyPicture; }
int FfmpegMovieDecoder::PicturesPassedOver() const { return s_->passedOver; }
void FfmpegMovieDecoder::StopPictures() { s_->pictures.Cancel(); }

bool FfmpegMovieDecoder::ConvertSoundTo(const SoundFormat& format) {
  if (!s_->sound || format.rate <= 0 || format.channels <= 0 || format.channels > AV_NUM_DATA_POINTERS * 4)
    return false;
  s_->out = format;
  s_->converting = true;
  s_->resampler.reset();
  return true;
}

FfmpegMovieDecoder::Piece FfmpegMovieDecoder::Read(std::vector<std::uint8_t>& samples, SoundPiece& sound) {
  State& s = *s_;
  for (;;) {
    if (s.soundPending && State::Receive(*s.sound, *s.frame, s.soundPending)) {
      s.TakeSound(samples, sound);
      av_frame_unref(s.frame.get());
      return Sound;
    }
    if (s.readEnd) {
      // The sound's decoder is drained: what the resampler still holds
      // comes last.
      if (s.resampler && !s.resamplerDrained) {
        s.resamplerDrained = true;
        const std::size_t had = samples.size();
        sound.startUs = s.soundEndUs;
        s.Resample(nullptr, 0, samples);
        sound.durationUs = std::int64_t(samples.size() - had) / s.out.BytesPerFrame() * 1'000'000 / s.out.rate;
        if (samples.size() > had) return Sound;
      }
      return End;
    }
    if (!s.Wanted()) {
      s.EndOfReading();
      continue;
    }
    const int r = av_read_frame(s.format, s.packet.get());
    if (r == AVERROR(EAGAIN)) continue;
    if (r < 0) {
      // The end, or a file damaged or cut from here on: it ends with what
      // it held.
      s.EndOfReading();
      continue;
    }
    AVPacket& p = *s.packet;
    if (p.stream_index == s.pictureStream && s.picture) {
      const std::int64_t time = p.pts != AV_NOPTS_VALUE ? p.pts : p.dts;
      if (time != AV_NOPTS_VALUE) {
        const std::int64_t at = s.TimeOf(time, s.pictureStream);
        if (s.firstPictureReadUs == AV_NOPTS_VALUE) s.firstPictureReadUs = at;
        s.picturesReadUs = std::max(s.picturesReadUs, at - s.firstPictureReadUs);
      }
      s.pictureBytesRead += static_cast<std::size_t>(std::max(p.size, 0));
      s.pictures.Push(p);
      return Picture;
    }
    // A packet the decoder refuses is passed over.
    if (p.stream_index == s.soundStream && s.sound) {
      avcodec_send_packet(s.sound.get(), &p);
      s.soundPending = true;
    }
    av_packet_unref(&p);
  }
}

FfmpegMovieDecoder::Decoded FfmpegMovieDecoder::DecodePicture(DecodedPicture& picture,
                                                             const std::function<Placed(DecodedPicture&)>& place,
                                                             bool wait) {
  State& s = *s_;
  if (!s.picture || s.pictureDone) return Decoded::End;
  for (;;) {
    if (s.picturePending) {
      const int got = avcodec_receive_frame(s.picture.get(), s.pictureFrame.get());
      if (got >= 0) {
        const bool shown = s.TakePicture(picture, place);
        av_frame_unref(s.pictureFrame.get());
        // A frame passed over, or that cannot be converted, is passed over
        // like one that does not decode.
        if (shown) return Decoded::Picture;
        continue;
      }
      s.picturePending = false;
      if (s.pictureFlushed) {
        s.pictureDone = true;
        return Decoded::End;
      }
    }
    switch (s.pictures.Pop(*s.picturePacket, wait)) {
      case PacketQueue::Took::Empty: return Decoded::NotYet;
      case PacketQueue::Took::Cancelled: s.pictureDone = true; return Decoded::End;
      case PacketQueue::Took::Closed:
        avcodec_send_packet(s.picture.get(), nullptr);
        s.pictureFlushed = true;
        s.picturePending = true;
        break;
      case PacketQueue::Took::Packet:
        // The frames still in the decoder come out, late, and are passed
        // over as they come.
        if (s.skipToKey && !(s.picturePacket->flags & AV_PKT_FLAG_KEY)) {
          ++s.passedOver;
        } else {
          if (s.skipToKey) {
            s.skipToKey = false;
            const AVPacket& key = *s.picturePacket;
            const std::int64_t time = key.pts != AV_NOPTS_VALUE ? key.pts : key.dts;
            if (time != AV_NOPTS_VALUE) s.skippedToUs = s.TimeOf(time, s.pictureStream);
          }
          s.TrySending(*s.picturePacket);
        }
        av_packet_unref(s.picturePacket.get());
        break;
    }
  }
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
        if (!s_->picture) return End;
        break;
    }
  }
}

}  // namespace gv
