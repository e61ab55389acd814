#include "common/WorkerPool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace gv {

struct WorkerPool::Pool {
  std::mutex m;
  std::condition_variable offered, returned;
  std::deque<WorkerPool::Offer*> offers;  // those some worker may still take
  unsigned started = 0, idle = 0;
};

WorkerPool::Pool& WorkerPool::ThePool() {
  // Never freed: workers still wait on it while the program's statics are
  // destroyed. A forked child leaves its parent's behind, whose threads,
  // locks and waits do not exist there, and makes a fresh one.
  static std::atomic<Pool*> made{nullptr};
  static const bool watched = ::pthread_atfork(nullptr, nullptr, [] { made.store(nullptr); }) == 0;
  (void)watched;
  Pool* pool = made.load();
  if (pool) return *pool;
  Pool* fresh = new Pool;
  if (made.compare_exchange_strong(pool, fresh)) return *fresh;
  delete fresh;  // another thread's came first
  return *pool;
}

unsigned WorkerPool::Size() {
  static const unsigned size = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    int usable = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (usable <= 0) usable = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(4 * static_cast<unsigned>(std::max(usable, 1)), 8u, 64u);
  }();
  return size;
}

unsigned WorkerPool::Started() {
  Pool& pool = ThePool();
  const std::lock_guard<std::mutex> hold(pool.m);
  return pool.started;
}

void WorkerPool::Serve(Pool& pool) {
  // Counted idle from its start, so that work offered meanwhile starts no
  // other worker for what this one will take.
  std::unique_lock<std::mutex> lock(pool.m);
  for (;;) {
    pool.offered.wait(lock, [&] { return !pool.offers.empty(); });
    --pool.idle;
    Offer& offer = *pool.offers.front();
    if (--offer.left_ == 0) pool.offers.pop_front();
    ++offer.running_;
    lock.unlock();
    try {
      offer.job_();
    } catch (...) {
      // The job keeps its failures for its offerer; none may end a worker.
    }
    lock.lock();
    if (--offer.running_ == 0) pool.returned.notify_all();
    ++pool.idle;
  }
}

WorkerPool::Offer::Offer(std::function<void()> job, unsigned helpers) : job_(std::move(job)) {
  if (helpers == 0) return;
  Pool& pool = ThePool();
  pool_ = &pool;
  unsigned more = 0;
  {
    const std::lock_guard<std::mutex> hold(pool.m);
    left_ = helpers;
    pool.offers.push_back(this);
    // Workers are started only as far as the idle ones fall short.
    if (helpers > pool.idle) more = std::min(helpers - pool.idle, Size() - std::min(Size(), pool.started));
    pool.started += more;
    pool.idle += more;
  }
  pool.offered.notify_all();
  for (unsigned started = 0; started < more; ++started) {
    try {
      std::thread([&pool] { Serve(pool); }).detach();
    } catch (const std::system_error&) {
      // Fewer workers take the same work; the offerer does the rest.
      const std::lock_guard<std::mutex> hold(pool.m);
      pool.started -= more - started;
      pool.idle -= more - started;
      break;
    }
  }
}

WorkerPool::Offer::~Offer() {
  if (!pool_) return;
  std::unique_lock<std::mutex> lock(pool_->m);
  if (left_ > 0) {
    pool_->offers.erase(std::find(pool_->offers.begin(), pool_->offers.end(), this));
    left_ = 0;
  }
  pool_->returned.wait(lock, [&] { return running_ == 0; });
}

}  // namespace gv
