#pragma once
// A WaveOutput on a thread of its own, so that the thread that asks for a
// sound (the window thread, or a movie's) never waits for the audio server
// or a decoding.
// Threads still running when the application ends are stopped while the
// audio system still stands. Destroyed, it ends at once, whatever the sound
// or its decoding is doing.
#include <functional>
#include <memory>
#include <mutex>

class QThread;

namespace gv {

class DecodingWave;
class WaveOutput;

class WaveOutputThread {
 public:
  explicit WaveOutputThread(const char* name);
  ~WaveOutputThread();
  WaveOutputThread(const WaveOutputThread&) = delete;
  WaveOutputThread& operator=(const WaveOutputThread&) = delete;

  // Runs `job` on the output's thread, later; nothing once it has ended
  // (false).
  bool Post(std::function<void(WaveOutput&)> job);
  // Runs `job` there and waits for it; false once it has ended. Never from
  // the output's own thread.
  bool Call(const std::function<void(WaveOutput&)>& job);
  // Stops what plays and starts a sound of `rate` and `channels` that its
  // caller decodes into the streamed wave returned, in the wave's format.
  // Returns at once: the output opens as the audio server answers, and the
  // wave tells when it has (WaveOutput::PlayStream). Nothing when there is
  // no device to play it, or once ended.
  std::shared_ptr<DecodingWave> PlayStream(int rate, int channels);
  // The output, for calls made to be made from other threads; nullptr once
  // it has ended.
  WaveOutput* Output();
  // Ends the thread; plays not yet taken are dropped with the output.
  void Shutdown();

 private:
  std::unique_ptr<QThread> thread_;  // the window thread's
  std::mutex mutex_;                 // guards output_ for the threads that post to it
  WaveOutput* output_ = nullptr;     // lives on thread_
};

}  // namespace gv
