#pragma once
// Helpers of the window tests: a shell that records what it was asked to
// open, scripted dialogs that take default answers, controls found by name,
// and a way to act on a modal window while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/DialogService.h"
#include "platform/Shell.h"

namespace gvtest {

// Opens nothing; remembers every document and address it was given.
class RecordingShell : public gv::ShellService {
 public:
  RecordingShell() : previous_(&gv::Shell()) { gv::SetShell(this); }
  ~RecordingShell() override { gv::SetShell(previous_); }
  int Open(const std::string& document) override {
    opened.push_back(document);
    return 2;  // as a missing file answers
  }
  std::vector<std::string> opened;

 private:
  gv::ShellService* previous_;
};

// Scripted dialogs whose unanswered message boxes take their default button
// rather than reaching a real window.
class QuietDialogs {
 public:
  QuietDialogs() { gv::SetDialogs(nullptr); }
};

template <typename T>
T* Control(QObject* window, const QString& name) {
  T* c = window->findChild<T*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}

// Runs `open`, which shows a modal window and waits for it, and `act` on that
// window once it is up. A window still up after five seconds fails the test
// and is closed.
inline void WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
  bool acted = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !acted) {
      acted = true;
      act(modal);
    }
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << "the modal window was left open";
      modal->close();
    }
  });
  poll.start();
  guard.start(5000);
  open();
  EXPECT_TRUE(acted) << "no modal window came up";
}

}  // namespace gvtest
