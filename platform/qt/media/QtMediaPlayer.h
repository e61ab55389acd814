#pragma once
// The media player of the programs: Qt Multimedia for movies, wave and MP3
// music, fluidsynth for MIDI music (recognised by content). Every event is
// queued to the event loop, and an event of a file that has since been
// replaced or closed is dropped.
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/MediaPlayer.h"
#include "platform/PackedPixels.h"
#include "platform/qt/VideoHost.h"

class QAudioOutput;
class QMediaPlayer;
class QTimer;
class QVideoFrame;
class QVideoSink;
class QVideoWidget;

namespace gv {

class FluidMidiPlayer;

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

 private:
  // The Qt player, made on first use.
  QMediaPlayer& Media();
  void Close();
  void ChangeState(MediaState state);
  void QueueOpen();
  void QueueError(std::int16_t code, const std::string& description);
  void Queue(std::function<void()> event);
  void OnLoaded();
  // Passes a decoded frame on to the movie's area, converted when the
  // framework cannot draw it.
  void ShowFrame(const QVideoFrame& frame);
  // A play ends by its stream's end. This ends one that stops advancing,
  // and a sound with no device to play it on, which has no clock to end
  // it, at its stated length.
  void WatchTheEnd();

  QObject context_;
  QPointer<VideoHost> host_;
  std::unique_ptr<QMediaPlayer> media_;
  std::unique_ptr<QAudioOutput> audio_;
  QPointer<QVideoWidget> video_;
  std::unique_ptr<QVideoSink> frames_;  // the decoder's frames, before they are shown
  std::unique_ptr<QTimer> deadline_;  // the end guard of the play
  std::unique_ptr<FluidMidiPlayer> midi_;
  std::unique_ptr<QTimer> midiWatch_;
  std::string file_;
  MediaState state_ = MediaState::Stopped;
  int count_ = 1;
  unsigned generation_ = 0;  // counts the files set; stale events are dropped
  bool opened_ = false;
  bool frameRefused_ = false;  // a frame of the file could not be shown
  bool failed_ = false;        // an error of the file was reported: one is enough
  bool closing_ = false;       // the file is being closed
  PackedPixels packed_ = PackedPixels::None;  // how the file's 2- and 3-byte frames are laid out
};

class QtMediaPlayers : public MediaPlayerFactory {
 public:
  std::unique_ptr<MediaPlayer> Create(VideoHost* video) override;
};

}  // namespace gv
