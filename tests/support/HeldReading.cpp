#include "support/HeldReading.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace {

std::mutex g_mutex;
std::condition_variable g_changed;
std::atomic<bool> g_armed{false};
std::string g_thread;  // the name of the thread held
int g_left = 0;        // packets it reads before the hold
bool g_held = false;   // it waits in the hold now

// The longest a reading is held: a test that never lets it go does not
// hang its player.
constexpr auto kLongestHold = std::chrono::minutes(1);

using ReadFunction = int (*)(void*, void*);

}  // namespace

// The library's own signature: the format context and the packet to fill.
extern "C" __attribute__((visibility("default"))) int av_read_frame(void* format, void* packet) {
  static const auto library = reinterpret_cast<ReadFunction>(::dlsym(RTLD_NEXT, "av_read_frame"));
  if (g_armed.load()) {
    char name[16] = {};
    if (::pthread_getname_np(::pthread_self(), name, sizeof name) != 0) name[0] = '\0';
    std::unique_lock<std::mutex> lock(g_mutex);
    if (g_armed && g_thread == name && g_left-- <= 0) {
      g_held = true;
      g_changed.notify_all();
      g_changed.wait_for(lock, kLongestHold, [] { return !g_armed.load(); });
      g_held = false;
    }
  }
  return library ? library(format, packet) : -1;
}

namespace gvtest {

void HoldReading(const std::string& thread, int packets) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  // A thread's name holds 15 characters.
  g_thread = thread.substr(0, 15);
  g_left = packets;
  g_armed = true;
}

bool ReadingHeld(std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> lock(g_mutex);
  return g_changed.wait_for(lock, within, [] { return g_held; });
}

void LetReadingGo() {
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_armed = false;
  }
  g_changed.notify_all();
}

}  // namespace gvtest
