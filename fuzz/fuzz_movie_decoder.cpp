// The movie decoder over any bytes: what it opens holds a picture or a
// sound; every picture it gives is whole (rows of at least its width, every
// pixel opaque) and every piece of sound whole frames of the format asked
// for.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/qt/media/FfmpegMovieDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = gvfuzz::WriteFile("movie.avi", std::string(reinterpret_cast<const char*>(data), size));
  std::unique_ptr<gv::FfmpegMovieDecoder> decoder = gv::FfmpegMovieDecoder::Open(path, true);
  if (!decoder) return 0;
  gvfuzz::Require(decoder->HasPicture() || decoder->HasSound(), "a file of nothing to show or hear was opened");
  gv::SoundFormat stereo{44100, 2, gv::SoundFormat::Int16};
  if (decoder->HasSound()) decoder->ConvertSoundTo(stereo);
  gv::DecodedPicture picture;
  std::vector<std::uint8_t> samples;
  // A few hundred pieces are enough to reach what a damaged file holds.
  for (int piece = 0; piece < 500; ++piece) {
    samples.clear();
    const gv::FfmpegMovieDecoder::Piece got = decoder->Next(picture, samples);
    if (got == gv::FfmpegMovieDecoder::End) break;
    if (got == gv::FfmpegMovieDecoder::Sound) {
      gvfuzz::Require(samples.size() % stereo.BytesPerFrame() == 0, "a piece of sound ends inside a frame");
      continue;
    }
    gvfuzz::Require(picture.pixels && picture.width > 0 && picture.height > 0 && picture.stride >= picture.width * 4,
                    "a picture without whole rows");
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x)
        gvfuzz::Require(picture.pixels.get()[std::size_t(y) * picture.stride + x * 4 + 3] == 0xff,
                        "a picture that is not opaque");
    gvfuzz::Require(picture.durationUs >= 0, "a picture of a negative length");
  }
  gvfuzz::Require(decoder->SoundEndUs() >= 0, "a sound that ends before it starts");
  return 0;
}
