// Work put off until a window is on the screen runs once, after that
// window's first paint and not another's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <vector>

#include "platform/qt/FirstPaint.h"

using namespace gv;

namespace {

void Settle(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(FirstPaint, RunsOnceAfterItsOwnWindowIsPainted) {
  QWidget mine, other;
  mine.resize(40, 30);
  other.resize(40, 30);
  int runs = 0;
  bool paintedFirst = false;
  AfterFirstPaint(&mine, [&] {
    ++runs;
    paintedFirst = mine.isVisible();
  });
  Settle(50);
  EXPECT_EQ(runs, 0) << "nothing is shown yet";
  other.show();
  Settle(100);
  EXPECT_EQ(runs, 0) << "another window's paint is not ours";
  mine.show();
  Settle(100);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(paintedFirst);
  mine.repaint();
  mine.hide();
  mine.show();
  Settle(100);
  EXPECT_EQ(runs, 1) << "once only";
}

// A window closed before it was ever painted takes its work with it.
TEST(FirstPaint, AWindowGoneBeforeItsPaintRunsNothing) {
  int runs = 0;
  {
    QWidget gone;
    AfterFirstPaint(&gone, [&] { ++runs; });
  }
  QWidget any;
  any.show();
  Settle(100);
  EXPECT_EQ(runs, 0);
}

// Work waits in the order it was asked for: a watch on every window asked for
// first runs before a later one on this window.
TEST(FirstPaint, WorkRunsInTheOrderItWasAskedFor) {
  QWidget window;
  std::vector<int> order;
  AfterFirstPaint(nullptr, [&] { order.push_back(1); });
  AfterFirstPaint(&window, [&] { order.push_back(2); });
  AfterFirstPaint(&window, [&] { order.push_back(3); });
  window.show();
  Settle(100);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// The designer's chooser waits for the main window to be drawn: the wait
// ends at the paint, or by the clock for a window never exposed, whose late
// paint then finds nothing to end.
TEST(FirstPaint, AWaitEndsAtThePaintOrByTheClock) {
  QWidget shown;
  bool painted = false;
  AfterFirstPaint(&shown, [&] { painted = true; });
  shown.show();
  WaitForFirstPaint(&shown, 10000);
  EXPECT_TRUE(painted);

  QWidget late;
  WaitForFirstPaint(&late, 30);
  late.show();
  Settle(100);
  SUCCEED() << "the late paint ended no loop that was gone";
}
