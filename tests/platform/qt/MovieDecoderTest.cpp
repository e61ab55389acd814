// The movie decoder on its own: the pixels of a picture handed on stay as
// they are however many pictures follow (the decoder reuses only what was
// given back), a movie's sound comes converted to the output's format, as
// long as ffmpeg's own decoding of it, and the pictures come at their
// presentation times, and on the play's timeline across a break in the
// file's times too; the packets of pictures a play has left behind are let
// go as far as the stream allows, and every picture is counted.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/MovieSchedule.h"
#include "platform/qt/media/MovieSession.h"
#include "platform/qt/media/MovieTimeline.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

// Hands each picture of the movie on, as an image, with its place on the
// play's timeline.
void EachPicture(const std::string& path, const std::function<void(QImage, std::int64_t)>& take) {
  std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path, true);
  if (!decoder) return;
  MovieTimeline timeline(decoder->DeclaresBreaks());
  DecodedPicture picture;
  std::vector<std::uint8_t> samples;
  for (FfmpegMovieDecoder::Piece piece; (piece = decoder->Next(picture, samples)) != FfmpegMovieDecoder::End;) {
    samples.clear();
    if (piece != FfmpegMovieDecoder::Picture) continue;
    const std::int64_t start = timeline.Place(picture.startUs, picture.durationUs);
    take(ImageOf(std::move(picture)), start);
  }
}

// Every picture of the movie as an image; `keep` holds each one as it comes
// (nothing can be reused), otherwise each is copied and let go at once.
std::vector<QImage> Pictures(const std::string& path, bool keep) {
  std::vector<QImage> pictures;
  EachPicture(path, [&](QImage image, std::int64_t) { pictures.push_back(keep ? image : image.copy()); });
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

namespace {

// A picture and its time, as the decoder gives them.
struct Timed {
  QImage image;
  std::int64_t startUs;
};

std::vector<Timed> TimedPictures(const std::string& path) {
  std::vector<Timed> pictures;
  EachPicture(path, [&](QImage image, std::int64_t start) { pictures.push_back({std::move(image), start}); });
  return pictures;
}

// H.264 with open GOPs in a transport stream: a key picture every 24, two
// B-pictures before each in a fixed pattern.
std::string OpenGopH264() {
  return "-c:v libx264 -pix_fmt yuv420p -x264-params open-gop=1:keyint=24:min-keyint=24:scenecut=0:b-adapt=0:bframes=2 "
         "-f mpegts";
}

// A file remuxed by ffmpeg with every packet time from `fromMs` on moved
// on by `byMs`: a break in the file's times. (A muxer keeps the times of a
// stream from going back.)
bool WithJump(const std::string& plain, const std::string& path, long long fromMs, long long byMs) {
  const std::string from = std::to_string(fromMs), by = std::to_string(byMs);
  return !gvtest::FfmpegFile(path, "-i '" + plain + "' -c copy -bsf 'setts=pts=if(gte(PTS\\," + from + ")\\,PTS+(" + by +
                                       ")\\,PTS):dts=if(gte(DTS\\," + from + ")\\,DTS+(" + by +
                                       ")\\,DTS)' -f matroska")
              .empty();
}

}  // namespace

// Streams whose frames are reordered (B-frames), in files that store
// presentation times and in AVI, which stores none, with GOPs closed and
// open; and files whose times break 100 hours on, or back, after their 30th
// picture: every frame ffmpeg decodes comes once, in its order, its pixels
// ffmpeg's, at its own time of a constant rate, the times going on across a
// break.
// A recording of heavy pictures whose sound's first packet lies some 9 MB
// in, as ffmpeg's transport stream writer puts it behind 0.7 s of 1.2 MB
// pictures, past the libraries' usual look of 5 MB: its sound is found.
TEST(MovieDecoder, ASoundFarIntoTheFileIsFound) {
  TempDir dir;
  const std::string path = dir.File("heavy.ts");
  ASSERT_FALSE(gvtest::FfmpegFile(path, "-f lavfi -i testsrc2=size=1920x1080:rate=25:duration=2,noise=alls=7:allf=t " +
                                            gvtest::TestTone(2) +
                                            "-c:v libx264 -preset ultrafast -qp 12 -pix_fmt yuv420p -c:a aac -ac 1 "
                                            "-f mpegts")
                   .empty());
  std::unique_ptr<FfmpegMovieDecoder> decoder = FfmpegMovieDecoder::Open(path, true);
  ASSERT_NE(decoder, nullptr);
  EXPECT_TRUE(decoder->HasPicture());
  ASSERT_TRUE(decoder->HasSound()) << "the sound was not found";
  EXPECT_EQ(decoder->SoundChannels(), 1);
}

TEST(MovieDecoder, PicturesComeAtTheirPresentationTimes) {
  TempDir dir;
  const std::string picture = "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 ";
  const std::string tone = gvtest::TestTone(3);
  struct Case {
    const char* name;
    std::string arguments;
    long long jumpMs = 0;  // after the 30th picture, 1.2 s in
  } const cases[] = {
      {"mpeg1-b.avi", picture + tone + "-c:v mpeg1video -bf 2 -c:a mp2 -f avi"},
      {"mpeg2-b.avi", picture + "-c:v mpeg2video -bf 3 -f avi"},
      {"mpeg4-b.avi", picture + tone + "-c:v mpeg4 -bf 2 -c:a pcm_s16le -f avi"},
      {"h264-b.avi", picture + "-c:v libx264 -bf 3 -pix_fmt yuv420p -f avi"},
      {"h264-b.mp4", picture + tone + "-c:v libx264 -bf 3 -pix_fmt yuv420p -c:a aac -f mp4"},
      {"h264-b.mkv", picture + "-c:v libx264 -bf 3 -pix_fmt yuv420p -f matroska"},
      {"mpeg1-b.mpg", picture + "-c:v mpeg1video -bf 2 -f mpeg"},
      // Open GOPs: the B-pictures after a key picture stand before it.
      {"mpeg2-open-gop.ts", picture + "-c:v mpeg2video -g 12 -bf 2 -f mpegts"},
      {"h264-open-gop.ts", picture + OpenGopH264()},
      {"jump.mkv", picture + tone + "-c:v mjpeg -c:a pcm_s16le -f matroska", 360'000'000},
      {"jump-b.mkv", picture + "-c:v libx264 -bf 3 -pix_fmt yuv420p -f matroska", 360'000'000},
      // Two pieces of an MPEG transport stream put together, the first an
      // hour on: the times go back after the 30th picture.
      {"back.ts", "-c:v mpeg2video -bf 0 -q:v 2 -f mpegts", -3'600'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    if (c.jumpMs < 0) {
      const std::string first = gvtest::FfmpegFile(
          dir.File("first.ts"), "-f lavfi -i testsrc=size=320x240:rate=25:duration=1.2 -output_ts_offset 3600 " +
                                    c.arguments);
      const std::string rest = gvtest::FfmpegFile(
          dir.File("rest.ts"), "-f lavfi -i testsrc=size=320x240:rate=25:duration=1.8 " + c.arguments);
      ASSERT_FALSE(first.empty() || rest.empty());
      dir.Write(c.name, first + rest);
    } else if (c.jumpMs > 0) {
      ASSERT_FALSE(gvtest::FfmpegFile(dir.File("plain.mkv"), c.arguments).empty());
      ASSERT_TRUE(WithJump(dir.File("plain.mkv"), path, 1200, c.jumpMs));
    } else {
      ASSERT_FALSE(gvtest::FfmpegFile(path, c.arguments).empty());
    }
    const gvtest::FfmpegFrames own = gvtest::DecodeFrames(path, 320, 240, dir.File("frames.rgb"));
    ASSERT_EQ(own.frames.size(), 75u) << "ffmpeg decodes every frame once";
    const std::vector<Timed> ours = TimedPictures(path);
    ASSERT_EQ(ours.size(), own.frames.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
      SCOPED_TRACE("picture " + std::to_string(i));
      EXPECT_EQ(gvtest::PixelsApart(ours[i].image, own.frames[i].rgb), 0) << "not ffmpeg's frame of its place";
      EXPECT_NEAR(ours[i].startUs, static_cast<std::int64_t>(i) * 40'000, 1000);
    }
  }
}

namespace {

// The movies of the lateness cases: four seconds of 25 pictures a second.
struct LateMovie {
  const char* name;
  std::string arguments;  // ffmpeg's
};

std::string FourSeconds() { return "-f lavfi -i testsrc=size=320x240:rate=25:duration=4 "; }

// What a play makes of a movie's pictures: those handed on, each picture's
// time as it was placed (decoded), and the passed over by the decoder's
// count.
struct Decoded {
  std::vector<Timed> shown;
  std::vector<std::int64_t> placed;
  int passedOver = 0;
};

// Reads the whole movie into its picture queue, has `before` let go of
// what it will, then decodes every picture as `choices` says.
Decoded ReadThenDecode(FfmpegMovieDecoder& decoder, const FfmpegMovieDecoder::PictureChoices& choices,
                       const std::function<void()>& before = {}) {
  std::vector<std::uint8_t> samples;
  SoundPiece piece;
  while (decoder.Read(samples, piece) != FfmpegMovieDecoder::End) samples.clear();
  if (before) before();
  Decoded decoded;
  for (DecodedPicture picture;
       decoder.DecodePicture(picture, choices, false) == FfmpegMovieDecoder::Decoded::Picture;) {
    const std::int64_t start = picture.startUs;
    decoded.shown.push_back({ImageOf(std::move(picture)), start});
  }
  decoded.passedOver = decoder.PicturesPassedOver();
  return decoded;
}

// The movie made by ffmpeg, ffmpeg's own frames of it, and our decoder of
// it; no decoder when ffmpeg made no movie of 100 pictures.
struct Opened {
  gvtest::FfmpegFrames own;
  std::unique_ptr<FfmpegMovieDecoder> decoder;
};
Opened MakeAndOpen(const LateMovie& movie, TempDir& dir) {
  Opened opened;
  const std::string path = dir.File(movie.name);
  if (gvtest::FfmpegFile(path, movie.arguments).empty()) return opened;
  opened.own = gvtest::DecodeFrames(path, 320, 240, dir.File("frames.rgb"));
  if (opened.own.frames.size() == 100u) opened.decoder = FfmpegMovieDecoder::Open(path, true);
  return opened;
}

// Each picture shown is ffmpeg's own frame of its time.
void ExpectFfmpegsFrames(const std::vector<Timed>& shown, const gvtest::FfmpegFrames& own) {
  for (const Timed& t : shown) {
    const std::size_t i = static_cast<std::size_t>((t.startUs + 20'000) / 40'000);
    ASSERT_LT(i, own.frames.size());
    EXPECT_EQ(gvtest::PixelsApart(t.image, own.frames[i].rgb), 0) << "the picture of " << t.startUs << " us";
  }
}

}  // namespace

// The play stands at 2 s while the decoding starts from the top, as after
// the machine held it: pictures before 1.88 s are past. Each packet is
// taken as the play's schedule says: in a stream of key pictures alone the
// past ones are let go unread; with a key picture every second, or every
// 12 or 24 pictures in open GOPs, the decoding skips to the next key while
// it is due within a second, and starts again there, the key's leading
// pictures (before it, made from what was let go) passed over; with one
// key picture it decodes on, the pictures nothing is made from left out;
// where the frames take their times from their packets (reordered frames
// in AVI) every packet is decoded. Where a past picture is decoded, the
// first is shown (nothing has been for two seconds) and the others passed
// over until they are due. Every picture shown is ffmpeg's own frame of its
// time, the decoding started cleanly wherever it went on, and every picture
// is shown or counted as passed over.
TEST(MovieDecoder, PacketsOfPastPicturesAreSkippedWhereTheStreamAllowsAndEveryPictureIsCounted) {
  TempDir dir;
  const std::string h264 = "-c:v libx264 -bf 2 -pix_fmt yuv420p -sc_threshold 0 ";
  struct Case {
    LateMovie movie;
    std::int64_t firstDecodedUs;
    bool everyPacketDecoded;
    std::int64_t onTimeFromUs;  // the pictures shown after the first late one
  } const cases[] = {
      {{"mjpeg.avi", FourSeconds() + "-c:v mjpeg -q:v 5 -f avi"}, 1'880'000, false, 1'880'000},
      {{"key-every-second.mp4", FourSeconds() + h264 + "-g 25 -keyint_min 25 -f mp4"}, 2'000'000, false, 2'000'000},
      {{"one-key.mp4", FourSeconds() + h264 + "-g 1000 -keyint_min 1000 -f mp4"}, 0, false, 1'880'000},
      {{"b-frames.avi", FourSeconds() + "-c:v mpeg4 -bf 2 -g 1000 -f avi"}, 0, true, 1'880'000},
      {{"mpeg2-open-gop.ts", FourSeconds() + "-c:v mpeg2video -g 12 -bf 2 -f mpegts"}, 1'920'000, false, 1'920'000},
      {{"h264-open-gop.ts", FourSeconds() + OpenGopH264()}, 1'920'000, false, 1'920'000},
  };
  constexpr std::int64_t kPlayUs = 2'000'000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movie.name);
    const Opened opened = MakeAndOpen(c.movie, dir);
    const std::unique_ptr<FfmpegMovieDecoder>& decoder = opened.decoder;
    ASSERT_NE(decoder, nullptr) << "ffmpeg made no movie of 100 pictures, or it cannot be opened";
    EXPECT_EQ(decoder->PicturesIntraOnly(), std::string(c.movie.name) == "mjpeg.avi");
    // A picture was shown at the start.
    MovieSchedule::Lag lag{0, MovieSchedule::kNoTime};
    Decoded decoded;
    FfmpegMovieDecoder::PictureChoices choices;
    choices.decoding = [&](const FfmpegMovieDecoder::PacketAhead& packet) {
      MovieSchedule::Packet ahead{packet.startUs, packet.startUs + packet.durationUs, decoder->PicturesIntraOnly(),
                                  packet.nextKeyUs};
      return MovieSchedule::DecodingOf(ahead, kPlayUs, lag);
    };
    choices.place = [&](DecodedPicture& picture) {
      decoded.placed.push_back(picture.startUs);
      return MovieSchedule::Place(picture.startUs, picture.durationUs, kPlayUs, lag);
    };
    const Decoded got = ReadThenDecode(*decoder, choices);
    ASSERT_FALSE(got.shown.empty());
    ASSERT_FALSE(decoded.placed.empty());
    EXPECT_NEAR(decoded.placed.front(), c.firstDecodedUs, 1000) << "where the decoding went on from";
    EXPECT_EQ(decoded.placed.size() == 100u, c.everyPacketDecoded) << decoded.placed.size() << " pictures decoded";
    std::vector<Timed> onTime = got.shown;
    if (c.firstDecodedUs < c.onTimeFromUs) {
      EXPECT_EQ(got.shown.front().startUs, c.firstDecodedUs) << "the first picture decoded, late, is shown";
      onTime.erase(onTime.begin());
    }
    ASSERT_FALSE(onTime.empty());
    EXPECT_NEAR(onTime.front().startUs, c.onTimeFromUs, 1000);
    EXPECT_EQ(onTime.size(), static_cast<std::size_t>((4'000'000 - c.onTimeFromUs + 20'000) / 40'000))
        << "every picture from then on";
    EXPECT_EQ(got.passedOver + static_cast<int>(got.shown.size()), 100)
        << "every picture is shown or counted as passed over";
    ExpectFfmpegsFrames(got.shown, opened.own);
  }
}

// The reading lets go of the packets queued whose pictures are past at 2 s
// (they end before 1.9 s, in the order they are decoded), to make room for
// the sound, and where the stream starts again only at a key picture, of
// those after them up to the next: all past ones in a stream of key
// pictures alone; up to the key picture at 2 s with one every second; all
// where the only key is the first; in an open GOP, up to a key picture
// that follows the past ones at once, whose leading pictures (at 1.84 and
// 1.88 s) are passed over once the decoding starts again there.
// What is decoded after is ffmpeg's own, and every picture is counted.
TEST(MovieDecoder, TheReadingLetsGoOfPastPacketsUpToWhereTheStreamStartsAgain) {
  TempDir dir;
  const std::string h264 = "-c:v libx264 -bf 2 -pix_fmt yuv420p -sc_threshold 0 ";
  struct Case {
    LateMovie movie;
    int dropped, shown;
  } const cases[] = {
      {{"mjpeg.mkv", FourSeconds() + "-c:v mjpeg -q:v 5 -f matroska"}, 47, 53},
      {{"key-every-second.mp4", FourSeconds() + h264 + "-g 25 -keyint_min 25 -f mp4"}, 50, 50},
      {{"one-key.mp4", FourSeconds() + h264 + "-g 1000 -keyint_min 1000 -f mp4"}, 100, 0},
      {{"mpeg2-open-gop.ts", FourSeconds() + "-c:v mpeg2video -g 12 -bf 2 -f mpegts"}, 46, 52},
      {{"h264-open-gop.ts", FourSeconds() + OpenGopH264()}, 46, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.movie.name);
    const Opened opened = MakeAndOpen(c.movie, dir);
    const std::unique_ptr<FfmpegMovieDecoder>& decoder = opened.decoder;
    ASSERT_NE(decoder, nullptr) << "ffmpeg made no movie of 100 pictures, or it cannot be opened";
    int dropped = -1;
    const Decoded got = ReadThenDecode(*decoder, {}, [&] {
      ASSERT_EQ(decoder->QueuedPictures(), 100u);
      dropped = decoder->DropPastPictures(MovieSchedule::PastBy(2'000'000));
      EXPECT_EQ(decoder->QueuedPictures(), static_cast<std::size_t>(100 - dropped));
    });
    EXPECT_EQ(dropped, c.dropped);
    EXPECT_EQ(got.shown.size(), static_cast<std::size_t>(c.shown));
    EXPECT_EQ(got.passedOver + static_cast<int>(got.shown.size()), 100);
    ExpectFfmpegsFrames(got.shown, opened.own);
  }
}

// A pass that ends while its decoding lags stops the decoding with packets
// still queued and pictures inside the decoder (its threads, its
// reordering): once stopped, those count as passed over, and with the ten
// pictures handed on make every picture of the movie.
TEST(MovieDecoder, ADecodingStoppedMidWayCountsWhatItLeft) {
  TempDir dir;
  for (const LateMovie& movie :
       {LateMovie{"mjpeg.avi", FourSeconds() + "-c:v mjpeg -q:v 5 -f avi"},
        LateMovie{"b-frames.mp4", FourSeconds() + "-c:v libx264 -bf 3 -pix_fmt yuv420p -f mp4"}}) {
    SCOPED_TRACE(movie.name);
    const Opened opened = MakeAndOpen(movie, dir);
    FfmpegMovieDecoder* decoder = opened.decoder.get();
    ASSERT_NE(decoder, nullptr) << "ffmpeg made no movie of 100 pictures, or it cannot be opened";
    std::vector<std::uint8_t> samples;
    SoundPiece piece;
    while (decoder->Read(samples, piece) != FfmpegMovieDecoder::End) samples.clear();
    int shown = 0;
    for (DecodedPicture picture; shown < 10 && decoder->DecodePicture(picture, {}, false) ==
                                                    FfmpegMovieDecoder::Decoded::Picture;)
      ++shown;
    ASSERT_EQ(shown, 10);
    EXPECT_EQ(decoder->PicturesPassedOver(), 0) << "none passed over while it decodes";
    decoder->StopPictures();
    EXPECT_GT(decoder->QueuedPictures(), 0u);
    EXPECT_EQ(decoder->PicturesPassedOver(), 90);
  }
}
