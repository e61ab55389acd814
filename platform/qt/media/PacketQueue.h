#pragma once
// The packets of a movie's picture stream, read from the file on one thread
// and decoded on another: the reading goes on for the sound while the
// pictures' decoding catches up, holding packets, not pictures. Packets
// that are let go unread (a late picture's) are let go from the front, up
// to a point the stream can start again from.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

struct AVPacket;

namespace gv {

class PacketQueue {
 public:
  enum class Took { Packet, Empty, Closed, Cancelled };

  PacketQueue() = default;
  ~PacketQueue();
  PacketQueue(const PacketQueue&) = delete;
  PacketQueue& operator=(const PacketQueue&) = delete;

  // Takes the packet's data over, leaving it blank.
  void Push(AVPacket& packet);
  // No more packets come once those held are taken.
  void Close();
  // Nothing more is taken: a waiting Pop returns at once.
  void Cancel();
  // The next packet into `into` (blank); with `wait`, waits for one, the
  // close or the cancel.
  Took Pop(AVPacket& into, bool wait);
  // Waits `most` at the most, or until the queue is cancelled.
  void WaitForCancel(std::chrono::milliseconds most);

  // The first key packet held, looked at by `look`; false when none is
  // among the first `most`.
  bool LookAtFirstKey(const std::function<void(const AVPacket&)>& look, std::size_t most = 512) const;
  // Lets go of the packets before the first key packet held (of none when
  // none is). Each of these returns how many of the packets let go held a
  // picture (had bytes).
  int DropToFirstKey();
  // Lets go of the packets before the last key packet for which `fits`
  // holds, the keys looked at in order until one does not.
  int DropToLastKey(const std::function<bool(const AVPacket&)>& fits);
  // Lets go of packets from the front while `drop` holds for them.
  int DropWhile(const std::function<bool(const AVPacket&)>& drop);

  std::size_t Count() const;
  std::size_t Bytes() const;
  // The packets held that hold a picture: an empty one (a frame an AVI
  // leaves out) makes none.
  std::size_t Pictures() const;

 private:
  // Lets go of the first `count` packets; under the lock.
  int DropFront(std::size_t count);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<AVPacket*> packets_;
  std::size_t bytes_ = 0;
  std::size_t pictures_ = 0;
  bool closed_ = false;
  bool cancelled_ = false;
};

}  // namespace gv
