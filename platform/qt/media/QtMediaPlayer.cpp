#include "platform/qt/media/QtMediaPlayer.h"

#include <QTimer>
#include <filesystem>

#include "platform/qt/media/FluidMidiPlayer.h"
#include "platform/qt/media/MovieSession.h"
#include "platform/qt/media/WaveOutputThread.h"

namespace gv {
namespace {

constexpr const char* kUnknownFormatText = "파일 형식을 인식할 수 없습니다.";

}  // namespace

QtMediaPlayer::QtMediaPlayer(VideoHost* video) : host_(video) {}

QtMediaPlayer::~QtMediaPlayer() {
  midiWatch_.reset();
  midi_.reset();
  // The sessions' threads end before what they call back into goes: the
  // output, and the context their events are queued to.
  if (session_) session_->Cancel();
  for (const auto& closing : closing_) closing->Cancel();
  session_.reset();
  closing_.clear();
  output_.reset();
}

void QtMediaPlayer::Close() {
  ++generation_;
  failed_ = false;
  midiWatch_.reset();
  if (midi_) {
    midi_->Stop();
    midi_.reset();
  }
  // A session ends at its next step, and its sound with it; it is let go
  // once its thread has ended, never waited for here.
  if (session_) {
    session_->Cancel();
    closing_.push_back(std::move(session_));
  }
  std::erase_if(closing_, [](const std::unique_ptr<MovieSession>& s) { return s->Done(); });
  if (host_) host_->ClearFrame();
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
  OpenSession(path, true);
}

void QtMediaPlayer::OpenSession(const std::string& path, bool announce) {
  if (!output_) output_ = std::make_unique<WaveOutputThread>("movie sound");
  // The session tells from its thread; each event runs here, and is dropped
  // once the file is gone.
  const unsigned generation = generation_;
  auto post = [this, generation](std::function<void()> event) { QueueFor(generation, std::move(event)); };
  MovieSession::Events events;
  events.opened = [this, post, announce](int width, int height) {
    post([this, width, height, announce] {
      // A movie's area takes the movie's own size, as the old control did.
      if (host_ && width > 0 && height > 0) host_->resize(width, height);
      if (announce && onOpenComplete) onOpenComplete();
    });
  };
  events.refused = [this, post] { post([this] { QueueError(kMediaUnknownFormat, kUnknownFormatText); }); };
  events.picture = [this, post](const QImage& picture, qint64 startUs) {
    post([this, picture, startUs] {
      if (host_) host_->ShowFrame(picture, startUs);
    });
  };
  events.ended = [this, post] { post([this] { ChangeState(MediaState::Stopped); }); };
  session_ = std::make_unique<MovieSession>(path, host_ != nullptr, output_.get(), std::move(events));
}

void QtMediaPlayer::Run() {
  if (file_.empty()) return;
  if (midi_) {
    RunMidi();
    return;
  }
  if (!session_ || failed_) return;
  // Played to its end, it plays again from the top.
  if (session_->Done()) OpenSession(file_, false);
  session_->Start(count_);
  ChangeState(MediaState::Running);
}

qint64 QtMediaPlayer::Position() const { return session_ ? session_->Position() : 0; }

qint64 QtMediaPlayer::SoundPlayedUs() const { return session_ ? session_->SoundPlayedUs() : -1; }

int QtMediaPlayer::PicturesPassedOver() const { return session_ ? session_->PicturesPassedOver() : 0; }

void QtMediaPlayer::RunMidi() {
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
  // The owner hears of a file's fault once.
  if (failed_) return;
  failed_ = true;
  Queue([this, code, description] {
    if (onError) onError(code, description);
  });
}

void QtMediaPlayer::Queue(std::function<void()> event) { QueueFor(generation_, std::move(event)); }

void QtMediaPlayer::QueueFor(unsigned generation, std::function<void()> event) {
  QMetaObject::invokeMethod(
      &context_,
      [this, generation, event = std::move(event)] {
        if (generation == generation_) event();
      },
      Qt::QueuedConnection);
}

std::unique_ptr<MediaPlayer> QtMediaPlayers::Create(VideoHost* video) { return std::make_unique<QtMediaPlayer>(video); }

}  // namespace gv
