// Work put off until a window is on the screen runs once, after that
// window's first paint and not another's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt/FirstPaint.h"

using namespace gv;

namespace {

// What a test's put-off work records, in the order it ran. The work holds
// the record weakly: work that outlives its test (a window the system
// painted too late) finds nothing of it.
class Marks {
 public:
  std::function<void()> Add(std::function<int()> mark) {
    return [record = std::weak_ptr<std::vector<int>>(record_), mark = std::move(mark)] {
      if (auto r = record.lock()) r->push_back(mark());
    };
  }
  std::function<void()> Add(int mark) {
    return Add([mark] { return mark; });
  }
  const std::vector<int>& List() const { return *record_; }
  // Runs the events until `count` marks are there; a loaded machine may
  // take long to paint.
  bool WaitFor(std::size_t count) const {
    return QTest::qWaitFor([&] { return record_->size() >= count; }, 30000);
  }

 private:
  std::shared_ptr<std::vector<int>> record_ = std::make_shared<std::vector<int>>();
};

}  // namespace

TEST(FirstPaint, RunsOnceAfterItsOwnWindowIsPainted) {
  QWidget mine, other;
  mine.resize(40, 30);
  other.resize(40, 30);
  Marks runs, others;
  AfterFirstPaint(&mine, runs.Add([w = QPointer<QWidget>(&mine)] { return w && w->isVisible(); }));
  QApplication::processEvents();
  EXPECT_TRUE(runs.List().empty()) << "nothing is shown yet";
  // Asked for later, so it runs after ours would have.
  AfterFirstPaint(&other, others.Add(0));
  other.show();
  ASSERT_TRUE(others.WaitFor(1));
  EXPECT_TRUE(runs.List().empty()) << "another window's paint is not ours";
  mine.show();
  ASSERT_TRUE(runs.WaitFor(1));
  EXPECT_EQ(runs.List(), std::vector<int>{1}) << "it ran once, with the window shown";
  mine.repaint();
  mine.hide();
  mine.show();
  AfterFirstPaint(&mine, others.Add(1));
  ASSERT_TRUE(others.WaitFor(2));
  EXPECT_EQ(runs.List().size(), 1u) << "once only";
}

// A window closed before it was ever painted takes its work with it.
TEST(FirstPaint, AWindowGoneBeforeItsPaintRunsNothing) {
  Marks runs, painted;
  {
    QWidget gone;
    AfterFirstPaint(&gone, runs.Add(0));
  }
  QWidget any;
  AfterFirstPaint(&any, painted.Add(0));
  any.show();
  ASSERT_TRUE(painted.WaitFor(1));
  EXPECT_TRUE(runs.List().empty());
}

// Work waits in the order it was asked for: a watch on every window asked for
// first runs before a later one on this window.
TEST(FirstPaint, WorkRunsInTheOrderItWasAskedFor) {
  QWidget window;
  Marks order;
  AfterFirstPaint(nullptr, order.Add(1));
  AfterFirstPaint(&window, order.Add(2));
  AfterFirstPaint(&window, order.Add(3));
  window.show();
  ASSERT_TRUE(order.WaitFor(3));
  EXPECT_EQ(order.List(), (std::vector<int>{1, 2, 3}));
}

// The designer's chooser waits for the main window to be drawn: the wait
// ends at the paint, or by the clock for a window never exposed, whose late
// paint then finds nothing to end.
TEST(FirstPaint, AWaitEndsAtThePaintOrByTheClock) {
  QWidget shown;
  Marks painted;
  AfterFirstPaint(&shown, painted.Add(0));
  shown.show();
  WaitForFirstPaint(&shown, 30000);
  EXPECT_EQ(painted.List().size(), 1u);

  QWidget late;
  WaitForFirstPaint(&late, 30);
  // Asked for after the ended wait's own, so it runs after that.
  AfterFirstPaint(&late, painted.Add(1));
  late.show();
  ASSERT_TRUE(painted.WaitFor(2));
  SUCCEED() << "the late paint ended no loop that was gone";
}
