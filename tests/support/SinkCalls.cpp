#include "support/SinkCalls.h"

#include <dlfcn.h>

#include <QObject>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>

// Qt's table of hooks for tools that follow its objects: entry 4 is called
// with every object as it is destroyed. Exported by Qt's core library.
QT_BEGIN_NAMESPACE
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace {

// The library's callback types and functions, by their signatures: stream,
// then the callback and what it is handed.
using SuccessCallback = void (*)(void* stream, int success, void* userdata);
using NotifyCallback = void (*)(void* stream, void* userdata);
using DrainFunction = void* (*)(void* stream, SuccessCallback, void*);
using SetNotifyFunction = void (*)(void* stream, NotifyCallback, void*);
using RemovedHook = void (*)(QObject*);

// The hook table's layout this code knows, and its entry.
constexpr quintptr kHookTableSize = 7;
constexpr int kRemoveObjectHook = 4;
constexpr int kQtVersionEntry = 2;

std::mutex g_mutex;
std::condition_variable g_drained;
bool g_watching = false;
RemovedHook g_earlierHook = nullptr;
gvtest::SinkCalls g_calls;

// Each sink handed to the library, by its address: the thread it belongs
// to, and how often an object there was destroyed (another sink may take
// the place of one destroyed).
struct Sink {
  QThread* thread = nullptr;
  std::uint64_t life = 0;
  bool alive = false;
};
std::unordered_map<void*, Sink>& Sinks() {
  static auto* sinks = new std::unordered_map<void*, Sink>;
  return *sinks;
}

// A drain asked for: whom to tell, and in which of its lives. Kept for the
// process, as the library holds their addresses.
struct Drain {
  SuccessCallback callback;
  void* sink;
  std::uint64_t life;
};
std::deque<Drain>& Drains() {
  static auto* drains = new std::deque<Drain>;
  return *drains;
}

void Removed(QObject* object) {
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = Sinks().find(object);
    if (it != Sinks().end() && it->second.alive) {
      it->second.alive = false;
      ++it->second.life;
      if (object->thread() != QThread::currentThread()) ++g_calls.destroyedAside;
    }
  }
  if (g_earlierHook) g_earlierHook(object);
}

// Tells the sink of the drain's end, unless it has been destroyed meanwhile.
void Answer(void* stream, int success, void* userdata) {
  const Drain& drain = *static_cast<const Drain*>(userdata);
  bool alive = false;
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    ++g_calls.answered;
    const auto it = Sinks().find(drain.sink);
    alive = it != Sinks().end() && it->second.alive && it->second.life == drain.life;
    if (!alive) ++g_calls.late;
  }
  if (alive) drain.callback(stream, success, drain.sink);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void pa_stream_set_underflow_callback(void* stream,
                                                                                      NotifyCallback callback,
                                                                                      void* userdata) {
  static const auto library =
      reinterpret_cast<SetNotifyFunction>(::dlsym(RTLD_NEXT, "pa_stream_set_underflow_callback"));
  if (userdata) {
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_watching) {
      Sink& sink = Sinks()[userdata];
      if (!sink.alive) ++g_calls.sinks;
      sink.thread = QThread::currentThread();
      sink.alive = true;
    }
  }
  if (library) library(stream, callback, userdata);
}

extern "C" __attribute__((visibility("default"))) void* pa_stream_drain(void* stream, SuccessCallback callback,
                                                                        void* userdata) {
  static const auto library = reinterpret_cast<DrainFunction>(::dlsym(RTLD_NEXT, "pa_stream_drain"));
  if (!library) return nullptr;
  if (!callback || !userdata) return library(stream, callback, userdata);
  const Drain* drain = nullptr;
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (g_watching) {
      const auto it = Sinks().find(userdata);
      Drains().push_back({callback, userdata, it != Sinks().end() ? it->second.life : 0});
      drain = &Drains().back();
      ++g_calls.drains;
    }
  }
  g_drained.notify_all();
  if (!drain) return library(stream, callback, userdata);
  return library(stream, Answer, const_cast<Drain*>(drain));
}

namespace gvtest {

bool WatchSinkCalls() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  if (g_watching) return true;
  const bool exported =
      ::dlsym(RTLD_DEFAULT, "pa_stream_drain") == reinterpret_cast<void*>(&pa_stream_drain) &&
      ::dlsym(RTLD_DEFAULT, "pa_stream_set_underflow_callback") ==
          reinterpret_cast<void*>(&pa_stream_set_underflow_callback);
  if (!exported || qtHookData[1] < kHookTableSize || qtHookData[kQtVersionEntry] != QT_VERSION) return false;
  g_earlierHook = reinterpret_cast<RemovedHook>(qtHookData[kRemoveObjectHook]);
  qtHookData[kRemoveObjectHook] = reinterpret_cast<quintptr>(&Removed);
  g_watching = true;
  return true;
}

SinkCalls SeenSinkCalls() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return g_calls;
}

bool AwaitSinkDrain(std::int64_t drains, std::chrono::milliseconds most) {
  std::unique_lock<std::mutex> lock(g_mutex);
  return g_drained.wait_for(lock, most, [&] { return g_calls.drains > drains; });
}

}  // namespace gvtest
