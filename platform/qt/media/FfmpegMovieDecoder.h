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

class FfmpegMovieDecoder {
 public:
  // What Next gave.
  enum Piece { Picture, Sound, End };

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

  // From now on the sound comes as samples of `format`; until then, and
  // when it cannot be converted, only its length is counted.
  bool ConvertSoundTo(const SoundFormat& format);

  // Decodes on until a picture (into `picture`) or a piece of sound (added
  // to `samples` when converted) comes out, or the end. A packet that does
  // not decode is passed over; a file cut short ends where it stops. The
  // pictures come at their presentation times, also from a file that
  // stores none (AVI) of a stream whose frames are reordered; a jump of the
  // pictures' times of more than 10 s either way is taken for a break in
  // the file's times, and the times after it go on from the picture before.
  Piece Next(DecodedPicture& picture, std::vector<std::uint8_t>& samples);

  // How far the sound decoded so far reaches, from the movie's start.
  std::int64_t SoundEndUs() const;
  // Where the file says its sound ends, from the movie's start; -1 when it
  // does not say.
  std::int64_t SoundStatedEndUs() const;

 private:
  struct State;
  explicit FfmpegMovieDecoder(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace gv
