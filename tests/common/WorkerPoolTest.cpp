// The program's workers, seen through the ordered steps that use them: the
// same threads serve one set after another, sets run inside steps finish,
// a forked child has workers of its own and the program ends while they
// wait or work.
#include "common/WorkerPool.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/OrderedSteps.h"

using namespace gv;

namespace {

// The system's number of the calling thread: unlike a thread's id in the
// library it is never given again to a thread started later.
pid_t ThreadNumber() { return ::gettid(); }

// Runs `count` independent steps on `threads` threads and gives the system
// numbers of the threads that ran them. The first step waits for another
// thread to take a step (a while at most), so that one thread alone cannot
// run through them all before a worker is free. A step for which `fail`
// holds throws.
std::set<pid_t> StepThreads(unsigned threads, std::size_t count, const std::function<bool(std::size_t)>& fail = {}) {
  std::mutex lock;
  std::condition_variable seen;
  std::set<pid_t> ran;
  OrderedSteps steps;
  steps.after.resize(count);
  steps.run = [&](std::size_t i) {
    std::unique_lock<std::mutex> hold(lock);
    ran.insert(ThreadNumber());
    seen.notify_all();
    if (i == 0) seen.wait_for(hold, std::chrono::seconds(10), [&] { return ran.size() > 1; });
    hold.unlock();
    if (fail && fail(i)) throw std::runtime_error("step " + std::to_string(i));
    return true;
  };
  RunOrderedSteps(steps, threads);
  return ran;
}

// Runs `body` in a forked child, which ends by `leave` with 0 when it held;
// the child is stopped by an alarm should it hang. Gives the child's status.
int InChild(const std::function<bool()>& body, void (*leave)(int) = ::_exit) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(60);
    bool held = false;
    try {
      held = body();
    } catch (...) {
    }
    leave(held ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  return status;
}

std::string Told(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "hung" : "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace

// Set after set, whatever each one ends with, is served by the workers the
// first one started: no thread is started for a set once enough wait, and
// a step's exception comes out of its set and leaves the workers serving.
TEST(WorkerPool, TheSameWorkersServeSetAfterSet) {
  const pid_t caller = ThreadNumber();
  const struct {
    const char* what;
    std::function<bool(std::size_t)> fail;
  } kinds[] = {
      {"every step runs", {}},
      {"a step throws", [](std::size_t i) { return i == 5; }},
      {"every step throws", [](std::size_t) { return true; }},
  };
  StepThreads(4, 16);
  const unsigned started = WorkerPool::Started();
  EXPECT_LE(started, WorkerPool::Size());
  std::set<pid_t> helpers;
  for (int round = 0; round < 20; ++round) {
    for (const auto& kind : kinds) {
      SCOPED_TRACE(kind.what + std::string(", round ") + std::to_string(round));
      std::set<pid_t> ran;
      bool thrown = false;
      try {
        ran = StepThreads(4, 16, kind.fail);
      } catch (const std::runtime_error&) {
        thrown = true;
      }
      EXPECT_EQ(thrown, static_cast<bool>(kind.fail));
      if (!kind.fail) {
        EXPECT_GT(ran.size(), 1u) << "no worker took a step";
        ran.erase(caller);
        helpers.insert(ran.begin(), ran.end());
      }
    }
  }
  EXPECT_EQ(WorkerPool::Started(), started) << "a set started workers while enough waited";
  EXPECT_LE(helpers.size(), started);
}

// Steps that run sets of their own, on more threads than the workers
// there are, all finish: whoever runs a set works on it itself rather than
// wait for a worker that is busy with the step it runs in.
TEST(WorkerPool, SetsRunInsideStepsFinish) {
  const int status = InChild([] {
    const unsigned outer = 2 * WorkerPool::Size();
    std::vector<std::atomic<int>> runs(outer * 8);
    OrderedSteps steps;
    steps.after.resize(outer);
    steps.run = [&](std::size_t i) {
      OrderedSteps inner;
      // Each inner step follows the one before: a set that waited for a
      // helper to take its next step would wait for ever.
      inner.after.resize(8);
      for (std::size_t k = 1; k < 8; ++k) inner.after[k] = {k - 1};
      inner.run = [&, i](std::size_t k) {
        ++runs[i * 8 + k];
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return true;
      };
      return RunOrderedSteps(inner, 4) == 8;
    };
    if (RunOrderedSteps(steps, outer + 1) != outer) return false;
    for (const auto& n : runs)
      if (n != 1) return false;
    return true;
  });
  EXPECT_EQ(Told(status), "exit 0");
}

// A child forked while the parent's workers exist has none of them: its
// sets start workers of its own, which take steps.
TEST(WorkerPool, AForkedChildStartsWorkersOfItsOwn) {
  StepThreads(4, 16);
  ASSERT_GT(WorkerPool::Started(), 0u);
  const int status = InChild([] {
    if (WorkerPool::Started() != 0) return false;
    const std::set<pid_t> ran = StepThreads(4, 16);
    return ran.size() > 1 && WorkerPool::Started() > 0;
  });
  EXPECT_EQ(Told(status), "exit 0");
}

// The program ends at once, its statics destroyed, both with its workers
// waiting for work and with a set still being worked on another thread.
TEST(WorkerPool, TheProgramEndsWhileWorkersWaitOrWork) {
  for (const bool busy : {false, true}) {
    SCOPED_TRACE(busy ? "a set under way" : "workers waiting");
    const int status = InChild(
        [busy] {
          StepThreads(4, 16);
          if (!busy) return true;
          // A long set on a thread of its own, left running once a worker
          // has taken a step of it.
          static std::atomic<bool> workerTook{false};
          std::thread([] {
            const pid_t self = ThreadNumber();
            OrderedSteps steps;
            steps.after.resize(100000);
            steps.run = [self](std::size_t) {
              if (ThreadNumber() != self) workerTook = true;
              std::this_thread::sleep_for(std::chrono::milliseconds(1));
              return true;
            };
            RunOrderedSteps(steps, 8);
          }).detach();
          while (!workerTook) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return true;
        },
        std::exit);
    EXPECT_EQ(Told(status), "exit 0");
  }
}
