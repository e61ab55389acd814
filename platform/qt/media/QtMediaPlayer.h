#pragma once
// The media player of the programs: movies, wave and MP3 music through
// FFmpeg's libraries (a MovieSession for each file, its sound on an output
// thread of the player's own), MIDI music through fluidsynth (recognised by
// content). Every event is queued to the event loop, and an event of a file
// that has since been replaced or closed is dropped.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/MediaPlayer.h"
#include "platform/qt/VideoHost.h"

class QTimer;

namespace gv {

class FluidMidiPlayer;
class MovieSession;
class WaveOutputThread;

class QtMediaPlayer : public MediaPlayer {
 public:
  explicit QtMediaPlayer(VideoHost* video);
  ~QtMediaPlayer() override;

  void SetFileName(const std::string& path) override;
  std::string FileName() const override { return file_; }
  void Run() override;
  MediaState CurrentState() const override { return state_; }
  void SetPlayCount(int count) override { count_ = count; }
  int PlayCount() const override { return count_; }

  // Microseconds into the current pass of a movie or sound file, by the
  // clock its pictures are shown by; 0 when none plays.
  qint64 Position() const;
  // How much of its sound the audio output has played, by the output's own
  // account; -1 when no output plays one.
  qint64 SoundPlayedUs() const;
  // The pictures of the current pass of a movie passed over as late, by
  // the play's own count; 0 when none plays.
  int PicturesPassedOver() const;

 private:
  void Close();
  // Opens the file in a session of its own; `announce` tells the owner
  // once it is open.
  void OpenSession(const std::string& path, bool announce);
  void RunMidi();
  void ChangeState(MediaState state);
  void QueueOpen();
  void QueueError(std::int16_t code, const std::string& description);
  void Queue(std::function<void()> event);
  // Queues `event` of the file set as `generation`; from any thread.
  void QueueFor(unsigned generation, std::function<void()> event);

  // Every member is the window thread's; the sessions call back through
  // events queued to context_.
  QObject context_;
  QPointer<VideoHost> host_;
  std::unique_ptr<WaveOutputThread> output_;  // made with the first movie or sound file
  std::unique_ptr<MovieSession> session_;
  std::vector<std::unique_ptr<MovieSession>> closing_;  // cancelled, their threads still ending
  std::unique_ptr<FluidMidiPlayer> midi_;
  std::unique_ptr<QTimer> midiWatch_;
  std::string file_;
  MediaState state_ = MediaState::Stopped;
  int count_ = 1;
  unsigned generation_ = 0;  // counts the files set; stale events are dropped
  bool failed_ = false;      // an error of the file was reported: one is enough
};

class QtMediaPlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> Create(VideoHost* video) override;
};

}  // namespace gv
