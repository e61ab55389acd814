#include "platform/qt/media/PacketQueue.h"

#include "platform/qt/media/FfmpegOwners.h"

namespace gv {
namespace {

bool IsKey(const AVPacket& p) { return (p.flags & AV_PKT_FLAG_KEY) != 0; }

}  // namespace

PacketQueue::~PacketQueue() {
  for (AVPacket* p : packets_) av_packet_free(&p);
}

void PacketQueue::Push(AVPacket& packet) {
  PacketOwner held(av_packet_alloc());
  if (!held) {
    av_packet_unref(&packet);
    return;
  }
  av_packet_move_ref(held.get(), &packet);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    bytes_ += static_cast<std::size_t>(held->size);
    pictures_ += held->size > 0;
    packets_.push_back(held.release());
  }
  changed_.notify_all();
}

void PacketQueue::Close() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  changed_.notify_all();
}

void PacketQueue::Cancel() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    cancelled_ = true;
  }
  changed_.notify_all();
}

PacketQueue::Took PacketQueue::Pop(AVPacket& into, bool wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (wait) changed_.wait(lock, [this] { return cancelled_ || closed_ || !packets_.empty(); });
  if (cancelled_) return Took::Cancelled;
  if (packets_.empty()) return closed_ ? Took::Closed : Took::Empty;
  AVPacket* p = packets_.front();
  packets_.pop_front();
  bytes_ -= static_cast<std::size_t>(p->size);
  pictures_ -= p->size > 0;
  lock.unlock();
  av_packet_move_ref(&into, p);
  av_packet_free(&p);
  return Took::Packet;
}

void PacketQueue::WaitForCancel(std::chrono::milliseconds most) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, most, [this] { return cancelled_; });
}

bool PacketQueue::LookAtFirstKey(const std::function<void(const AVPacket&)>& look, std::size_t most) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  for (std::size_t i = 0; i < packets_.size() && i < most; ++i)
    if (IsKey(*packets_[i])) {
      look(*packets_[i]);
      return true;
    }
  return false;
}

int PacketQueue::DropFront(std::size_t count) {
  int dropped = 0;
  for (; count > 0 && !packets_.empty(); --count) {
    AVPacket* p = packets_.front();
    packets_.pop_front();
    bytes_ -= static_cast<std::size_t>(p->size);
    if (p->size > 0) {
      --pictures_;
      ++dropped;
    }
    av_packet_free(&p);
  }
  return dropped;
}

int PacketQueue::DropToFirstKey() {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::size_t key = 0;
  while (key < packets_.size() && !IsKey(*packets_[key])) ++key;
  return key < packets_.size() ? DropFront(key) : 0;
}

int PacketQueue::DropToLastKey(const std::function<bool(const AVPacket&)>& fits) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::size_t last = 0;
  for (std::size_t i = 0; i < packets_.size(); ++i) {
    if (!IsKey(*packets_[i])) continue;
    if (!fits(*packets_[i])) break;
    last = i;
  }
  return DropFront(last);
}

int PacketQueue::DropWhile(const std::function<bool(const AVPacket&)>& drop) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::size_t count = 0;
  while (count < packets_.size() && drop(*packets_[count])) ++count;
  return DropFront(count);
}

std::size_t PacketQueue::Count() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return packets_.size();
}

std::size_t PacketQueue::Bytes() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return bytes_;
}

std::size_t PacketQueue::Pictures() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return pictures_;
}

}  // namespace gv
