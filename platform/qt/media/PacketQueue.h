#pragma once
// The packets of a movie's picture stream, read from the file on one thread
// and decoded on another: the reading goes on for the sound while the
// pictures' decoding catches up, holding packets, not pictures. Each packet
// keeps its place on the movie's timeline, as the reading placed it.
// Packets that are let go unread (a late picture's) are let go from the
// front; where the stream can then start again only at a key picture, up
// to the next one, those read until it comes included. The packet taken
// after packets were let go is marked so: the decoding starts again there.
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
  // What comes with a packet taken.
  struct Taken {
    std::int64_t shiftUs = 0;  // its place on the timeline less its own time
    bool afterGap = false;     // packets before it were let go
  };

  PacketQueue() = default;
  ~PacketQueue();
  PacketQueue(const PacketQueue&) = delete;
  PacketQueue& operator=(const PacketQueue&) = delete;

  // Takes the packet's data over, leaving it blank, with its place on the
  // timeline less its own time; lets go of it instead while packets are let
  // go until a key picture comes and it is none.
  void Push(AVPacket& packet, std::int64_t shiftUs);
  // No more packets come once those held are taken.
  void Close();
  // Nothing more is taken: a waiting Pop returns at once.
  void Cancel();
  // The next packet into `into` (blank); with `wait`, waits for one, the
  // close or the cancel.
  Took Pop(AVPacket& into, Taken& taken, bool wait);
  // Waits `most` at the most, or until the queue is cancelled.
  void WaitForCancel(std::chrono::milliseconds most);

  // The first key packet held, looked at by `look` with its shift; false
  // when none is among the first `most`.
  bool LookAtFirstKey(const std::function<void(const AVPacket&, std::int64_t shiftUs)>& look,
                      std::size_t most = 512) const;
  // Lets go of the packets before the first key packet held; when none is
  // held, of all, and of those pushed from now on until a key packet comes.
  // Each of these returns how many of the packets let go held a picture
  // (had bytes).
  int LetGoToKey();
  // Lets go of packets from the front while `drop` holds for them (with
  // their shift); with `thenToKey`, where any went, of those after them as
  // LetGoToKey does, at once.
  int LetGoWhile(const std::function<bool(const AVPacket&, std::int64_t shiftUs)>& drop, bool thenToKey);

  std::size_t Count() const;
  std::size_t Bytes() const;
  // The packets held that hold a picture: an empty one (a frame an AVI
  // leaves out) makes none.
  std::size_t Pictures() const;
  // The packets holding a picture let go so far, pushed ones included.
  int LetGo() const;

 private:
  struct Held {
    AVPacket* packet;
    std::int64_t shiftUs;
    bool afterGap;
  };
  // Lets go of the first `count` packets; under the lock.
  int DropFront(std::size_t count);
  // LetGoToKey under the lock.
  int DropToKey();
  // Counts a packet let go; under the lock.
  void CountLetGo(const AVPacket& packet);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Held> packets_;
  std::size_t bytes_ = 0;
  std::size_t pictures_ = 0;
  int letGo_ = 0;
  bool gap_ = false;       // packets were let go since the last one held
  bool untilKey_ = false;  // those pushed are let go until a key packet comes
  bool closed_ = false;
  bool cancelled_ = false;
};

}  // namespace gv
