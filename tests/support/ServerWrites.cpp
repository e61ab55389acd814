#include "support/ServerWrites.h"

#include <dlfcn.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex g_mutex;
std::condition_variable g_written;
std::int64_t g_bytes = 0;
std::optional<std::chrono::steady_clock::time_point> g_first;
std::string g_start;  // the first bytes since the reset
constexpr std::size_t kKept = 1 << 20;
// Each stream's first bytes since the reset, in the order of its first write.
std::vector<std::pair<void*, std::string>> g_streams;

using WriteFunction = int (*)(void*, const void*, std::size_t, void (*)(void*), std::int64_t, int);

}  // namespace

// The library's own signature: stream, data, length, free callback, offset,
// seek mode.
extern "C" __attribute__((visibility("default"))) int pa_stream_write(void* stream, const void* data,
                                                                      std::size_t length, void (*freed)(void*),
                                                                      std::int64_t offset, int seek) {
  static const auto library = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "pa_stream_write"));
  if (length > 0 && data) {
    const auto now = std::chrono::steady_clock::now();
    {
      const std::lock_guard<std::mutex> lock(g_mutex);
      if (!g_first) g_first = now;
      g_bytes += static_cast<std::int64_t>(length);
      if (g_start.size() < kKept)
        g_start.append(static_cast<const char*>(data), std::min(length, kKept - g_start.size()));
      auto it = std::find_if(g_streams.begin(), g_streams.end(), [&](const auto& s) { return s.first == stream; });
      if (it == g_streams.end()) it = g_streams.insert(g_streams.end(), {stream, std::string()});
      if (it->second.size() < kKept)
        it->second.append(static_cast<const char*>(data), std::min(length, kKept - it->second.size()));
    }
    g_written.notify_all();
  }
  return library ? library(stream, data, length, freed, offset, seek) : -1;
}

namespace gvtest {

bool SeesServerWrites() {
  return ::dlsym(RTLD_DEFAULT, "pa_stream_write") == reinterpret_cast<void*>(&pa_stream_write);
}

void ResetServerWrites() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  g_bytes = 0;
  g_first.reset();
  g_start.clear();
  g_streams.clear();
}

std::int64_t ServerBytes() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return g_bytes;
}

std::string FirstServerBytes(std::size_t most) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return g_start.substr(0, most);
}

std::vector<std::string> ServerStreamStarts(std::size_t most) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<std::string> starts;
  for (const auto& [stream, bytes] : g_streams) starts.push_back(bytes.substr(0, most));
  return starts;
}

std::optional<std::chrono::steady_clock::time_point> FirstServerWrite(std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> lock(g_mutex);
  g_written.wait_for(lock, within, [] { return g_first.has_value(); });
  return g_first;
}

}  // namespace gvtest
