#include "platform/qt/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace gv {
namespace {

class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      // Queued, so the paint in progress finishes and reaches the screen first.
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        std::_Exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaintWhenAsked() {
  if (qEnvironmentVariableIsEmpty("GV_EXIT_AFTER_FIRST_PAINT") || !QCoreApplication::instance()) return;
  QCoreApplication::instance()->installEventFilter(new FirstPaintWatch(QCoreApplication::instance()));
}

}  // namespace gv
