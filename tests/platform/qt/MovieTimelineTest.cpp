// Movies whose streams do not run side by side from the start: a still of
// 12 s, stills 12 s apart, a sound that starts 0.5, 3 or 5 s after the
// pictures, a sound with 3 s without a packet, pictures 100 hours into the
// file, and HD movies whose sound lies behind its pictures in the file or
// starts late, played to the end on the real output; one of them with the
// output standing still a while mid-play. The pictures and the sound lie on
// the movie's one timeline: each picture is handed on at its time in the
// file and never before the sound has played up to it; in what the audio
// server is written, the sound lies at its time in the file, a lead or a
// gap is silence of its length, and none of the sound is lost; the play
// ends with the longer stream. A movie of which no picture decodes is
// refused once, after reading a little of it, and its sound is not heard.
// On the output what load can change (how late a picture comes, and so
// which are passed over) is not asserted: the play's own count of those
// passed over makes up the file's pictures. Without an output the rows play
// on the program's clock, a fake one: every picture, and the end at its
// time.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/FakeClock.h"
#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/ChildCase.h"
#include "support/Ffmpeg.h"
#include "support/MediaTesting.h"
#include "support/NullAudio.h"
#include "support/ServerWrites.h"
#include "support/TempDir.h"

using namespace gv;
using gvtest::TempDir;

namespace {

const bool kBackendChosen = gvtest::ChooseMediaBackend();

const char* const kRowVariable = "GV_MOVIE_TIMELINE_ROW";
const std::string kUnknownFormat = "536 파일 형식을 인식할 수 없습니다.";

// How far a picture's time may lie from the file's: rounding alone.
constexpr qint64 kTimeRoomUs = 10'000;
// How far the output's account of the sound played may trail the time a
// picture is handed on at: how often the output reports.
constexpr qint64 kOutputStepUs = 50'000;

enum class Stand {
  None,
  Stopped,    // the audio server stopped still for 0.8 s
  Suspended,  // its sink suspended for a second
};

struct Timeline {
  std::string name;       // its extension names the container
  std::string arguments;  // ffmpeg's
  int rate = 25;          // pictures a second
  // Where the tone lies on the movie's timeline; no sound without a length.
  int soundFromMs = 0, soundMs = 0;
  int gapMs = 0;  // a stretch of the sound without packets
  int endMs = 0;  // where the longer stream ends
  enum Change {
    AsMade,
    StatedStart,  // the sound's header states its start (AVI's only way)
    Gap,          // the sound's packets 2 s on moved gapMs later
  } change = AsMade;
  // The pictures' times are the file's; otherwise they count from the first.
  bool fileTimes = true;
  // How far the sound's packets lie behind the pictures of the same time in
  // the file, all along.
  int soundBehindMs = 0;
  Stand stand = Stand::None;

  bool Sounds() const { return soundMs > 0; }
  qint64 FrameUs() const { return 1'000'000 / rate; }
};

std::string Picture(int width, int height, int rate, int seconds) {
  return "-f lavfi -i testsrc=size=" + std::to_string(width) + "x" + std::to_string(height) +
         ":rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds) + " ";
}

// The tone, `offsetMs` into the movie as ffmpeg reads its inputs.
std::string Tone(int seconds, int offsetMs = 0) {
  std::ostringstream offset;
  offset.imbue(std::locale::classic());
  if (offsetMs > 0) offset << "-itsoffset " << offsetMs / 1000.0 << " ";
  return offset.str() + gvtest::TestTone(seconds);
}

std::string Format(const std::string& extension) {
  return extension == "mkv" ? "matroska" : extension;
}
// The sound each container's movies are usually made with.
std::string SoundCodec(const std::string& extension) { return extension == "mp4" ? "aac" : "pcm_s16le"; }

std::vector<Timeline> Timelines() {
  std::vector<Timeline> rows;
  const std::string mjpeg = "-c:v mjpeg -q:v 5 ";
  for (const std::string extension : {"avi", "mp4", "mkv"}) {
    const std::string made = "-c:a " + SoundCodec(extension) + " -f " + Format(extension);
    // 25 pictures, then the 25th stands 12 s before the next 25.
    rows.push_back({"still-12s." + extension,
                    Picture(320, 240, 25, 2) + Tone(14) +
                        "-vf 'setpts=PTS+if(gte(T\\,1)\\,12/TB\\,0)' -fps_mode passthrough " + mjpeg + made,
                    25, 0, 14000, 0, 14000});
    // Four stills 12 s apart, without a sound.
    Timeline slides{"slideshow." + extension,
                    "-f lavfi -i testsrc=size=320x240:rate=1/12:duration=48 " + mjpeg + "-f " + Format(extension)};
    slides.rate = 1;
    slides.endMs = 48000;
    rows.push_back(slides);
    for (const int lateMs : {3000, 5000}) {
      Timeline late{"sound-" + std::to_string(lateMs / 1000) + "s-late." + extension,
                    Picture(320, 240, 25, 6) + Tone(lateMs == 3000 ? 4 : 3, lateMs) + mjpeg + made,
                    25, lateMs, lateMs == 3000 ? 4000 : 3000, 0, lateMs == 3000 ? 7000 : 8000};
      if (extension == "avi") late.change = Timeline::StatedStart;
      rows.push_back(late);
    }
  }
  Timeline gap{"sound-gap-3s.mp4", Picture(320, 240, 25, 8) + Tone(5) + "-c:v mjpeg -q:v 5 -c:a aac -f mp4", 25, 0,
               5000, 3000, 8000, Timeline::Gap};
  rows.push_back(gap);
  for (const std::string extension : {"mkv", "mp4"}) {
    Timeline far{"first-picture-100h." + extension,
                 Picture(320, 240, 25, 3) + Tone(3) + "-vf 'setpts=PTS+360000/TB' -fps_mode passthrough " + mjpeg +
                     "-c:a " + SoundCodec(extension) + " -f " + Format(extension),
                 25, 0, 3000, 0, 3000};
    far.fileTimes = false;
    rows.push_back(far);
  }
  // Half a second of 1080p pictures is 15 of 8 MB each: more than a play
  // may hold ahead.
  const std::string hd = "-c:v mpeg4 -q:v 5 ";
  Timeline behind{"hd-sound-behind.avi", Picture(1920, 1080, 30, 3) + Tone(3, 500) + hd + "-c:a pcm_s16le -f avi",
                  30, 0, 3000, 0, 3000};
  behind.soundBehindMs = 500;
  rows.push_back(behind);
  rows.push_back({"hd-sound-0.5s-late.mkv", Picture(1920, 1080, 30, 3) + Tone(3, 500) + hd + "-c:a pcm_s16le -f matroska",
                  30, 500, 3000, 0, 3500});
  rows.push_back({"hd720-sound-5s-late.mp4", Picture(1280, 720, 30, 6) + Tone(2, 5000) + hd + "-c:a aac -f mp4", 30,
                  5000, 2000, 0, 7000});
  for (const Stand stand : {Stand::Stopped, Stand::Suspended}) {
    Timeline standing{stand == Stand::Stopped ? "output-stopped-0.8s.avi" : "output-suspended-1s.avi",
                      Picture(320, 240, 25, 6) + Tone(6) + "-c:v mjpeg -q:v 5 -c:a pcm_s16le -f avi", 25, 0, 6000,
                      0, 6000};
    standing.stand = stand;
    rows.push_back(standing);
  }
  return rows;
}

void PutLe32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i) & 0xff);
}
std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

bool Make(const Timeline& row, const std::string& path, const std::string& scratch) {
  switch (row.change) {
    case Timeline::AsMade: return !gvtest::FfmpegFile(path, row.arguments).empty();
    case Timeline::StatedStart: {
      // The start of the sound's stream header, in its units: the scale
      // and rate before it.
      std::string bytes = gvtest::FfmpegFile(path, row.arguments);
      for (std::size_t at = bytes.find("strh"); at != std::string::npos; at = bytes.find("strh", at + 4)) {
        if (at + 8 + 32 > bytes.size() || bytes.compare(at + 8, 4, "auds") != 0) continue;
        const std::uint32_t scale = Le32(bytes, at + 8 + 20), rate = Le32(bytes, at + 8 + 24);
        if (scale == 0) return false;
        PutLe32(bytes, at + 8 + 28, static_cast<std::uint32_t>(std::int64_t{row.soundFromMs} * rate / scale / 1000));
        return Write(path, bytes);
      }
      return false;
    }
    case Timeline::Gap:
      return !gvtest::FfmpegFile(scratch, row.arguments).empty() &&
             !gvtest::FfmpegFile(path, "-i '" + scratch + "' -c copy -bsf:a 'setts=pts=if(gte(PTS*TB\\,2)\\,PTS+" +
                                           std::to_string(row.gapMs / 1000) + "/TB\\,PTS):dts=if(gte(DTS*TB\\,2)\\,DTS+" +
                                           std::to_string(row.gapMs / 1000) + "/TB\\,DTS)' -f mp4")
                  .empty();
  }
  return false;
}

// Where a sound can be heard, from how loud each of its samples is (`rate`
// a second), in blocks of 5 ms: a 440 Hz tone peaks within each.
struct Heard {
  qint64 firstUs = -1;  // the first sample to be heard
  qint64 audibleUs = 0;
  // The longest silence between the first and the last sound heard.
  qint64 longestSilenceUs = 0;
  qint64 longestSilenceAtUs = -1;
};

Heard Hear(const std::vector<float>& loudness, int rate) {
  constexpr float kAudible = 0.01f;
  Heard heard;
  const std::size_t block = static_cast<std::size_t>(std::max(rate / 200, 1));
  const auto us = [rate](std::size_t samples) { return static_cast<qint64>(samples) * 1'000'000 / rate; };
  std::size_t silentFrom = 0;  // where the last block heard ends
  bool any = false;
  for (std::size_t at = 0; at < loudness.size(); at += block) {
    const std::size_t end = std::min(at + block, loudness.size());
    const auto begin = loudness.begin() + static_cast<std::ptrdiff_t>(at);
    const auto first = std::find_if(begin, loudness.begin() + static_cast<std::ptrdiff_t>(end),
                                    [](float l) { return l > kAudible; });
    if (first == loudness.begin() + static_cast<std::ptrdiff_t>(end)) continue;
    if (!any) heard.firstUs = us(static_cast<std::size_t>(first - loudness.begin()));
    if (any && us(at - silentFrom) > heard.longestSilenceUs) {
      heard.longestSilenceUs = us(at - silentFrom);
      heard.longestSilenceAtUs = us(silentFrom);
    }
    any = true;
    heard.audibleUs += us(end - at);
    silentFrom = end;
  }
  return heard;
}

// What the audio server was written since the last reset, its streams one
// after another: the movie's sound, and any stream it went on in.
std::optional<gvtest::ServerStream> Written() {
  const std::vector<gvtest::ServerStream> streams = gvtest::ServerStreams();
  if (streams.empty()) return std::nullopt;
  gvtest::ServerStream all = streams.front();
  for (std::size_t i = 1; i < streams.size(); ++i) {
    if (streams[i].rate != all.rate || streams[i].channels != all.channels || streams[i].format != all.format)
      return std::nullopt;
    all.bytes += streams[i].bytes;
  }
  return all;
}

// The tone of the movie's sound as ffmpeg decodes it.
Heard FfmpegHears(const std::string& path, const std::string& scratch) {
  const std::string bytes = gvtest::FfmpegFile(scratch, "-i '" + path + "' -vn -ac 1 -ar 44100 -f f32le");
  std::vector<float> loudness(bytes.size() / sizeof(float));
  std::memcpy(loudness.data(), bytes.data(), loudness.size() * sizeof(float));
  for (float& l : loudness) l = std::abs(l);
  return Hear(loudness, 44100);
}

// Done to the process's own server, the stand included; false when it could
// not be done.
// `stands` is set while the output stands.
bool StandStill(Stand stand, std::atomic<bool>& stands) {
  stands = true;
  struct Goes {
    std::atomic<bool>& stands;
    ~Goes() { stands = false; }
  } goes{stands};
  if (stand == Stand::Stopped) {
    const bool stopped = gvtest::SignalNullAudio(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    return gvtest::SignalNullAudio(SIGCONT) && stopped;
  }
  const bool suspended = gvtest::SuspendNullSink(true);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return gvtest::SuspendNullSink(false) && suspended;
}

// The stopped server goes on when the case ends, however it ends.
struct GoesOn {
  ~GoesOn() { gvtest::SignalNullAudio(SIGCONT); }
};

// Plays the row's movie to its end, on an audio output or without one, and
// holds what it did against the file.
void PlayOnItsTimeline(const Timeline& row, bool output) {
  TempDir dir;
  const std::string path = dir.File(row.name);
  ASSERT_TRUE(Make(row, path, dir.File("plain.mp4"))) << "ffmpeg made no movie";
  const std::vector<double> fileTimes = gvtest::FfprobeFrameTimes(path);
  ASSERT_FALSE(fileTimes.empty()) << "ffmpeg decodes no picture";
  if (row.soundBehindMs > 0) {
    // Each sound packet lies after the pictures of half a second later, as
    // long as pictures come.
    double latestPicture = -1;
    int behind = 0;
    for (const gvtest::FfprobePacket& packet : gvtest::FfprobePackets(path)) {
      if (packet.picture) {
        latestPicture = std::max(latestPicture, packet.time);
      } else if (packet.time + row.soundBehindMs / 1000.0 < fileTimes.back()) {
        ASSERT_GE(latestPicture - packet.time, row.soundBehindMs / 1000.0 - 1.0 / row.rate)
            << "the sound of " << packet.time << " s does not lie behind the pictures in the file";
        ++behind;
      }
    }
    ASSERT_GT(behind, 0);
  }
  double gapAtS = -1;
  if (row.gapMs > 0) {
    // Where the sound's packets jump.
    double before = -1;
    for (const gvtest::FfprobePacket& packet : gvtest::FfprobePackets(path)) {
      if (packet.picture) continue;
      if (before >= 0 && packet.time - before > row.gapMs / 2000.0) gapAtS = packet.time - row.gapMs / 1000.0;
      before = packet.time;
    }
    ASSERT_GE(gapAtS, 0) << "the sound's packets run without a gap";
  }

  // Only a play that no sound times takes no time.
  const bool byProgram = !row.Sounds() || !output;
  std::optional<ScopedFakeClock> fake;
  if (byProgram) fake.emplace(1000);
  VideoHost host;
  host.show();
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  const qint64 frameUs = row.FrameUs();
  const qint64 soundEndUs = (row.soundFromMs + row.soundMs) * 1000LL;
  std::vector<qint64> starts;
  // The pictures handed on before the sound reached them (one handed on
  // later than that has only come late): how many, the first, and the one
  // furthest ahead.
  int early = 0;
  qint64 furthestAheadUs = 0;
  std::string firstEarly, furthestEarly;
  // While the output stands the pictures go on by the program's clock;
  // once its sound moves on again they wait for it.
  std::atomic<bool> standsNow{false};
  bool pictureWhileStanding = false;
  qint64 playedOnceItWentOn = -1;
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage&, qint64 start) {
    starts.push_back(start);
    if (byProgram || start >= soundEndUs - frameUs) return;
    const qint64 played = player.SoundPlayedUs();
    if (standsNow) {
      pictureWhileStanding = true;
      return;
    }
    if (pictureWhileStanding) {
      if (playedOnceItWentOn < 0) playedOnceItWentOn = played;
      if (played <= playedOnceItWentOn) return;
      pictureWhileStanding = false;
    }
    if (played >= start - frameUs - kOutputStepUs) return;
    const std::string said =
        "the picture of " + std::to_string(start) + " us when the sound had played " + std::to_string(played) + " us";
    if (early++ == 0) firstEarly = said;
    if (start - played > furthestAheadUs) {
      furthestAheadUs = start - played;
      furthestEarly = said;
    }
  });
  gvtest::PlayOutcome outcome;
  gvtest::Follow(player, outcome);
  const qint64& endedAtUs = outcome.endedAtUs;
  const std::vector<std::string>& errors = outcome.errors;
  gvtest::ResetServerWrites();
  player.SetFileName(path);
  std::thread standing;
  std::atomic<bool> stood{false};
  const GoesOn goesOn;
  const bool endedInTime = gvtest::WaitForTheEnd(player, outcome, [&] {
    if (row.stand != Stand::None && !standing.joinable() && player.Position() >= 1'500'000)
      standing = std::thread([&] { stood = StandStill(row.stand, standsNow); });
  });
  if (standing.joinable()) standing.join();
  ASSERT_TRUE(endedInTime) << "the play never ended: " << starts.size() << " of " << fileTimes.size()
                           << " pictures handed on, the last at " << (starts.empty() ? -1 : starts.back())
                           << " us; the play at " << player.Position() << " us, its sound played "
                           << player.SoundPlayedUs() << " us";
  ASSERT_EQ(errors, std::vector<std::string>{});
  ASSERT_TRUE(stood || row.stand == Stand::None) << "the output could not be made to stand";

  // In order, none twice, each at its time in the file, and with those
  // passed over every picture; on the program's clock, which waits for
  // them, none passed over.
  const qint64 firstFileUs = row.fileTimes ? 0 : static_cast<qint64>(fileTimes.front() * 1e6 + 0.5);
  std::vector<qint64> fileUs;
  for (const double time : fileTimes) fileUs.push_back(static_cast<qint64>(time * 1e6 + 0.5) - firstFileUs);
  for (const std::string& problem : gvtest::PicturesUnlikeTheFile(starts, outcome.passedOver, fileUs, kTimeRoomUs))
    ADD_FAILURE() << problem;
  if (byProgram) {
    EXPECT_EQ(outcome.passedOver, 0) << "pictures passed over on a clock that waits for them";
  }
  EXPECT_EQ(early, 0) << "pictures were handed on ahead of the sound; the first: " << firstEarly
                     << "; the furthest ahead: " << furthestEarly;
  EXPECT_GE(endedAtUs, row.endMs * 1000LL - 50'000) << "the play ended before its longer stream";
  // On the program's clock the end is exact; on the sound's, load may make
  // it late.
  EXPECT_LE(endedAtUs, row.endMs * 1000LL + (byProgram ? frameUs : 10'000'000));
  if (byProgram) return;

  // The sound at its place in what the server was written, none of it lost.
  const std::optional<gvtest::ServerStream> written = Written();
  ASSERT_TRUE(written) << "the server was written no sound, or streams of different samples";
  const std::vector<float> loudness = written->Loudness();
  ASSERT_FALSE(loudness.empty()) << "samples of format " << written->format << " are not read here";
  const Heard heard = Hear(loudness, written->rate), own = FfmpegHears(path, dir.File("sound.raw"));
  ASSERT_GT(own.audibleUs, 0) << "ffmpeg hears no tone";
  EXPECT_NEAR(heard.firstUs, row.soundFromMs * 1000LL, frameUs) << "the tone does not start at its time";
  EXPECT_NEAR(heard.audibleUs, own.audibleUs, frameUs) << "the tone written is not as long as the file's";
  if (row.gapMs > 0) {
    EXPECT_NEAR(heard.longestSilenceUs, row.gapMs * 1000LL, frameUs) << "the gap is not silence of its length";
    EXPECT_NEAR(heard.longestSilenceAtUs, static_cast<qint64>(gapAtS * 1e6), frameUs)
        << "the gap's silence is not at its place";
  } else {
    EXPECT_LE(heard.longestSilenceUs, frameUs) << "a silence of " << heard.longestSilenceUs << " us at "
                                               << heard.longestSilenceAtUs << " us within the tone";
  }
}

void PrintTo(const Timeline& row, std::ostream* out) { *out << row.name; }

std::string CaseName(const std::string& file) {
  std::string name;
  for (const char c : file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class MovieTimeline : public ::testing::TestWithParam<Timeline> {};
class MovieTimelineByTheClock : public ::testing::TestWithParam<Timeline> {};

// The rows whose output is not made to stand: without an output those play
// as the others do.
std::vector<Timeline> TimelinesWithoutAStand() {
  std::vector<Timeline> rows = Timelines();
  std::erase_if(rows, [](const Timeline& row) { return row.stand != Stand::None; });
  return rows;
}

// A movie of ten minutes, with a sound, of which no picture decodes.
struct Undecodable {
  std::string name;
  enum Fault {
    UnknownCodec,  // its picture's codec renamed to one no decoder knows
    Garbled,       // every picture's bytes zeroed
  } fault;
};

const std::string kTenMinutes = "-f lavfi -i testsrc=size=160x120:rate=10:duration=600 " + gvtest::TestTone(600) +
                                "-c:v mjpeg -q:v 5 -ar 22050 -c:a pcm_s16le -f avi";

bool Make(const Undecodable& movie, const std::string& path) {
  return gvtest::MakeMovie({movie.name, kTenMinutes,
                            movie.fault == Undecodable::UnknownCodec ? gvtest::TestMovie::NoDecoder
                                                                     : gvtest::TestMovie::Garbled},
                           path);
}

// The bytes the process has read so far, from files, pipes and sockets.
std::int64_t BytesRead() {
  std::ifstream io("/proc/self/io");
  for (std::string line; std::getline(io, line);)
    if (line.rfind("rchar:", 0) == 0) return std::atoll(line.c_str() + 6);
  return -1;
}

class RefusedMovie : public ::testing::TestWithParam<Undecodable> {};

void PrintTo(const Undecodable& movie, std::ostream* out) { *out << movie.name; }

}  // namespace

TEST_P(MovieTimeline, EveryPictureAndTheSoundAtTheirTimes) {
  const Timeline& row = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (row.stand != Stand::None) {
    // The output stands still in a child process with a server of its own.
    const gvtest::ChildEnd child = gvtest::RunCaseInChild("MovieTimelineChild.DISABLED_PlaysWhileTheOutputStands",
                                                          kRowVariable, row.name, 110000);
    ASSERT_TRUE(child.ended) << "the play never ended:\n" << child.said;
    EXPECT_TRUE(child.normal) << child.said;
    EXPECT_EQ(child.code, 0) << child.said;
    return;
  }
  if (!gvtest::ChooseAudioOutput(true)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  PlayOnItsTimeline(row, true);
}

INSTANTIATE_TEST_SUITE_P(OnAnAudioOutput, MovieTimeline, ::testing::ValuesIn(Timelines()),
                         [](const ::testing::TestParamInfo<Timeline>& info) { return CaseName(info.param.name); });

// The same movies on the program's clock, a fake one that waits for every
// picture: each is handed on, at its time, and the play ends where its
// longer stream does, at any load.
TEST_P(MovieTimelineByTheClock, EveryPictureAndTheEndAtTheirTimes) {
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(false)) GTEST_SKIP() << "this process has an audio output";
  PlayOnItsTimeline(GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(WithoutAnAudioOutput, MovieTimelineByTheClock, ::testing::ValuesIn(TimelinesWithoutAStand()),
                         [](const ::testing::TestParamInfo<Timeline>& info) { return CaseName(info.param.name); });

// Run by the test above in a child process (hence disabled), with a sound
// server of its own.
TEST(MovieTimelineChild, DISABLED_PlaysWhileTheOutputStands) {
  const char* name = std::getenv(kRowVariable);
  if (!name) GTEST_SKIP() << "run in a child process by MovieTimeline.*";
  ASSERT_TRUE(kBackendChosen);
  ASSERT_TRUE(gvtest::ChooseAudioOutput(true)) << "the test sound server runs, but the media framework sees no output";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  for (const Timeline& row : Timelines())
    if (row.name == name) return PlayOnItsTimeline(row, true);
  FAIL() << "no row " << name;
}

TEST_P(RefusedMovie, OnceAfterALittleOfItAndNotHeard) {
  const Undecodable& movie = GetParam();
  ASSERT_TRUE(kBackendChosen);
  if (!gvtest::ChooseAudioOutput(true)) GTEST_SKIP() << "this process cannot have the audio output it needs";
  ASSERT_TRUE(gvtest::SeesServerWrites());
  TempDir dir;
  const std::string path = dir.File(movie.name);
  ASSERT_TRUE(Make(movie, path)) << "ffmpeg made no movie";
  const std::int64_t fileBytes = static_cast<std::int64_t>(std::ifstream(path, std::ios::ate | std::ios::binary).tellg());
  ASSERT_GT(fileBytes, 40 << 20);
  ASSERT_TRUE(gvtest::FfprobeFrameTimes(path).empty()) << "ffmpeg decodes pictures of it";

  VideoHost host;
  host.show();
  QtMediaPlayer player(&host);
  player.SetPlayCount(1);
  int pictures = 0;
  QObject::connect(&host, &VideoHost::frameShown, &host, [&](const QImage&, qint64) { ++pictures; });
  bool ended = false;
  std::vector<std::string> errors;
  std::int64_t readAtRefusal = -1, writtenAtRefusal = -1;
  player.onOpenComplete = [&] { player.Run(); };
  player.onStateChange = [&](MediaState, MediaState to) { ended = ended || to == MediaState::Stopped; };
  player.onError = [&](std::int16_t code, const std::string& text) {
    if (errors.empty()) {
      readAtRefusal = BytesRead();
      writtenAtRefusal = gvtest::ServerBytes();
    }
    errors.push_back(std::to_string(code) + " " + text);
  };
  gvtest::ResetServerWrites();
  const std::int64_t readBefore = BytesRead();
  ASSERT_GE(readBefore, 0) << "the process's reads are not counted";
  player.SetFileName(path);
  // Room for a loaded machine; the play of the whole file takes ten minutes.
  ASSERT_TRUE(gvtest::WaitForMedia([&] { return !errors.empty() || ended; }, 60000))
      << "no refusal within a minute; " << BytesRead() - readBefore << " bytes read, " << gvtest::ServerBytes()
      << " bytes of sound written";
  // Time for a second report, or for sound after the refusal.
  gvtest::WaitForMedia([] { return false; }, 1500);
  EXPECT_EQ(errors, std::vector<std::string>{kUnknownFormat});
  EXPECT_FALSE(ended) << "the play ended as if it had been played";
  EXPECT_EQ(pictures, 0);
  // What opening it reads (up to 5 MB while its streams are looked at) and
  // a few seconds more, not all of it.
  EXPECT_LE(readAtRefusal - readBefore, 16 << 20) << "of a file of " << fileBytes << " bytes";
  const std::vector<gvtest::ServerStream> streams = gvtest::ServerStreams();
  const std::int64_t second = streams.empty() ? 0 : streams.front().BytesPerSecond();
  EXPECT_LE(gvtest::ServerBytes() - writtenAtRefusal, second / 10) << "sound was written after the refusal";
  EXPECT_LE(gvtest::ServerBytes(), second / 2) << "the sound of a movie refused was heard";
}

INSTANTIATE_TEST_SUITE_P(OnAnAudioOutput, RefusedMovie,
                         ::testing::Values(Undecodable{"unknown-codec.avi", Undecodable::UnknownCodec},
                                           Undecodable{"garbled-pictures.avi", Undecodable::Garbled}),
                         [](const ::testing::TestParamInfo<Undecodable>& info) { return CaseName(info.param.name); });
