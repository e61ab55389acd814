#pragma once
// One set of worker threads for the whole program, started as work first
// asks for them and kept for the program's life, so that work split over
// threads does not start and end threads each time. Work is offered to the
// workers, never promised: whoever offers it does it too, so work offered
// from inside other work finishes even when every worker is busy.
#include <functional>

namespace gv {

class WorkerPool {
  struct Pool;

 public:
  // `job` offered to up to `helpers` workers, each of which runs it once
  // when free; the offerer must finish the work should none take it.
  class Offer {
   public:
    Offer(std::function<void()> job, unsigned helpers);
    // Withdraws what no worker took and waits for the runs under way.
    ~Offer();
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;

   private:
    friend class WorkerPool;
    std::function<void()> job_;
    unsigned left_ = 0;     // workers that may still take it
    unsigned running_ = 0;  // workers running it now
    Pool* pool_ = nullptr;
  };

  // The most workers the program starts: the work offered mostly waits on
  // the disk, so a few for each processor it may use.
  static unsigned Size();
  // The workers started so far in this process; a forked child starts
  // with none.
  static unsigned Started();

 private:
  // This process's workers and what is offered to them.
  static Pool& ThePool();
  // A worker's life: it runs what is offered, and waits for more.
  static void Serve(Pool& pool);
};

}  // namespace gv
