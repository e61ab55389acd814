#pragma once
// What tests of the real media players share: the programs' media backend,
// chosen before any player is made, and waits that let the players' events
// run.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <functional>

namespace gvtest {

// Chooses the backend the programs use; call it before the first player.
inline bool ChooseMediaBackend() { return setenv("QT_MEDIA_BACKEND", "ffmpeg", 0) == 0; }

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

}  // namespace gvtest
