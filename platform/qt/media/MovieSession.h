#pragma once
// The words of a movie's play, as its classes use them:
//   stands     the output's count of samples played stays still while it
//              has samples left (a server stopped still, a suspended
//              device); a picture stands while it is shown past the time
//              of the next.
//   dry        the output has played all it was given, and more may come.
//   starved    the play goes on by the program's clock because its output
//              is dry or stands.
//   stopped    the output gave the sound up: its end, or a failed device.
//   pass over  a picture is not shown: decoded late, a leading picture,
//              or its packet let go unread; every one is counted.
//   skip       picture packets let go unread up to where the stream can
//              start again: the next key picture (in a stream of key
//              pictures alone, the next packet). The decoder starts afresh
//              there.
//   leading    the pictures decoded after a key picture that stand before
//              it (an open GOP's): after a skip they are made from what
//              was let go, and are passed over.
//
// One play of a movie or a sound file, on a thread of its own, so that the
// window thread never waits for a file, a decoder or the audio server. It
// opens the file (FfmpegMovieDecoder), and once started reads ahead of the
// play as its schedule asks (MovieSchedule). The pictures are decoded on a
// thread of their own (PictureThread), late ones passed over before they
// are converted; the sound is placed by its own times (SoundPlacer) and goes
// to the audio output as it comes; each picture is handed on at its time by
// the play's clock (PlayClock: the sound's while it plays). The sound, the
// picture packets as they are read and the pictures as they are decoded
// are placed on the movie's one timeline (MovieTimeline), so a break in
// the file's times moves them alike. Pictures that come late are passed
// over, but never the first: nothing is on the screen yet. Where the
// decoding lags, the packets of pictures already past are skipped as far
// as the stream allows (a lateness with a bound: the picture never stands
// much over a second). Where the picture packets held stop the reading
// while the sound is wanted, those already past are skipped, key picture or
// not: the sound is read whatever the pictures weigh. A pass ends when
// both streams are done: the file read to its end, the last picture shown
// for its duration, and the output has played every sample it was given;
// a decoding that still lags a second after the pictures' end has the
// rest passed over. Then the next pass starts from the top, or the play
// ends. A movie of which not one picture decodes, however much its decoder
// is fed from its first key picture on, is refused as one that cannot be
// opened, its sound stopped first; a play with a picture stream never ends
// without one.
#include <QImage>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/qt/media/FfmpegMovieDecoder.h"
#include "platform/qt/media/PlayClock.h"

namespace gv {

class DecodingWave;
class WaveOutputThread;

// A decoded picture as the window system's image, its pixels handed over:
// what a movie area is given to show.
QImage ImageOf(DecodedPicture&& picture);

class MovieSession {
 public:
  // What the play tells, each called on its thread.
  struct Events {
    std::function<void(int width, int height)> opened;  // 0 x 0 without a picture
    std::function<void()> refused;                      // the file cannot be played, even once opened
    std::function<void(const QImage& picture, qint64 startUs)> picture;
    std::function<void()> ended;  // every pass played
  };

  // Opens `path` on a thread of its own, its picture too when `picture`.
  // `output` plays the sound, when there is one; it outlives the session.
  MovieSession(std::string path, bool picture, WaveOutputThread* output, Events events);
  // Cancels the play and waits for its thread, which ends within one step
  // of its decoding.
  ~MovieSession();
  MovieSession(const MovieSession&) = delete;
  MovieSession& operator=(const MovieSession&) = delete;

  // Plays the open file `count` times; 0 or less repeats it until cancelled.
  void Start(int count);
  // Ends the play at its next step; nothing more is told.
  void Cancel();
  // Whether its thread has ended.
  bool Done() const { return done_; }
  // Microseconds into the current pass.
  qint64 Position() const { return clock_.NowUs(); }
  // How much of the pass's sound the output has played, by its own
  // account; -1 without a sound on an output.
  qint64 SoundPlayedUs();
  // The pass's pictures handed on and passed over, by the play's own
  // count: once a pass has ended, the two make every picture of the file.
  struct PictureCount {
    int shown = 0;
    int passedOver = 0;
  };
  PictureCount Pictures() const { return {shown_, passedOver_}; }

 private:
  enum class Pass { Played, Cancelled, NoPicture };

  void Run();
  Pass PlayOnce(FfmpegMovieDecoder& decoder);
  // The output's stream for the decoder's sound; nothing without one.
  std::shared_ptr<DecodingWave> SoundFor(FfmpegMovieDecoder& decoder);
  // Waits up to `us` for the play's clock to move on, or for a cancel; for
  // a picture whose decoding is under way without moving the clock on.
  void Wait(qint64 us, bool pictureComing);
  bool Cancelled() const { return cancelled_; }

  // Set at construction, read by the session's thread.
  const std::string path_;
  const bool picture_;
  WaveOutputThread* const output_;
  const Events events_;

  // Shared between the session's thread and its owner's.
  PlayClock clock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 1;                        // guarded by mutex_
  bool started_ = false;                 // guarded by mutex_
  std::shared_ptr<DecodingWave> sound_;  // the pass's sound; guarded by mutex_
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> done_{false};
  std::atomic<int> shown_{0};       // the session thread's count
  std::atomic<int> passedOver_{0};  // so far; whole at the pass's end

  std::thread thread_;  // the owner's
};

}  // namespace gv
