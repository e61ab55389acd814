/*
 * Exercises RunOrderedSteps, which runs the steps of an OrderedSteps across a given number of
 * threads, each step only after the steps listed for it in after, and passes its report callback
 * the count of leading steps that have finished. Checked builds a random acyclic order and
 * records, in atomics because steps may run on several threads, how often each step ran and
 * whether any step started before one it follows. The tests check that each step runs once, that
 * the reports 0 to n come in order on the calling thread, and how a stop or an exception limits
 * the count.
 */
#include "common/OrderedSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace gv;

namespace {

// Steps with random orders between them, each checking, as it starts, that
// the steps it follows have finished, and each taking a random while.
struct Checked {
  // For each step, the indices of the steps it must follow; every index is lower than the step's
  // own, so the order has no cycle.
  std::vector<std::vector<std::size_t>> after;
  // Atomics, because steps write these from several threads at once; a vector sized by count
  // starts each at zero.
  std::vector<std::atomic<int>> runs, finishedFlags;
  // Counts each predecessor found unfinished when a step started; the tests expect zero.
  std::atomic<int> badStarts{0};
  std::vector<int> waits;

  Checked(std::size_t count, std::uint32_t seed) : after(count), runs(count), finishedFlags(count), waits(count) {
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < count; ++i) {
      // A sleep of 0 to 199 microseconds per step, so threads finish in varying orders.
      waits[i] = static_cast<int>(random() % 200);
      // Draws 0 to 3 predecessors, each below i; step 0 gets none, and repeats are allowed.
      for (std::size_t k = random() % 4; i > 0 && k > 0; --k) after[i].push_back(random() % i);
    }
  }
  bool Run(std::size_t i) {
    for (std::size_t p : after[i])
      if (!finishedFlags[p]) ++badStarts;
    ++runs[i];
    std::this_thread::sleep_for(std::chrono::microseconds(waits[i]));
    // Set only after the sleep, so a follower that starts too early still sees 0.
    finishedFlags[i] = 1;
    return true;
  }
};

}  // namespace

TEST(OrderedSteps, EveryStepRunsOnceAfterTheStepsItFollows) {
  // One thread and several thread counts, each with 20 seeds, giving different orders and timings.
  for (unsigned threads : {1u, 2u, 4u, 8u}) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("threads " + std::to_string(threads) + ", seed " + std::to_string(seed));
      Checked c(120, seed);
      std::vector<std::size_t> reports;
      const std::thread::id caller = std::this_thread::get_id();
      bool reportedElsewhere = false, reportedEarly = false;
      OrderedSteps steps{c.after, [&](std::size_t i) { return c.Run(i); },
                         [&](std::size_t n) {
                           // Every report must come on the thread that called RunOrderedSteps.
                           reportedElsewhere = reportedElsewhere || std::this_thread::get_id() != caller;
                           // A report of n promises that steps 0 to n-1 have finished; any
                           // unfinished one among them is an early report.
                           for (std::size_t i = 0; i < n; ++i) reportedEarly = reportedEarly || !c.finishedFlags[i];
                           reports.push_back(n);
                           return true;
                         }};
      EXPECT_EQ(RunOrderedSteps(steps, threads), 120u);
      EXPECT_EQ(c.badStarts, 0);
      for (std::size_t i = 0; i < 120; ++i) EXPECT_EQ(c.runs[i], 1) << i;
      // 121 reports, one for each count from 0 to 120, in rising order, because the report for 0
      // comes before any step.
      ASSERT_EQ(reports.size(), 121u);
      for (std::size_t n = 0; n <= 120; ++n) EXPECT_EQ(reports[n], n);
      EXPECT_FALSE(reportedElsewhere);
      EXPECT_FALSE(reportedEarly);
    }
  }
}

// On one thread the steps and the reports come exactly as a plain loop
// gives them.
TEST(OrderedSteps, OneThreadRunsThemOneByOne) {
  std::vector<std::string> seen;
  // Three steps with no predecessors.
  OrderedSteps steps{std::vector<std::vector<std::size_t>>(3), [&](std::size_t i) {
                       seen.push_back("run " + std::to_string(i));
                       return true;
                     },
                     [&](std::size_t n) {
                       seen.push_back("done " + std::to_string(n));
                       return true;
                     }};
  EXPECT_EQ(RunOrderedSteps(steps, 1), 3u);
  // Each report of the finished count comes before the next step runs, and the report of 3 comes
  // last.
  EXPECT_EQ(seen, (std::vector<std::string>{"done 0", "run 0", "done 1", "run 1", "done 2", "run 2", "done 3"}));

  seen.clear();
  // With no steps nothing runs, yet the report of 0 still comes.
  steps.after.clear();
  EXPECT_EQ(RunOrderedSteps(steps, 4), 0u);
  EXPECT_EQ(seen, (std::vector<std::string>{"done 0"}));
}

// A stop, by a step or by a report, counts the steps a plain loop would
// have run and reports nothing past a failed step; an exception comes out
// only from a step that counts. On one thread nothing later runs at all.
TEST(OrderedSteps, AStopCountsTheStepsAPlainLoopRuns) {
  // Beyond the 60 steps, so it never matches a step or a report.
  constexpr std::size_t kNone = 1000;
  const struct {
    const char* what;
    std::size_t stepStop, reportStop, throwAt;
    std::size_t ran, lastReport;
    bool throws;
  } cases[] = {
      {"a step stops", 30, kNone, kNone, 31, 30, false},
      {"the first step stops", 0, kNone, kNone, 1, 0, false},
      {"the last step stops", 59, kNone, kNone, 60, 59, false},
      {"a report stops", kNone, 25, kNone, 25, 25, false},
      {"the first report stops", kNone, 0, kNone, 0, 0, false},
      {"a step throws", kNone, kNone, 40, 41, 40, true},
      {"a later step throws", 10, kNone, 40, 11, 10, false},
      {"a step throws before a later stop", 50, kNone, 12, 13, 12, true},
  };
  for (unsigned threads : {1u, 3u, 8u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
      std::vector<std::atomic<int>> runs(60);
      std::size_t lastReport = kNone;
      OrderedSteps steps{std::vector<std::vector<std::size_t>>(60),
                         [&](std::size_t i) {
                           ++runs[i];
                           std::this_thread::sleep_for(std::chrono::microseconds(50));
                           if (i == c.throwAt) throw std::runtime_error("step " + std::to_string(i));
                           return i != c.stepStop;
                         },
                         [&](std::size_t n) {
                           lastReport = n;
                           return n != c.reportStop;
                         }};
      std::size_t ran = kNone;
      std::string thrown;
      try {
        ran = RunOrderedSteps(steps, threads);
      } catch (const std::runtime_error& e) {
        thrown = e.what();
      }
      EXPECT_EQ(thrown, c.throws ? "step " + std::to_string(c.throwAt) : "");
      // Only checked without an exception, since a throw leaves ran at kNone.
      if (!c.throws) {
        EXPECT_EQ(ran, c.ran);
      }
      EXPECT_EQ(lastReport, c.lastReport);
      // Steps inside the count ran exactly once; on more threads, later steps may also have
      // started.
      for (std::size_t i = 0; i < c.ran; ++i) EXPECT_EQ(runs[i], 1) << i;
      if (threads == 1) {
        // On one thread nothing past the counted steps ran.
        for (std::size_t i = c.ran; i < 60; ++i) EXPECT_EQ(runs[i], 0) << i;
      }
    }
  }
}

TEST(OrderedSteps, CopyThreadsStaysWithinTheUsableProcessors) {
  const unsigned n = CopyThreads();
  EXPECT_GE(n, 1u);
  EXPECT_LE(n, 4u);
  // Where hardware_concurrency gives 0, the bound is 1.
  EXPECT_LE(n, std::max(1u, std::thread::hardware_concurrency()));
}
