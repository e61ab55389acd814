#include "platform/qt/media/WaveOutputThread.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <future>
#include <vector>

#include "platform/qt/media/DecodingWave.h"
#include "platform/qt/media/DefaultAudioOutput.h"
#include "platform/qt/media/WaveOutput.h"

namespace gv {
namespace {

// Outputs still living when the application ends; the window thread's.
std::vector<WaveOutputThread*>& Living() {
  static std::vector<WaveOutputThread*> living;
  return living;
}

}  // namespace

WaveOutputThread::WaveOutputThread(const char* name) : thread_(std::make_unique<QThread>()), output_(new WaveOutput) {
  thread_->setObjectName(QString::fromUtf8(name));
  output_->moveToThread(thread_.get());
  // The output ends on its own thread once that thread's loop has ended:
  // never inside one of its calls, which may run the thread's events (the
  // audio sink does, as it goes).
  WaveOutput* output = output_;
  QObject::connect(
      thread_.get(), &QThread::finished, thread_.get(), [output] { delete output; }, Qt::DirectConnection);
  thread_->start();
  static const bool hooked = [] {
    qAddPostRoutine([] {
      for (WaveOutputThread* living : std::vector<WaveOutputThread*>(Living())) living->Shutdown();
    });
    return true;
  }();
  (void)hooked;
  Living().push_back(this);
}

WaveOutputThread::~WaveOutputThread() {
  Shutdown();
  Living().erase(std::remove(Living().begin(), Living().end(), this), Living().end());
}

void WaveOutputThread::Shutdown() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!output_) return;
    output_ = nullptr;
  }
  thread_->quit();
  thread_->wait();
}

WaveOutput* WaveOutputThread::Output() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return output_;
}

bool WaveOutputThread::Post(std::function<void(WaveOutput&)> job) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!output_) return false;
  WaveOutput* output = output_;
  QMetaObject::invokeMethod(
      output, [output, job = std::move(job)] { job(*output); }, Qt::QueuedConnection);
  return true;
}

std::shared_ptr<DecodingWave> WaveOutputThread::PlayStream(int rate, int channels) {
  const QAudioDevice device = DefaultAudioOutput().Device();
  std::shared_ptr<DecodingWave> wave = WaveOutput::StreamWave(device, rate, channels);
  if (!wave || !Post([wave, device](WaveOutput& output) { output.PlayStream(wave, device); })) return nullptr;
  return wave;
}

bool WaveOutputThread::Call(const std::function<void(WaveOutput&)>& job) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> called = done->get_future();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!output_) return false;
    WaveOutput* output = output_;
    QMetaObject::invokeMethod(
        output,
        [output, &job, done = std::move(done)] {
          job(*output);
          done->set_value();
        },
        Qt::QueuedConnection);
  }
  // Waited for outside the lock, so that the thread can be ended meanwhile:
  // a call it drops unrun releases its promise, and the wait with it.
  called.wait();
  return true;
}

}  // namespace gv
