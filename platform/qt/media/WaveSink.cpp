#include "platform/qt/media/WaveSink.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/RetiredSinks.h"

namespace gv {

// What the owner and the feeder share; guarded by `mutex`.
struct WaveSink::Shared {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  Play wanted;
  unsigned number = 0;   // of the play wanted
  unsigned started = 0;  // the latest play that has handed its first samples, or never will
  unsigned ended = 0;    // the latest play that has ended
  bool ending = false;   // the owner has gone: no opening starts any more
  bool closed = false;   // the feeder has closed for the owner that went
  bool lingers = false;  // and keeps sinks it gave up, which its thread outlives
  std::optional<std::chrono::steady_clock::time_point> openingSince;
  std::atomic<bool> wakeAsked{false};

  void Mark(unsigned& mark, unsigned n) {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      mark = std::max(mark, n);
    }
    changed.notify_all();
  }
};

namespace {

// Threads left to an opening the server held when their owner went, or to
// the sinks they gave up; each is let go of once it has ended. Shared by
// every output.
std::mutex g_leftMutex;
std::vector<QThread*> g_left;

void LetGoOfEndedThreads() {
  const std::lock_guard<std::mutex> lock(g_leftMutex);
  std::erase_if(g_left, [](QThread* thread) {
    if (!thread->isFinished()) return false;
    // Ended, it may still be on its way out.
    thread->wait();
    delete thread;
    return true;
  });
}

}  // namespace

// Every member is the sink thread's.
class WaveSink::Feeder : public QObject {
 public:
  explicit Feeder(std::shared_ptr<Shared> shared) : shared_(std::move(shared)), ticker_(this) {
    ticker_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { Serve(); });
  }

  // Takes the play wanted, when it is another, and feeds the one that plays.
  void Serve() {
    // An opening may run the thread's events; the call under way looks again.
    if (serving_) return;
    serving_ = true;
    for (;;) {
      Play wanted;
      unsigned number = 0;
      {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        if (shared_->number == number_) break;
        wanted = shared_->wanted;
        number = shared_->number;
      }
      Take(std::move(wanted), number);
    }
    if (play_.wave && sink_) Feed();
    serving_ = false;
  }

  // The owner has gone: nothing plays any more. The thread ends once none
  // of the sinks it gave up is kept.
  void Close() {
    CloseSink();
    play_ = {};
    closed_ = true;
    {
      const std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->closed = true;
      shared_->lingers = retired_ > 0;
    }
    shared_->changed.notify_all();
    EndOnceQuiet();
  }

 private:
  void Take(Play wanted, unsigned number) {
    // A sink that opened for a play passed over meanwhile serves the next
    // one, when it takes its format and has been given nothing yet.
    const bool fits = sink_ && !given_ && wanted.wave && wanted.device.id() == device_.id() &&
                      wanted.wave->Format() == sink_->format();
    if (!fits) CloseSink();
    play_ = std::move(wanted);
    number_ = number;
    at_ = 0;
    padded_ = false;
    if (!play_.wave) {
      shared_->Mark(shared_->started, number_);
      shared_->Mark(shared_->ended, number_);
      return;
    }
    if (!sink_ && !Open()) {
      // No sink: the play is over before it began, and a stream goes on
      // without its output.
      Finish();
      return;
    }
    // Plays asked for during the opening pass this one over.
    if (Replaced()) return;
    // A movie's clock is told more often than the buffer needs filling.
    const qint64 tick = play_.wave->Streamed() ? 10 : bufferMs_ / 4;
    ticker_.start(static_cast<int>(std::clamp<qint64>(tick, 5, 40)));
    if (play_.wave->Streamed()) TellWave([](DecodingWave& wave) { wave.ReportOpened(); });
  }

  bool Replaced() const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->number != number_;
  }

  // Runs `tell` on the wave while its play is still the one the owner
  // wants, under the owner's lock, so that no account crosses a change: a
  // play another has replaced, or whose owner has gone (a sink given up
  // during its opening, whose play a new one took over), tells its wave
  // nothing and takes nothing from it. False when it did not run.
  template <typename Tell>
  bool TellWave(Tell tell) {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (!play_.wave || shared_->ending || shared_->number != number_) return false;
    tell(*play_.wave);
    return true;
  }

  // Opens a sink for the play; may wait for the server as long as it holds
  // the opening. False when there is none.
  bool Open() {
    // Taken before the opening begins, and shows (Opening): its success
    // proves no more than what was given up until then.
    const RetiredSinks::Mark before = RetiredSinks::Before();
    {
      const std::lock_guard<std::mutex> lock(shared_->mutex);
      if (shared_->ending) return false;
      shared_->openingSince = std::chrono::steady_clock::now();
    }
    auto* sink = new QAudioSink(play_.device, play_.wave->Format());
    // Pushed, the samples reach the audio server as they are written, not
    // at the output's first timer tick.
    QIODevice* io = sink->start();
    const bool opened = io && sink->error() == QAudio::NoError;
    // The library has had the answers to all that was asked before this
    // opening: the sinks given up until then are called no more.
    if (opened) RetiredSinks::Opened(before);
    bool ending = false;
    {
      const std::lock_guard<std::mutex> lock(shared_->mutex);
      shared_->openingSince.reset();
      ending = shared_->ending;
    }
    // An owner that went meanwhile wants nothing played.
    if (!opened || ending) {
      GiveUp(sink);
      return false;
    }
    sink_ = sink;
    io_ = io;
    device_ = play_.device;
    given_ = false;
    bufferMs_ = sink->format().durationForBytes(static_cast<qint32>(sink->bufferSize())) / 1000;
    // The server's running out tells the end of the sound. Looked at later:
    // the sink tells its state from within its own calls.
    QObject::connect(sink, &QAudioSink::stateChanged, this, [this] { AskServe(); });
    return true;
  }

  void AskServe() {
    QMetaObject::invokeMethod(this, [this] { Serve(); }, Qt::QueuedConnection);
  }

  // Writes what the sink has room for; ends a play that has played, whose
  // wave was let go of, or whose stream the server ended.
  void Feed() {
    DecodingWave& wave = *play_.wave;
    // A movie closed while its sound plays.
    if (wave.Cancelled()) {
      Finish();
      return;
    }
    const qint64 free = sink_->bytesFree();
    // The server ended the stream (it went, or the device did): the sink
    // stops by itself, or takes nothing any more. A server that only stands
    // still keeps its stream, and takes the samples again once it goes on.
    if (free < 0 || sink_->state() == QAudio::StoppedState) {
      Finish();
      return;
    }
    qint64 room = free;
    bool gave = false;
    const bool current = TellWave([&](DecodingWave& told) {
      while (room > 0) {
        const qint64 n = told.WriteTo(*io_, at_, room);
        if (n > 0) {
          at_ += n;
          room -= n;
          gave = true;
        } else if (play_.loop && at_ > 0 && at_ >= told.Size() && told.Finished()) {
          at_ = 0;
        } else {
          break;
        }
      }
      // Told at every look, also while the server's count stands.
      if (told.Streamed()) told.ReportPlayed(sink_->processedUSecs(), at_);
    });
    // What replaced the play is taken at the next look.
    if (!current) return;
    if (gave) {
      given_ = true;
      shared_->Mark(shared_->started, number_);
    }
    if (!wave.Finished()) return;
    if (wave.Size() == 0) {
      Finish();  // nothing came of the decoding
      return;
    }
    if (play_.loop || at_ < wave.Size()) return;
    if (!padded_) {
      // The server starts a stream once its buffer holds enough: silence
      // after a short sound's end fills it.
      const char silence = wave.Format().sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
      if (room > 0) io_->write(QByteArray(static_cast<qsizetype>(room), silence));
      padded_ = true;
      return;
    }
    // All is written: the sound has ended once the server has run out.
    if (sink_->state() != QAudio::ActiveState) Finish();
  }

  void Finish() {
    // A movie's player goes on by the program's clock from here.
    TellWave([](DecodingWave& wave) {
      if (wave.Streamed()) wave.ReportStopped(GetClock().Now());
    });
    CloseSink();
    play_ = {};
    shared_->Mark(shared_->started, number_);
    shared_->Mark(shared_->ended, number_);
  }

  void CloseSink() {
    ticker_.stop();
    if (!sink_) return;
    GiveUp(sink_);
    sink_ = nullptr;
    io_ = nullptr;
  }

  // Stops `sink`, and nothing it tells reaches the feeder any more. The
  // audio library may still call it: it is kept until it can no longer,
  // and this thread, its own, outlives it.
  void GiveUp(QAudioSink* sink) {
    sink->disconnect(this);
    ++retired_;
    QObject::connect(sink, &QObject::destroyed, this, [this] {
      --retired_;
      EndOnceQuiet();
    });
    RetiredSinks::Retire(sink);
  }

  void EndOnceQuiet() {
    if (closed_ && retired_ == 0) QThread::currentThread()->quit();
  }

  const std::shared_ptr<Shared> shared_;
  QTimer ticker_;
  bool serving_ = false;
  Play play_;            // what plays
  unsigned number_ = 0;  // its number
  QAudioSink* sink_ = nullptr;
  QIODevice* io_ = nullptr;  // the sink's, to write to
  QAudioDevice device_;      // the sink's
  bool given_ = false;       // the sink has been given samples
  qint64 at_ = 0;            // the next byte to write
  qint64 bufferMs_ = 0;
  bool padded_ = false;  // the end, and the silence after it, are written
  int retired_ = 0;      // sinks given up and not yet destroyed
  bool closed_ = false;  // the owner has gone
};

WaveSink::WaveSink() : shared_(std::make_shared<Shared>()), thread_(new QThread) {
  LetGoOfEndedThreads();
  thread_->setObjectName(QStringLiteral("wave sink"));
  feeder_ = new Feeder(shared_);
  feeder_->moveToThread(thread_);
  // The feeder ends on its own thread once that thread's loop has ended:
  // never inside one of its calls, which may run the thread's events (the
  // audio sink does, as it goes).
  Feeder* feeder = feeder_;
  QObject::connect(
      thread_, &QThread::finished, thread_, [feeder] { delete feeder; }, Qt::DirectConnection);
  thread_->start();
}

WaveSink::~WaveSink() {
  bool held = false;
  {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->ending = true;
    held = shared_->openingSince.has_value();
  }
  Feeder* feeder = feeder_;
  QMetaObject::invokeMethod(feeder, [feeder] { feeder->Close(); }, Qt::QueuedConnection);
  if (!held) {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->changed.wait(lock, [&] { return shared_->closed; });
    if (!shared_->lingers) {
      lock.unlock();
      thread_->wait();
      delete thread_;
      return;
    }
  }
  // The thread goes on with its opening, or keeps the sinks it gave up
  // until the audio library is done with them, and ends then.
  const std::lock_guard<std::mutex> lock(g_leftMutex);
  g_left.push_back(thread_);
}

unsigned WaveSink::Start(Play play) {
  unsigned number = 0;
  {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->wanted = std::move(play);
    number = ++shared_->number;
  }
  // The waits on the play it replaces end.
  shared_->changed.notify_all();
  Wake();
  return number;
}

void WaveSink::Wake() {
  if (shared_->wakeAsked.exchange(true)) return;
  Feeder* feeder = feeder_;
  std::shared_ptr<Shared> shared = shared_;
  QMetaObject::invokeMethod(
      feeder,
      [feeder, shared] {
        shared->wakeAsked = false;
        feeder->Serve();
      },
      Qt::QueuedConnection);
}

bool WaveSink::Started(unsigned number) const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->started >= number || shared_->number > number;
}

bool WaveSink::Ended(unsigned number) const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->ended >= number || shared_->number > number;
}

bool WaveSink::WaitStarted(unsigned number, std::chrono::milliseconds most) const {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  return shared_->changed.wait_for(
      lock, most, [&] { return shared_->started >= number || shared_->number > number; });
}

bool WaveSink::WaitEnded(unsigned number, std::chrono::milliseconds most) const {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  return shared_->changed.wait_for(lock, most,
                                   [&] { return shared_->ended >= number || shared_->number > number; });
}

std::chrono::milliseconds WaveSink::Opening() const {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  if (!shared_->openingSince) return std::chrono::milliseconds(0);
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               *shared_->openingSince);
}

}  // namespace gv
