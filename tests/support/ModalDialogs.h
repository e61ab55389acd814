#pragma once
// Scripted message boxes that hold the screen as real ones do: the event
// loop runs for a while each box is up, so that what the window hears
// meanwhile (a second report of one fault) comes while it is shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include "platform/ScriptedDialogs.h"

namespace gvtest {

class ModalDialogs : public gv::ScriptedDialogs {
 public:
  int MsgBox(const std::string& text, int style, const std::string& title) override {
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < kShownMs) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return ScriptedDialogs::MsgBox(text, style, title);
  }

 private:
  static constexpr int kShownMs = 1500;
};

}  // namespace gvtest
