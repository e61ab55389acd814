#include "platform/qt/media/QtWavePlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <vector>

#include "platform/qt/media/WaveOutput.h"

namespace gv {
namespace {

// Players still living when the application ends: their thread is stopped
// while the audio system still stands.
std::vector<QtWavePlayer*>& Living() {
  static std::vector<QtWavePlayer*> living;
  return living;
}

}  // namespace

QtWavePlayer::QtWavePlayer() : thread_(std::make_unique<QThread>()), output_(new WaveOutput) {
  thread_->setObjectName(QStringLiteral("wave output"));
  output_->moveToThread(thread_.get());
  // The output ends on its own thread once that thread's loop has ended:
  // never inside one of its calls, which may run the thread's events (the
  // audio sink does, as it goes).
  WaveOutput* output = output_;
  QObject::connect(thread_.get(), &QThread::finished, thread_.get(), [output] { delete output; }, Qt::DirectConnection);
  thread_->start();
  static const bool hooked = [] {
    qAddPostRoutine([] {
      for (QtWavePlayer* player : std::vector<QtWavePlayer*>(Living())) player->Shutdown();
    });
    return true;
  }();
  (void)hooked;
  Living().push_back(this);
}

QtWavePlayer::~QtWavePlayer() {
  Shutdown();
  Living().erase(std::remove(Living().begin(), Living().end(), this), Living().end());
}

void QtWavePlayer::Shutdown() {
  if (!output_) return;
  output_ = nullptr;
  // Plays not yet taken are dropped with the output.
  thread_->quit();
  thread_->wait();
}

void QtWavePlayer::Play(const std::string& path, int flags) {
  if (!output_) return;
  // The device is asked for here, where the program's other players ask.
  const QAudioDevice device = path.empty() ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
  if (!path.empty() && device.isNull()) return;
  WaveOutput* output = output_;
  const bool sync = (flags & snd::Async) == 0 && (flags & snd::Loop) == 0 && !path.empty();
  QMetaObject::invokeMethod(
      output, [output, path, flags, device] { output->Play(path, flags, device); },
      sync ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void QtWavePlayer::Settle() {
  WaveOutput* output = output_;
  if (!output) return;
  QMetaObject::invokeMethod(output, [] {}, Qt::BlockingQueuedConnection);
  output->WaitStarted();
}

int QtWavePlayer::Decodes() {
  int n = 0;
  WaveOutput* output = output_;
  if (output) QMetaObject::invokeMethod(output, [output, &n] { n = output->Decodes(); }, Qt::BlockingQueuedConnection);
  return n;
}

bool QtWavePlayer::Decoding() {
  bool decoding = false;
  WaveOutput* output = output_;
  if (output)
    QMetaObject::invokeMethod(output, [output, &decoding] { decoding = output->Decoding(); }, Qt::BlockingQueuedConnection);
  return decoding;
}

}  // namespace gv
