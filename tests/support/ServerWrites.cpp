/*
 * Intercepts the audio client library's stream write and writable-size calls, records what passes,
 * and then forwards each call to the library's own function, found with RTLD_NEXT. All recorded
 * state lives in globals under one mutex: the total bytes, the first write's time, the first bytes
 * overall, each stream's bytes with its sample spec and write times, and whether the server filled
 * and then took. ResetServerWrites clears that state between measurements. The query functions
 * copy it out under the lock, and FirstServerWrite waits on a condition variable that each write
 * signals.
 */
#include "support/ServerWrites.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Guards every global below, which the intercepted calls write and the gvtest functions read.
std::mutex g_mutex;
std::condition_variable g_written;
std::int64_t g_bytes = 0;
std::optional<std::chrono::steady_clock::time_point> g_first;
std::string g_start;  // the first bytes since the reset
// Caps on kept bytes: 1 MiB over all writes and 256 MiB per stream; bytes past a cap still count
// in g_bytes.
constexpr std::size_t kKept = 1 << 20;
constexpr std::size_t kKeptOfAStream = std::size_t{256} << 20;
// Each stream's bytes since the reset, in the order of its first write.
std::vector<std::pair<void*, gvtest::ServerStream>> g_streams;
// Whether the server had all it would take since the first write, and when
// it first took some of it after that.
bool g_full = false;
std::optional<std::chrono::steady_clock::time_point> g_firstTaken;

using WriteFunction = int (*)(void*, const void*, std::size_t, void (*)(void*), std::int64_t, int);

// The library's description of a stream's samples.
struct SampleSpec {
  // Fields in the library's order, so the pointer its sample-spec call returns can be read through
  // this struct.
  int format;
  std::uint32_t rate;
  std::uint8_t channels;
};
using SpecFunction = const SampleSpec* (*)(void*);

// The library's sample format numbers these tests read.
enum : int { kU8 = 0, kS16Le = 3, kFloat32Le = 5, kS32Le = 7 };

}  // namespace

// The library's own signature: stream, data, length, free callback, offset,
// seek mode.
extern "C" __attribute__((visibility("default"))) int pa_stream_write(void* stream, const void* data,
                                                                      std::size_t length, void (*freed)(void*),
                                                                      std::int64_t offset, int seek) {
  // Looked up once, past this definition, so the call reaches the library's own function and not
  // this one; when none is found, the write returns -1 after recording.
  static const auto library = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "pa_stream_write"));
  if (length > 0 && data) {
    const auto now = std::chrono::steady_clock::now();
    {
      const std::lock_guard<std::mutex> lock(g_mutex);
      if (!g_first) g_first = now;
      g_bytes += static_cast<std::int64_t>(length);
      // Appends only what still fits: with 1,048,000 bytes kept and 1,000 more written, min(1000,
      // 576) = 576 bytes go in.
      if (g_start.size() < kKept)
        g_start.append(static_cast<const char*>(data), std::min(length, kKept - g_start.size()));
      // Linear search by stream pointer; a new stream goes at the end, which keeps first-write
      // order.
      auto it = std::find_if(g_streams.begin(), g_streams.end(), [&](const auto& s) { return s.first == stream; });
      if (it == g_streams.end()) {
        gvtest::ServerStream fresh;
        // Asked here, where the library's own write is about to run on the
        // same stream.
        static const auto spec = reinterpret_cast<SpecFunction>(::dlsym(RTLD_DEFAULT, "pa_stream_get_sample_spec"));
        // Without the spec function, the stream keeps rate 0, channels 0 and format -1, so
        // BytesPerSecond gives 0 and Loudness gives an empty list.
        if (const SampleSpec* told = spec ? spec(stream) : nullptr) {
          fresh.rate = static_cast<int>(told->rate);
          fresh.channels = told->channels;
          fresh.format = told->format;
        }
        it = g_streams.insert(g_streams.end(), {stream, std::move(fresh)});
      }
      gvtest::ServerStream& kept = it->second;
      // The offset is the kept size before this write, so a write past the cap records the cap as
      // its offset and keeps none of its bytes.
      kept.writes.push_back({now, kept.bytes.size()});
      if (kept.bytes.size() < kKeptOfAStream)
        kept.bytes.append(static_cast<const char*>(data), std::min(length, kKeptOfAStream - kept.bytes.size()));
    }
    // Notified after the lock is released, so a waiting FirstServerWrite can take the lock at
    // once.
    g_written.notify_all();
  }
  return library ? library(stream, data, length, freed, offset, seek) : -1;
}

// How many bytes the server would take now: 0 while it holds all it wants.
extern "C" __attribute__((visibility("default"))) std::size_t pa_stream_writable_size(void* stream) {
  using SizeFunction = std::size_t (*)(void*);
  static const auto library = reinterpret_cast<SizeFunction>(::dlsym(RTLD_NEXT, "pa_stream_writable_size"));
  // (size_t)-1 stands for no answer, either no library function or the library's error value, and
  // it leaves the state untouched.
  const std::size_t size = library ? library(stream) : static_cast<std::size_t>(-1);
  if (size != static_cast<std::size_t>(-1)) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    // Only between the first write and the first taking: a 0 marks the server full, and the first
    // nonzero size after that is when it took; a nonzero size before any 0 changes nothing.
    if (g_first && !g_firstTaken) {
      if (size == 0)
        g_full = true;
      else if (g_full)
        g_firstTaken = std::chrono::steady_clock::now();
    }
  }
  return size;
}

namespace gvtest {

// True only when the process's symbol lookup resolves the name to this definition rather than the
// library's.
bool SeesServerWrites() {
  return ::dlsym(RTLD_DEFAULT, "pa_stream_write") == reinterpret_cast<void*>(&pa_stream_write);
}

void ResetServerWrites() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  g_bytes = 0;
  g_first.reset();
  g_full = false;
  g_firstTaken.reset();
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

bool SeesServerTaking() {
  return ::dlsym(RTLD_DEFAULT, "pa_stream_writable_size") == reinterpret_cast<void*>(&pa_stream_writable_size);
}

std::optional<std::chrono::steady_clock::time_point> FirstServerTaking() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return g_firstTaken;
}

std::vector<std::string> ServerStreamStarts(std::size_t most) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<std::string> starts;
  for (const auto& [stream, kept] : g_streams) starts.push_back(kept.bytes.substr(0, most));
  return starts;
}

std::vector<ServerStream> ServerStreams() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<ServerStream> streams;
  for (const auto& [stream, kept] : g_streams) streams.push_back(kept);
  return streams;
}

namespace {

// Bytes per sample for the formats read here; any other format gives 0.
int SampleBytes(int format) {
  return format == kU8 ? 1 : format == kS16Le ? 2 : format == kFloat32Le || format == kS32Le ? 4 : 0;
}

}  // namespace

std::int64_t ServerStream::BytesPerSecond() const {
  // For 16-bit stereo at 48000 Hz this is 2 * 2 * 48000 = 192000; a negative channel count or rate
  // counts as 0.
  return std::int64_t{SampleBytes(format)} * std::max(channels, 0) * std::max(rate, 0);
}

std::vector<float> ServerStream::Loudness() const {
  const int size = SampleBytes(format);
  if (size == 0 || channels <= 0) return {};
  // Decodes one sample at a byte offset into the range -1 to 1; integer formats are assembled from
  // little-endian bytes, and float32 is copied in host byte order.
  const auto sample = [&](std::size_t at) -> float {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    switch (format) {
      // Unsigned 8-bit is centred on 128: byte 0 gives -1, 128 gives 0 and 255 gives about 0.992.
      case kU8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
      case kS16Le: return static_cast<float>(static_cast<std::int16_t>(p[0] | p[1] << 8)) / 32768.0f;
      case kS32Le: {
        const std::uint32_t word = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24;
        return static_cast<float>(static_cast<std::int32_t>(word)) / 2147483648.0f;
      }
      default: {
        float value;
        std::memcpy(&value, p, sizeof value);
        return value;
      }
    }
  };
  const std::size_t frame = static_cast<std::size_t>(size) * channels;
  std::vector<float> loudness;
  loudness.reserve(bytes.size() / frame);
  // Only whole frames count: with 4-byte frames and 10 kept bytes, two values result and the last
  // 2 bytes are dropped.
  for (std::size_t at = 0; at + frame <= bytes.size(); at += frame) {
    float loudest = 0;
    for (int c = 0; c < channels; ++c) loudest = std::max(loudest, std::abs(sample(at + c * size)));
    loudness.push_back(loudest);
  }
  return loudness;
}

std::optional<std::chrono::steady_clock::time_point> FirstServerWrite(std::chrono::milliseconds within) {
  std::unique_lock<std::mutex> lock(g_mutex);
  // Returns as soon as g_first is set, or after `within`; the predicate also covers a write that
  // came before the call.
  g_written.wait_for(lock, within, [] { return g_first.has_value(); });
  return g_first;
}

}  // namespace gvtest
