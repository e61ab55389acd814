#include "platform/qt/media/RetiredSinks.h"

#include <QAudioSink>
#include <QMetaObject>
#include <algorithm>
#include <mutex>
#include <vector>

namespace gv {
namespace {

struct Retired {
  QAudioSink* sink;
  RetiredSinks::Mark mark;  // its place among the retirements
};

std::mutex g_mutex;
RetiredSinks::Mark g_last = 0;  // the latest retirement's mark

// Never destroyed: a sink still kept as the program ends stays reachable.
std::vector<Retired>& Held() {
  static auto* held = new std::vector<Retired>;
  return *held;
}

}  // namespace

void RetiredSinks::Retire(QAudioSink* sink) {
  sink->stop();
  const std::lock_guard<std::mutex> lock(g_mutex);
  Held().push_back({sink, ++g_last});
}

RetiredSinks::Mark RetiredSinks::Before() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return g_last;
}

void RetiredSinks::Opened(Mark before) {
  std::vector<QAudioSink*> quiet;
  {
    const std::lock_guard<std::mutex> lock(g_mutex);
    std::erase_if(Held(), [&](const Retired& retired) {
      if (retired.mark > before) return false;
      quiet.push_back(retired.sink);
      return true;
    });
  }
  // Handed to its own thread, whose loop it leaves before it goes.
  for (QAudioSink* sink : quiet)
    QMetaObject::invokeMethod(sink, [sink] { sink->deleteLater(); }, Qt::QueuedConnection);
}

int RetiredSinks::Kept() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return static_cast<int>(Held().size());
}

}  // namespace gv
