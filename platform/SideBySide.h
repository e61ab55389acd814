#pragma once
// Many small steps that wait on the system rather than the processor (a
// look at a file, say), made on a few threads at once when there are many.
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace gv {

// Runs `step(i)` for each i below `count`, in no set order, on a thread
// more for every `stepsPerThread` steps, up to `mostThreads` with the
// caller's. An exception from a step stops the steps not yet begun and is
// thrown on once the rest have ended.
template <typename Step>
void SideBySide(std::size_t count, Step step, unsigned mostThreads = 4, std::size_t stepsPerThread = 256) {
  std::atomic<std::size_t> next{0};
  std::mutex failing;
  std::exception_ptr failure;
  auto work = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        step(i);
      } catch (...) {
        const std::lock_guard<std::mutex> hold(failing);
        if (!failure) failure = std::current_exception();
        next = count;
      }
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < mostThreads && t * stepsPerThread < count; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads do the same
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace gv
