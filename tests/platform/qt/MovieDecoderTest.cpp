// The movie decoder on its own: the pixels of a picture handed on stay as
// they are however many pictures follow (the decoder reuses only what was
// given back), and a movie's sound comes converted to the output's format,
// as long as ffmpeg's own decoding of it.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSession.h"
#include "support/Ffmpeg.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

// Every picture of the movie as an image; `keep` holds each one as it comes
// (nothing can be reused), otherwise each is copied and let go at once.
std::vector<QImage> Pictures(const std::string& path, bool keep) {
  std::vector<QImage> pictures;
  std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path, true);
  if (!decoder) return pictures;
  DecodedPicture picture;
  std::vector<std::uint8_t> samples;
  for (FfmpegMovieDecoder::Piece piece; (piece = decoder->Next(picture, samples)) != FfmpegMovieDecoder::End;) {
    if (piece != FfmpegMovieDecoder::Picture) continue;
    QImage image = ImageOf(std::move(picture));
    pictures.push_back(keep ? image : image.copy());
  }
  return pictures;
}

}  // namespace

TEST(MovieDecoder, APictureHandedOnKeepsItsPixelsWhateverFollows) {
  TempDir dir;
  const std::string path = dir.File("movie.avi");
  ASSERT_FALSE(gvtest::FfmpegFile(path, gvtest::TestPicture(2) + "-c:v mjpeg -f avi").empty());
  const std::vector<QImage> held = Pictures(path, true);
  const std::vector<QImage> copied = Pictures(path, false);
  ASSERT_EQ(held.size(), 20u);
  ASSERT_EQ(copied.size(), held.size());
  for (std::size_t i = 0; i < held.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(held[i].size(), QSize(160, 120));
    EXPECT_TRUE(held[i] == copied[i]) << "a picture held changed as others were decoded";
    if (i > 0) {
      EXPECT_FALSE(held[i] == held[i - 1]) << "the test picture changes with every frame";
    }
  }
}

// Into formats an output may ask for: other rates, channel counts and
// sample kinds. The sound lasts as long as ffmpeg's decoding says.
TEST(MovieDecoder, TheSoundComesInTheOutputsFormat) {
  TempDir dir;
  const std::string path = dir.File("movie.avi");
  ASSERT_FALSE(gvtest::FfmpegFile(path, gvtest::TestPicture(1) + gvtest::TestTone(2) +
                                            "-ar 22050 -ac 1 -c:a adpcm_ima_wav -c:v mjpeg -f avi")
                   .empty());
  const gvtest::Lengths lengths = gvtest::FfmpegLengths(path, 10, dir.File("lengths"));
  ASSERT_GT(lengths.soundMs, 1900);
  const SoundFormat formats[] = {{44100, 2, SoundFormat::Int16},
                                 {48000, 2, SoundFormat::Float},
                                 {22050, 1, SoundFormat::UInt8},
                                 {8000, 6, SoundFormat::Int32}};
  for (const SoundFormat& format : formats) {
    SCOPED_TRACE(std::to_string(format.rate) + " x " + std::to_string(format.channels));
    std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path, false);
    ASSERT_NE(decoder, nullptr);
    EXPECT_FALSE(decoder->HasPicture()) << "a player without a movie area decodes no picture";
    ASSERT_TRUE(decoder->HasSound());
    EXPECT_EQ(decoder->SoundRate(), 22050);
    EXPECT_EQ(decoder->SoundChannels(), 1);
    ASSERT_TRUE(decoder->ConvertSoundTo(format));
    DecodedPicture picture;
    std::vector<std::uint8_t> samples, piece;
    for (FfmpegMovieDecoder::Piece got; (got = decoder->Next(picture, piece)) != FfmpegMovieDecoder::End;) {
      ASSERT_EQ(got, FfmpegMovieDecoder::Sound);
      ASSERT_EQ(piece.size() % format.BytesPerFrame(), 0u) << "a piece ends inside a frame";
      samples.insert(samples.end(), piece.begin(), piece.end());
      piece.clear();
    }
    const double ms = samples.size() / format.BytesPerFrame() * 1000.0 / format.rate;
    EXPECT_NEAR(ms, lengths.soundMs, 5);
    EXPECT_NEAR(decoder->SoundEndUs() / 1000.0, lengths.soundMs, 5);
  }
}
