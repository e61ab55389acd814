#pragma once
// Scripted message boxes that hold the screen as real ones do: the event
// loop runs for a while each box is up, so that what the window hears
// meanwhile (a second report of one fault, a timer's tick) comes while it
// is shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "platform/ScriptedDialogs.h"

namespace gvtest {

class ModalDialogs : public gv::ScriptedDialogs {
 public:
  // Each box is up for `shownMs` real milliseconds before it is answered.
  explicit ModalDialogs(int shownMs = 1500) : shownMs_(shownMs) {}

  int MsgBox(const std::string& text, int style, const std::string& title) override {
    ++up_;
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < shownMs_) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    --up_;
    return ScriptedDialogs::MsgBox(text, style, title);
  }

  // Whether a box is up now.
  bool Up() const { return up_ > 0; }

 private:
  int shownMs_;
  int up_ = 0;
};

}  // namespace gvtest
