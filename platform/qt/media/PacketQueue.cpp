/*
 * Holds picture packets between the thread that reads the file, which pushes them, and the thread
 * that decodes, which pops them. Every count and flag is guarded by one mutex, and the condition
 * variable is woken on each push, close and cancel. Letting packets go always starts at the front:
 * each one with bytes adds to letGo_ and sets gap_, so that the next packet held is marked
 * afterGap. Where no key packet is held, untilKey_ makes Push let go of each packet pushed until a
 * key one comes.
 */
#include "platform/qt/media/PacketQueue.h"

#include "platform/qt/media/FfmpegOwners.h"

namespace gv {
namespace {

bool IsKey(const AVPacket& p) { return (p.flags & AV_PKT_FLAG_KEY) != 0; }

}  // namespace

PacketQueue::~PacketQueue() {
  for (Held& held : packets_) av_packet_free(&held.packet);
}

void PacketQueue::Push(AVPacket& packet, std::int64_t shiftUs) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // While untilKey_ is set, a packet that is not a key picture is counted as let go and
    // released; the first key packet clears the flag and is held.
    if (untilKey_ && !IsKey(packet)) {
      CountLetGo(packet);
      av_packet_unref(&packet);
      return;
    }
    untilKey_ = false;
  }
  // Allocated outside the lock. Where the allocation fails, the packet's data is released and
  // nothing is held.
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
    // The gap is carried by this packet alone and then cleared, so only the first packet after a
    // gap is marked.
    packets_.push_back({held.release(), shiftUs, gap_});
    gap_ = false;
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

PacketQueue::Took PacketQueue::Pop(AVPacket& into, Taken& taken, bool wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Without `wait` it returns at once. A cancel wins over any packets still held.
  if (wait) changed_.wait(lock, [this] { return cancelled_ || closed_ || !packets_.empty(); });
  if (cancelled_) return Took::Cancelled;
  // Closed comes only once the queue is empty, so packets held at Close are still taken.
  if (packets_.empty()) return closed_ ? Took::Closed : Took::Empty;
  Held held = packets_.front();
  packets_.pop_front();
  bytes_ -= static_cast<std::size_t>(held.packet->size);
  pictures_ -= held.packet->size > 0;
  // The packet is already out of the deque, so it is moved and freed without the lock.
  lock.unlock();
  av_packet_move_ref(&into, held.packet);
  av_packet_free(&held.packet);
  taken = {held.shiftUs, held.afterGap};
  return Took::Packet;
}

void PacketQueue::WaitForCancel(std::chrono::milliseconds most) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait_for(lock, most, [this] { return cancelled_; });
}

bool PacketQueue::LookAtFirstKey(const std::function<void(const AVPacket&, std::int64_t)>& look,
                                 std::size_t most) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  // Only the first `most` packets are searched, 512 by default.
  for (std::size_t i = 0; i < packets_.size() && i < most; ++i)
    if (IsKey(*packets_[i].packet)) {
      look(*packets_[i].packet, packets_[i].shiftUs);
      return true;
    }
  return false;
}

void PacketQueue::CountLetGo(const AVPacket& packet) {
  // An empty packet marks a gap but adds nothing to the count.
  letGo_ += packet.size > 0;
  gap_ = true;
}

int PacketQueue::DropFront(std::size_t count) {
  const int before = letGo_;
  for (; count > 0 && !packets_.empty(); --count) {
    Held held = packets_.front();
    packets_.pop_front();
    bytes_ -= static_cast<std::size_t>(held.packet->size);
    pictures_ -= held.packet->size > 0;
    CountLetGo(*held.packet);
    av_packet_free(&held.packet);
  }
  // The decoding starts again at the packet now first.
  if (gap_ && !packets_.empty()) {
    // When nothing is left, gap_ stays set and the next packet pushed carries the mark instead.
    packets_.front().afterGap = true;
    gap_ = false;
  }
  // Only packets with bytes count: dropping three packets of which one is empty gives 2.
  return letGo_ - before;
}

int PacketQueue::DropToKey() {
  std::size_t key = 0;
  while (key < packets_.size() && !IsKey(*packets_[key].packet)) ++key;
  // With no key packet held, every packet goes: five packets and none a key gives key 5 and
  // untilKey_ true, so pushes are let go too.
  untilKey_ = key == packets_.size();
  return DropFront(key);
}

int PacketQueue::LetGoToKey() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return DropToKey();
}

int PacketQueue::LetGoWhile(const std::function<bool(const AVPacket&, std::int64_t)>& drop, bool thenToKey) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::size_t count = 0;
  while (count < packets_.size() && drop(*packets_[count].packet, packets_[count].shiftUs)) ++count;
  const int dropped = DropFront(count);
  // Nothing is taken between the two: the decoding never starts on a
  // packet that is not a key picture.
  return dropped > 0 && thenToKey ? dropped + DropToKey() : dropped;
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

int PacketQueue::LetGo() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return letGo_;
}

}  // namespace gv
