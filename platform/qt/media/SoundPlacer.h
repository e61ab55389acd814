#pragma once
// Where a movie's sound goes in the stream its output plays, by the sound's
// own times on the movie's timeline: a lead before its first piece, or a gap
// between two, is silence of that length; a piece that overlaps the one
// before is cut. The stream starts at the movie's start; when the output
// has run dry and the play has gone on without it, the next piece starts at
// the play's time instead, so that the silence it missed is not played
// late. The place of any point of the stream on the timeline is kept for
// the play's clock. Pieces are placed on one thread; places are read from
// any.
#include <cstdint>
#include <mutex>
#include <vector>

namespace gv {

class SoundPlacer {
 public:
  // What to do with a piece before it is written.
  struct Placing {
    std::int64_t silenceFrames = 0;  // written before it
    std::int64_t cutFrames = 0;      // left out from its start
  };

  explicit SoundPlacer(int rate) : rate_(rate) {}

  // A piece of `frames` that belongs at `startUs` on the timeline, written
  // once the stream holds every
  // frame so far; `playUs` is the play's time now, `dry` whether the output
  // has played all it was given.
  Placing Place(std::int64_t startUs, std::int64_t frames, std::int64_t playUs, bool dry);
  // The timeline's time of the stream's point `streamUs` in (how long it
  // has played).
  std::int64_t TimeAt(std::int64_t streamUs) const;
  // Where the pieces placed so far end on the timeline.
  std::int64_t EndUs() const;
  // How many frames the stream holds so far, silence included.
  std::int64_t Frames() const;

 private:
  struct Anchor {
    std::int64_t frame;  // of the stream
    std::int64_t timeUs;  // on the timeline
  };
  std::int64_t UsOf(std::int64_t frames) const { return rate_ > 0 ? frames * 1'000'000 / rate_ : 0; }
  std::int64_t FramesOf(std::int64_t us) const { return us * rate_ / 1'000'000; }
  std::int64_t EndLocked() const;

  const int rate_;
  mutable std::mutex mutex_;
  std::int64_t written_ = 0;           // frames of the stream
  std::vector<Anchor> anchors_{{0, 0}};  // where the stream was put on the timeline
};

}  // namespace gv
