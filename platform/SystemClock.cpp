#include "platform/SystemClock.h"

#include <chrono>
#include <thread>

namespace gv {

std::uint32_t SystemClock::Now() {
  static const auto start = std::chrono::steady_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  return static_cast<std::uint32_t>(ms.count());
}

void SystemClock::Idle(std::uint32_t ms) {
  // Short sleeps keep the wait close to its end without spinning a core.
  std::this_thread::sleep_for(std::chrono::milliseconds(ms > 2 ? 1 : 0));
}

}  // namespace gv
