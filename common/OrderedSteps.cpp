#include "common/OrderedSteps.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "common/WorkerPool.h"

namespace gv {
namespace {

// The caller's function on `n`; an exception is kept in `thrown` and counts
// as a stop.
bool Guarded(const std::function<bool(std::size_t)>& call, std::size_t n, std::exception_ptr& thrown) {
  try {
    return call(n);
  } catch (...) {
    thrown = std::current_exception();
    return false;
  }
}

}  // namespace

std::size_t RunOrderedSteps(const OrderedSteps& steps, unsigned threads) {
  const std::size_t count = steps.after.size();
  std::mutex m;
  std::condition_variable changed;
  std::vector<char> done(count, 0);
  std::size_t next = 0;           // the next step to start
  std::size_t stopAt = count;     // no step from here on starts
  std::size_t reportUpTo = count; // the last n `finished` may be called with
  std::size_t reported = 0;       // the next n to report
  std::size_t prefix = 0;         // steps 0 to prefix-1 have finished
  std::size_t running = 0;
  // The first failing step's exception, and one of `finished`.
  std::exception_ptr stepFailure, reportFailure;
  std::size_t failedAt = count;

  // With the lock held throughout.
  auto ready = [&](std::size_t i) {
    return std::all_of(steps.after[i].begin(), steps.after[i].end(),
                       [&](std::size_t p) { return p >= i || done[p]; });
  };
  auto stop = [&](std::size_t at, std::size_t lastReport) {
    stopAt = std::min(stopAt, at);
    reportUpTo = std::min(reportUpTo, lastReport);
  };
  auto finish = [&](std::size_t i, bool ok, std::exception_ptr e) {
    done[i] = 1;
    --running;
    if (e && i < failedAt) {
      stepFailure = e;
      failedAt = i;
    }
    if (!ok || e) stop(i + 1, i);
    while (prefix < count && done[prefix]) ++prefix;
    changed.notify_all();
  };
  // Called on the calling thread only, with the lock held; it is let go
  // while the caller's own code runs.
  auto report = [&](std::unique_lock<std::mutex>& lock) {
    while (steps.finished && reported <= std::min(prefix, reportUpTo)) {
      const std::size_t n = reported++;
      lock.unlock();
      std::exception_ptr e;
      const bool go = Guarded(steps.finished, n, e);
      lock.lock();
      if (e) reportFailure = e;
      if (!go || e) stop(n, n);
    }
  };
  auto work = [&](std::unique_lock<std::mutex>& lock, bool reporting) {
    while (next < stopAt) {
      const std::size_t i = next++;
      ++running;
      while (!ready(i)) {
        if (reporting) report(lock);
        if (!ready(i)) changed.wait(lock);
      }
      if (i >= stopAt) {  // stopped while it waited
        finish(i, true, nullptr);
        continue;
      }
      lock.unlock();
      std::exception_ptr e;
      const bool ok = Guarded(steps.run, i, e);
      lock.lock();
      finish(i, ok, e);
      if (reporting) report(lock);
    }
  };

  // The program's workers help as they are free; the steps need nothing of
  // them to finish, and those that took none are withdrawn at the end.
  const std::size_t helpers = std::min<std::size_t>(threads, count);
  WorkerPool::Offer help(
      [&] {
        std::unique_lock<std::mutex> lock(m);
        work(lock, false);
      },
      helpers > 1 ? static_cast<unsigned>(helpers - 1) : 0u);
  std::unique_lock<std::mutex> lock(m);
  report(lock);
  work(lock, true);
  while (running > 0) {
    changed.wait(lock);
    report(lock);
  }
  report(lock);
  const std::size_t ran = stopAt;
  // A step that failed after the stop would not have run one by one.
  const std::exception_ptr thrown = failedAt < ran ? stepFailure : reportFailure;
  lock.unlock();
  if (thrown) std::rethrow_exception(thrown);
  return ran;
}

unsigned CopyThreads() {
  // Four copies side by side did best on the machines measured; more only
  // wait on each other in the folder they all write to.
  static const unsigned threads = [] {
    constexpr unsigned kMost = 4;
    cpu_set_t set;
    CPU_ZERO(&set);
    int usable = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (usable <= 0) usable = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(std::max(usable, 1)), 1u, kMost);
  }();
  return threads;
}

}  // namespace gv
