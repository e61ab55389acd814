#pragma once
// A movie (or a sound file) decoded by FFmpeg's own libraries: libavformat
// demuxes it, libavcodec decodes its picture and its sound, libswscale
// converts every frame from the pixel format its decoder reports into 32-bit
// RGB, and libswresample the sound into the samples an output asks for.
// Nothing of a frame's layout is taken from any label but the decoder's own.
// It works on the calling thread, one call at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gv {

class PixelPool;

// Pixels given back to the pool of the decoder that made them, which keeps
// a few for its next pictures: a new allocation of a picture's size costs
// the first touch of its pages, on some machines more than the conversion.
// Without a pool they are freed.
struct FreePixels {
  std::shared_ptr<PixelPool> pool;
  std::size_t size = 0;
  void operator()(std::uint8_t* p) const;
};

// A decoded picture: rows of `stride` bytes, each pixel a native 32-bit word
// 0xffRRGGBB (the window system's 32-bit RGB).
struct DecodedPicture {
  std::unique_ptr<std::uint8_t, FreePixels> pixels;
  int width = 0;
  int height = 0;
  int stride = 0;
  std::int64_t startUs = 0;     // its time, from the movie's start
  std::int64_t durationUs = 0;  // how long it stands
};

// Interleaved samples of an output.
struct SoundFormat {
  enum Kind { UInt8, Int16, Int32, Float };
  int rate = 0;
  int channels = 0;
  Kind kind = Int16;
  int BytesPerFrame() const { return channels * (kind == UInt8 ? 1 : kind == Int16 ? 2 : 4); }
};

// A piece of sound as the decoder gives it: its time from the movie's
// start, as the file stamps it, and its length.
struct SoundPiece {
  std::int64_t startUs = 0;
  std::int64_t durationUs = 0;
};

class PacketQueue;

class FfmpegMovieDecoder {
 public:
  // What Read or Next gave.
  enum Piece { Picture, Sound, End };
  // What DecodePicture gave.
  enum class Decoded { Picture, NotYet, End };
  // What becomes of a decoded picture, before it is converted: shown,
  // passed over, or passed over with every packet up to the stream's next
  // key picture, which the decoding goes on from.
  enum class Placed { Show, PassOver, SkipToKey };

  // Opens `path`, with its picture stream when `picture`, and its sound.
  // Nothing when libavformat cannot open it, when its picture stream has no
  // decoder, or when it holds nothing to show or hear. `wanted` is asked
  // while the file is read; once it says no, the reading gives up.
  static std::unique_ptr<FfmpegMovieDecoder> Open(const std::string& path, bool picture,
                                                  std::function<bool()> wanted = {});
  ~FfmpegMovieDecoder();
  FfmpegMovieDecoder(const FfmpegMovieDecoder&) = delete;
  FfmpegMovieDecoder& operator=(const FfmpegMovieDecoder&) = delete;

  bool HasPicture() const;
  // The picture's size as the file states it; 0 without a picture.
  int Width() const;
  int Height() const;
  bool HasSound() const;
  int SoundRate() const;
  int SoundChannels() const;
  // The file's format says its times may break (jump) mid-file.
  bool DeclaresBreaks() const;

  // From now on the sound comes as samples of `format`; until then, and
  // when it cannot be converted, only its length is counted.
  bool ConvertSoundTo(const SoundFormat& format);

  // The times handed on are the file's own, from the movie's start: each
  // picture's presentation time, also from a file that stores none (AVI) of
  // a stream whose frames are reordered, and each piece of sound's. What a
  // jump of them means is the play's business.

  // The reading, on one thread: the next packet of the file. A picture's is
  // queued for DecodePicture (Picture); a sound's is decoded (Sound: the
  // samples added to `samples` when converted, the piece's time in
  // `sound`); End once the file is read and the sound drained. A packet
  // that does not decode is passed over; a file cut short ends where it
  // stops.
  Piece Read(std::vector<std::uint8_t>& samples, SoundPiece& sound);
  // The picture packets read and not yet decoded; how far those read so
  // far reach from the first one's time, and their bytes.
  std::size_t QueuedPictures() const;
  std::size_t QueuedPictureBytes() const;
  std::int64_t PicturesReadUs() const;
  std::size_t PictureBytesRead() const;

  // The pictures' decoding, on one thread, the reading's or another: the
  // next picture out of the queued packets. `place` is given each decoded
  // picture's time and length first (no pixels yet), may move its time, and
  // says what becomes of it: one not shown is passed over unconverted.
  // With `wait`, waits for packets; NotYet when none are queued; End once
  // the stream is drained or StopPictures was called.
  Decoded DecodePicture(DecodedPicture& picture, const std::function<Placed(DecodedPicture&)>& place, bool wait);
  // Ends a DecodePicture that waits, and every one after it.
  void StopPictures();
  // What the pictures' decoding has been given, from any thread: the bytes
  // of its packets, and how far they reach from the first one's time; whether a
  // picture came of them; how many were passed over.
  std::size_t PictureBytesTried() const;
  std::int64_t PictureTriedUs() const;
  bool AnyPicture() const;
  int PicturesPassedOver() const;

  // Both on one thread: a picture or a piece of sound, or the end.
  Piece Next(DecodedPicture& picture, std::vector<std::uint8_t>& samples, SoundPiece* sound = nullptr);

  // How far the sound decoded so far reaches, from the movie's start.
  std::int64_t SoundEndUs() const;

 private:
  struct State;
  explicit FfmpegMovieDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace gv
