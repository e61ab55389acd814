#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/SideBySide.h"

using namespace gv;

// Every step runs once, whatever the count: none, fewer than a thread's
// share, and enough for every thread, which then all take part.
TEST(SideBySide, RunsEveryStepOnce) {
  for (const std::size_t count : {0u, 1u, 255u, 256u, 257u, 5000u}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> runs(count);
    std::mutex lock;
    std::condition_variable seen;
    std::set<std::thread::id> threads;
    SideBySide(count, [&](std::size_t i) {
      ++runs[i];
      std::unique_lock<std::mutex> hold(lock);
      threads.insert(std::this_thread::get_id());
      seen.notify_all();
      // The first step waits a while for another thread to take a step, so
      // that one thread alone cannot run through the rest before the others
      // have started.
      if (i == 0 && count >= 5000)
        seen.wait_for(hold, std::chrono::seconds(5), [&] { return threads.size() > 1; });
    });
    std::size_t once = 0;
    for (const auto& n : runs) once += n == 1;
    EXPECT_EQ(once, count);
    if (count >= 5000) {
      EXPECT_GT(threads.size(), 1u) << "many steps are shared out";
    }
  }
}

// A step that raises stops the steps not yet begun, and what it raised
// reaches the caller once the others have ended, on whatever thread it ran.
TEST(SideBySide, AStepThatRaisesStopsTheRunAndIsThrownOn) {
  for (const std::size_t failing : {0u, 1000u, 2999u}) {
    SCOPED_TRACE(failing);
    std::atomic<std::size_t> ran{0};
    EXPECT_THROW(SideBySide(3000,
                            [&](std::size_t i) {
                              if (i == failing) throw std::runtime_error("step");
                              // Long enough that the stop comes before the rest
                              // begin, even where load holds the raising thread.
                              std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              ++ran;
                            }),
                 std::runtime_error);
    if (failing == 0) {
      EXPECT_LT(ran.load(), 2999u) << "every step ran after the first raised";
    }
  }
}
