#include "platform/qt/media/PacketQueue.h"

#include "platform/qt/media/FfmpegOwners.h"

namespace gv {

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
  lock.unlock();
  av_packet_move_ref(&into, p);
  av_packet_free(&p);
  return Took::Packet;
}

std::size_t PacketQueue::Count() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return packets_.size();
}

std::size_t PacketQueue::Bytes() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return bytes_;
}

}  // namespace gv
