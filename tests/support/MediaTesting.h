#pragma once
// What tests of the real media players share: the programs' media backend,
// chosen before any player is made, an audio output or none, waits that
// let the players' events run, and the frames a movie area shows, held
// against ffmpeg's own decoding of the movie.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaDevices>
#include <QThread>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/VideoHost.h"
#include "platform/qt/media/QtMediaPlayer.h"
#include "support/Ffmpeg.h"
#include "support/NullAudio.h"

namespace gvtest {

// Chooses the backend the programs use; call it before the first player.
inline bool ChooseMediaBackend() { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }

// Gives the process an audio output (a sink of the test's own that plays
// into nothing) or none at all; call it before the first sound or movie.
// False when that cannot be: the media framework had already found its
// outputs, or the sound server did not start, which also fails the test.
inline bool ChooseAudioOutput(bool wanted) {
  if (wanted) {
    if (::testing::AssertionResult started = StartNullAudio(); !started) {
      ADD_FAILURE() << started.message();
      return false;
    }
  }
  // A server address nothing answers at: the framework finds no output.
  if (!wanted) setenv("PULSE_SERVER", "unix:/nonexistent/gv-no-audio", 1);
  return QMediaDevices::defaultAudioOutput().isNull() != wanted;
}

// Lets events run until the condition holds or the time is up.
inline bool WaitForMedia(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return condition();
}

// What a player tells of its play from now on: that it ended, where the
// play stood then and how many pictures it had passed over by its own
// count, and each error as its code and text. The player starts the play
// once the file is open.
struct PlayOutcome {
  bool ended = false;
  qint64 endedAtUs = -1;
  int passedOver = -1;
  std::vector<std::string> errors;
};
inline void Follow(gv::QtMediaPlayer& player, PlayOutcome& outcome) {
  player.onOpenComplete = [&player] { player.Run(); };
  player.onStateChange = [&player, &outcome](gv::MediaState, gv::MediaState to) {
    if (to != gv::MediaState::Stopped || outcome.ended) return;
    outcome.ended = true;
    outcome.endedAtUs = player.Position();
    outcome.passedOver = player.Pictures().passedOver;
  };
  player.onError = [&outcome](std::int16_t code, const std::string& text) {
    outcome.errors.push_back(std::to_string(code) + " " + text);
  };
}

// Lets events run until the play `outcome` follows has ended or told an
// error, as long as the play moves on: a loaded machine plays slowly, but
// one whose position has stood for half a minute has hung, as has one not
// over after ten minutes. `look` runs at every look.
inline bool WaitForTheEnd(const gv::QtMediaPlayer& player, const PlayOutcome& outcome,
                          const std::function<void()>& look = {}) {
  constexpr qint64 kStillMs = 30'000, kLongestMs = 600'000;
  QElapsedTimer all, still;
  all.start();
  still.start();
  qint64 at = player.Position();
  for (;;) {
    if (look) look();
    if (outcome.ended || !outcome.errors.empty()) return true;
    if (const qint64 now = player.Position(); now != at) {
      at = now;
      still.restart();
    }
    if (still.elapsed() > kStillMs || all.elapsed() > kLongestMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
}

// The pictures a movie's play handed on (`starts`, each one's time) held
// against the file's own (`fileUs`, each picture's time from the movie's
// start) as far as load cannot change them: in order, none twice, each at
// the time of a picture of the file (within `roomUs`) that follows the one
// before, and with those the play passed over by its own count
// (`passedOver`), every picture of the file. How late each came, and so
// which were passed over, is load's. A line for each fault; none when all
// hold.
inline std::vector<std::string> PicturesUnlikeTheFile(const std::vector<qint64>& starts, int passedOver,
                                                      const std::vector<qint64>& fileUs, qint64 roomUs) {
  std::vector<std::string> problems;
  for (std::size_t i = 1; i < starts.size(); ++i)
    if (starts[i] <= starts[i - 1]) {
      problems.push_back("picture " + std::to_string(i) + " (" + std::to_string(starts[i]) +
                         " us) was handed on after " + std::to_string(starts[i - 1]) + " us");
      break;
    }
  std::size_t next = 0;  // the file's first picture the next one handed on may be
  for (std::size_t i = 0; i < starts.size(); ++i) {
    std::size_t at = next;
    while (at < fileUs.size() && std::abs(starts[i] - fileUs[at]) > roomUs) ++at;
    if (at == fileUs.size()) {
      problems.push_back("picture " + std::to_string(i) + " was handed on at " + std::to_string(starts[i]) +
                         " us, the time of no picture of the file after " +
                         (next > 0 ? "the one at " + std::to_string(fileUs[next - 1]) + " us" : "its start"));
      break;
    }
    next = at + 1;
  }
  if (passedOver < 0)
    problems.push_back("the play told no count of the pictures it passed over");
  else if (starts.size() + static_cast<std::size_t>(passedOver) != fileUs.size())
    problems.push_back(std::to_string(starts.size()) + " pictures handed on and " + std::to_string(passedOver) +
                       " passed over, of the file's " + std::to_string(fileUs.size()));
  return problems;
}

struct ShownFrame {
  QImage image;
  qint64 start;  // microseconds into the movie
};

// Keeps every picture the movie area `host` is handed from now on.
inline void RecordFrames(gv::VideoHost* host, std::vector<ShownFrame>& frames) {
  QObject::connect(host, &gv::VideoHost::frameShown, host, [&frames](const QImage& frame, qint64 start) {
    frames.push_back({frame, start});
  });
}

// Every frame ffmpeg decodes from the movie `path`, as it decodes them (none
// repeated for a constant rate, none dropped), in 24-bit RGB of `width` x
// `height`, each with ffmpeg's own time for it from the movie's start.
// `scratch` is a file ffmpeg may write.
struct FfmpegFrame {
  const unsigned char* rgb;  // into `bytes` of the frames' owner
  qint64 startUs;
};
struct FfmpegFrames {
  std::string bytes;
  std::vector<FfmpegFrame> frames;
};
inline FfmpegFrames DecodeFrames(const std::string& path, int width, int height, const std::string& scratch) {
  FfmpegFrames decoded;
  decoded.bytes = FfmpegFile(scratch, "-i '" + path + "' -fps_mode passthrough -f rawvideo -pix_fmt rgb24");
  const std::size_t frameBytes = std::size_t(width) * height * 3;
  if (frameBytes == 0) return decoded;
  const std::vector<double> times = FfprobeFrameTimes(path);
  for (std::size_t at = 0, i = 0; at + frameBytes <= decoded.bytes.size(); at += frameBytes, ++i)
    decoded.frames.push_back({reinterpret_cast<const unsigned char*>(decoded.bytes.data()) + at,
                              i < times.size() ? static_cast<qint64>(times[i] * 1e6 + 0.5) : -1});
  return decoded;
}

// How many pixels of `image` differ from the RGB frame by more than 2 in a
// channel.
inline int PixelsApart(const QImage& image, const unsigned char* rgb) {
  int apart = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const unsigned char* p = rgb + (std::size_t(y) * image.width() + x) * 3;
      const QRgb c = image.pixel(x, y);
      apart += std::abs(qRed(c) - p[0]) > 2 || std::abs(qGreen(c) - p[1]) > 2 || std::abs(qBlue(c) - p[2]) > 2;
    }
  return apart;
}

// What sets the shown frames of the movie `path` (`rate` frames a second)
// apart from ffmpeg's decoding of their own frames, more than 2 in any
// channel of a pixel: a line for each frame shown that is none of ffmpeg's
// frames within one frame of its time; none when all agree. ffmpeg's times
// of a reordered stream in AVI are late by the reordering, as its first
// frame's time shows: they count from there too. `scratch` is a file ffmpeg
// may write.
inline std::vector<std::string> FramesUnlikeFfmpeg(const std::string& path, int rate,
                                                   const std::vector<ShownFrame>& shown, const std::string& scratch) {
  std::vector<std::string> problems;
  if (shown.empty()) return {"no frame was shown"};
  const int width = shown.front().image.width(), height = shown.front().image.height();
  const FfmpegFrames decoded = DecodeFrames(path, width, height, scratch);
  const qint64 frameUs = 1'000'000 / rate;
  for (const ShownFrame& frame : shown) {
    int nearest = -1, fewestApart = -1;
    for (std::size_t i = 0; i < decoded.frames.size(); ++i) {
      const FfmpegFrame& own = decoded.frames[i];
      const qint64 late = decoded.frames.front().startUs;
      if (own.startUs < 0 || (std::abs(own.startUs - frame.start) > frameUs + 1000 &&
                              std::abs(own.startUs - late - frame.start) > frameUs + 1000))
        continue;
      const int apart = frame.image.size() == QSize(width, height) ? PixelsApart(frame.image, own.rgb) : width * height;
      if (fewestApart < 0 || apart < fewestApart) {
        fewestApart = apart;
        nearest = static_cast<int>(i);
      }
    }
    if (nearest < 0)
      problems.push_back("a frame of no picture of the movie was shown at " + std::to_string(frame.start) + " us");
    else if (fewestApart > 0)
      problems.push_back("the frame shown at " + std::to_string(frame.start) + " us: " + std::to_string(fewestApart) +
                         " of " + std::to_string(width * height) + " pixels differ from ffmpeg's frame " +
                         std::to_string(nearest));
  }
  return problems;
}

// A movie of MoviesOfEveryKind played with an audio output or without: the
// parameter of a test run once for each, each run its own ctest process,
// which has the audio output it asks for first, and whose crash fails that
// case alone.
struct MoviePlay {
  TestMovie movie;
  bool audio;
};

// Every movie; with `onlySounds`, those that have a sound for an output to
// play, the others playing as they do without one.
inline std::vector<MoviePlay> MoviePlays(bool audio, bool onlySounds = false) {
  std::vector<MoviePlay> plays;
  for (const TestMovie& movie : MoviesOfEveryKind())
    if (!onlySounds || movie.Sounds()) plays.push_back({movie, audio});
  return plays;
}

inline void PrintTo(const MoviePlay& play, std::ostream* out) {
  *out << play.movie.name << (play.audio ? " with" : " without") << " an audio output";
}

// The case's name: the movie's file name in letters, digits and underscores.
inline std::string MoviePlayName(const ::testing::TestParamInfo<MoviePlay>& info) {
  std::string name;
  for (const char c : info.param.movie.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace gvtest
