#include "platform/qt/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace gv {
namespace {

// One watch for every waiting piece of work, so that work asked for first
// runs first (the start-up timing's exit before anything a window put off).
class FirstPaintWatch : public QObject {
 public:
  using QObject::QObject;

  // The watch sees the application's events only while work waits, so the
  // repaints of a running game do not pass through it.
  void Add(QWidget* window, std::function<void()> then) {
    if (waiting_.empty()) QCoreApplication::instance()->installEventFilter(this);
    waiting_.push_back({window, !window, std::move(then)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      std::vector<std::function<void()>> due;
      std::vector<Waiting> still;
      for (Waiting& w : waiting_) {
        if (w.any || (w.window && widget && widget->window() == w.window))
          due.push_back(std::move(w.then));
        else if (w.window)
          still.push_back(std::move(w));
        // else its window went before it was painted: nothing to wait for
      }
      waiting_ = std::move(still);
      if (waiting_.empty()) QCoreApplication::instance()->removeEventFilter(this);
      // Queued, so the paint in progress finishes and reaches the screen first.
      if (!due.empty())
        QTimer::singleShot(0, this, [due = std::move(due)] {
          for (const auto& then : due)
            if (then) then();
        });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  struct Waiting {
    QPointer<QWidget> window;
    bool any;
    std::function<void()> then;
  };
  std::vector<Waiting> waiting_;
};

}  // namespace

void AfterFirstPaint(QWidget* window, std::function<void()> then) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  static QPointer<FirstPaintWatch> watch;
  if (!watch) watch = new FirstPaintWatch(app);
  watch->Add(window, std::move(then));
}

void WaitForFirstPaint(QWidget* window, int timeoutMs) {
  if (!window || !QCoreApplication::instance()) return;
  QEventLoop waiting;
  // The wait may end by the clock: a paint after that finds no loop.
  QPointer<QEventLoop> loop(&waiting);
  AfterFirstPaint(window, [loop] {
    if (loop) loop->quit();
  });
  QTimer::singleShot(timeoutMs, &waiting, &QEventLoop::quit);
  waiting.exec();
}

}  // namespace gv
