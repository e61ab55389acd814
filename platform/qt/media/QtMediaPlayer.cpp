#include "platform/qt/media/QtMediaPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <algorithm>
#include <filesystem>

#include "platform/qt/media/FluidMidiPlayer.h"
#include "platform/qt/media/MovieFrame.h"
#include "platform/qt/media/StandstillWatch.h"

namespace gv {
namespace {

constexpr const char* kUnknownFormatText = "파일 형식을 인식할 수 없습니다.";

// How often the end guard looks at the play, and how long a play may stand
// still before it counts as stopped: longer than any start or stall of a
// loaded machine.
constexpr int kGuardTickMs = 500;
constexpr int kStandstillTicks = 10;

}  // namespace

QtMediaPlayer::QtMediaPlayer(VideoHost* video) : host_(video) {}

// The media backend loads with the first player made: it is made when a file
// that needs it is first set, so MIDI music and a start-up need none.
QMediaPlayer& QtMediaPlayer::Media() {
  if (media_) return *media_;
  media_ = std::make_unique<QMediaPlayer>();
  // Where there is no audio device the player stays silent.
  if (!QMediaDevices::defaultAudioOutput().isNull()) {
    audio_ = std::make_unique<QAudioOutput>();
    media_->setAudioOutput(audio_.get());
  }
  if (host_) {
    video_ = new QVideoWidget(host_);
    video_->resize(host_->size());
    video_->show();
    // The frames pass through here on their way to the screen: some that
    // the framework decodes it cannot draw.
    frames_ = std::make_unique<QVideoSink>();
    media_->setVideoOutput(frames_.get());
    QObject::connect(frames_.get(), &QVideoSink::videoFrameChanged, &context_,
                     [this](const QVideoFrame& frame) { ShowFrame(frame); });
  }
  QObject::connect(media_.get(), &QMediaPlayer::mediaStatusChanged, &context_, [this](QMediaPlayer::MediaStatus s) {
    // The framework tells of a file as loaded even after it failed, and
    // while and after it is closed: that is no news of the file.
    if (failed_ || closing_ || media_->source().isEmpty()) return;
    if ((s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) && !opened_) OnLoaded();
    if (s == QMediaPlayer::InvalidMedia) QueueError(kMediaUnknownFormat, kUnknownFormatText);
  });
  QObject::connect(media_.get(), &QMediaPlayer::playbackStateChanged, &context_,
                   [this](QMediaPlayer::PlaybackState s) {
                     if (!midi_)
                       ChangeState(s == QMediaPlayer::PlayingState  ? MediaState::Running
                                   : s == QMediaPlayer::PausedState ? MediaState::Paused
                                                                    : MediaState::Stopped);
                   });
  QObject::connect(media_.get(), &QMediaPlayer::errorOccurred, &context_,
                   [this](QMediaPlayer::Error e, const QString& text) {
                     if (e == QMediaPlayer::NoError || media_->source().isEmpty()) return;
                     std::int16_t code = e == QMediaPlayer::FormatError || e == QMediaPlayer::ResourceError
                                             ? kMediaUnknownFormat
                                             : static_cast<std::int16_t>(e);
                     QueueError(code, text.toStdString());
                   });
  return *media_;
}

QtMediaPlayer::~QtMediaPlayer() {
  context_.disconnect();
  if (media_) QObject::disconnect(media_.get(), nullptr, &context_, nullptr);
  midiWatch_.reset();
  midi_.reset();
  if (media_) media_->stop();
  media_.reset();
  frames_.reset();
  delete video_.data();
}

void QtMediaPlayer::Close() {
  ++generation_;
  opened_ = false;
  frameRefused_ = false;
  failed_ = false;
  packed_ = PackedPixels::None;
  deadline_.reset();
  midiWatch_.reset();
  if (midi_) {
    midi_->Stop();
    midi_.reset();
  }
  if (!media_) return;
  // Stopping tells of the file as loaded again: it is going, not opening.
  closing_ = true;
  media_->stop();
  media_->setSource(QUrl());
  closing_ = false;
}

void QtMediaPlayer::SetFileName(const std::string& path) {
  const bool wasRunning = state_ != MediaState::Stopped;
  Close();
  file_ = path;
  if (wasRunning) ChangeState(MediaState::Stopped);
  if (path.empty()) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    QueueError(2, path + " : 파일을 찾을 수 없습니다.");
    return;
  }
  if (IsMidiFile(path)) {
    midi_ = std::make_unique<FluidMidiPlayer>(path);
    if (!midi_->Loaded()) {
      midi_.reset();
      QueueError(kMediaUnknownFormat, kUnknownFormatText);
      return;
    }
    QueueOpen();
    return;
  }
  packed_ = PackedPixelsOfMovie(path);
  Media().setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void QtMediaPlayer::OnLoaded() {
  opened_ = true;
  // A file the decoder took for media without finding a picture or a sound
  // in it is neither music nor a movie.
  if (!media_->hasVideo() && !media_->hasAudio()) {
    QueueError(kMediaUnknownFormat, kUnknownFormatText);
    return;
  }
  // A movie's area takes the movie's own size, as the old control did; a
  // file that does not say it in its description says it in its picture.
  QSize size = media_->metaData().value(QMediaMetaData::Resolution).toSize();
  if (!size.isValid() || size.isEmpty()) {
    const auto tracks = media_->videoTracks();
    if (!tracks.isEmpty()) size = tracks.front().value(QMediaMetaData::Resolution).toSize();
  }
  if (host_ && video_ && size.isValid() && !size.isEmpty()) {
    host_->resize(size);
    video_->resize(size);
  }
  QueueOpen();
}

void QtMediaPlayer::Run() {
  if (file_.empty()) return;
  if (midi_) {
    midi_->Play(count_);
    ChangeState(MediaState::Running);
    midiWatch_ = std::make_unique<QTimer>();
    // Often enough that a tune waiting for the synthesizer starts soon after
    // the load; the checks are cheap.
    midiWatch_->setInterval(50);
    QObject::connect(midiWatch_.get(), &QTimer::timeout, &context_, [this] {
      if (midi_) midi_->Update();
      // A tune the synthesizer would not take is not playing: the music's
      // owner hears of it as of a file that cannot be played.
      if (midi_ && midi_->Refused()) {
        midiWatch_->stop();
        ChangeState(MediaState::Stopped);
        QueueError(kMediaUnknownFormat, kUnknownFormatText);
        return;
      }
      if (midi_ && midi_->Finished()) {
        midiWatch_->stop();
        ChangeState(MediaState::Stopped);
      }
    });
    midiWatch_->start();
    return;
  }
  Media().setLoops(count_ <= 0 ? QMediaPlayer::Infinite : count_);
  media_->play();
  WatchTheEnd();
}

void QtMediaPlayer::WatchTheEnd() {
  deadline_.reset();
  if (count_ <= 0) return;  // played until it is closed
  deadline_ = std::make_unique<QTimer>();
  const unsigned generation = generation_;
  auto end = [this, generation] {
    if (generation != generation_ || state_ == MediaState::Stopped) return;
    deadline_->stop();
    media_->stop();
    ChangeState(MediaState::Stopped);
  };
  // Nothing to hear and nothing to see: no clock moves the play, which
  // lasts the file's stated length.
  if (!audio_ && !(media_->hasVideo() && video_)) {
    const qint64 length = std::max<qint64>(media_->duration(), 0);
    deadline_->setSingleShot(true);
    deadline_->setInterval(static_cast<int>(std::min<qint64>(length * count_, 24LL * 3600 * 1000)));
    QObject::connect(deadline_.get(), &QTimer::timeout, &context_, end);
    deadline_->start();
    return;
  }
  // Otherwise the stream's end ends it, however much longer than its stated
  // length; a play that stands still, paused aside, is ended here.
  deadline_->setInterval(kGuardTickMs);
  QObject::connect(deadline_.get(), &QTimer::timeout, &context_,
                   [this, end, watch = StandstillWatch(kStandstillTicks)]() mutable {
                     if (watch.Look(media_->playbackState() == QMediaPlayer::PlayingState, media_->position())) end();
                   });
  deadline_->start();
}

void QtMediaPlayer::ShowFrame(const QVideoFrame& frame) {
  // A frame of a file since closed, still on its way, is dropped.
  if (!video_ || !opened_ || frameRefused_) return;
  QVideoSink* screen = video_->videoSink();
  if (!screen) return;
  if (!frame.isValid()) {
    screen->setVideoFrame(frame);
    return;
  }
  switch (FitOfFrame(frame, packed_)) {
    case FrameFit::Drawable: screen->setVideoFrame(frame); return;
    case FrameFit::Palette:
    case FrameFit::Packed:
      if (QVideoFrame shown = TrueColorFrame(frame, packed_); shown.isValid()) {
        screen->setVideoFrame(shown);
        return;
      }
      break;
    case FrameFit::Broken: break;
  }
  // A picture that cannot be shown ends the movie with the format message;
  // the error's handler closes the file.
  frameRefused_ = true;
  QueueError(kMediaUnknownFormat, kUnknownFormatText);
}

void QtMediaPlayer::ChangeState(MediaState state) {
  if (state == state_) return;
  MediaState old = state_;
  state_ = state;
  Queue([this, old, state] {
    if (onStateChange) onStateChange(old, state);
  });
}

void QtMediaPlayer::QueueOpen() {
  Queue([this] {
    if (onOpenComplete) onOpenComplete();
  });
}

void QtMediaPlayer::QueueError(std::int16_t code, const std::string& description) {
  // The framework may tell of one fault twice (a medium it cannot read, and
  // the error that follows): the owner hears of it once.
  if (failed_) return;
  failed_ = true;
  Queue([this, code, description] {
    if (onError) onError(code, description);
  });
}

void QtMediaPlayer::Queue(std::function<void()> event) {
  const unsigned generation = generation_;
  QMetaObject::invokeMethod(
      &context_,
      [this, generation, event = std::move(event)] {
        if (generation == generation_) event();
      },
      Qt::QueuedConnection);
}

std::unique_ptr<MediaPlayer> QtMediaPlayers::Create(VideoHost* video) {
  return std::make_unique<QtMediaPlayer>(video);
}

}  // namespace gv
