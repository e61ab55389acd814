#pragma once
// The packets of a movie's picture stream, read from the file on one thread
// and decoded on another: the reading goes on for the sound while the
// pictures' decoding catches up, holding packets, not pictures.
#include <condition_variable>
#include <cstddef>
#include <deque>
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

  std::size_t Count() const;
  std::size_t Bytes() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<AVPacket*> packets_;
  std::size_t bytes_ = 0;
  bool closed_ = false;
  bool cancelled_ = false;
};

}  // namespace gv
