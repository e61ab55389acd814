#pragma once
// How long effects may hold the battle, and a person's wish to end the one
// playing. The effect designer allows 255 frames of up to 32767 ms, nine
// times over: a careless or damaged effect would hold one strike for hours
// with nothing to end it. So a click or a key ends the playing effect at
// once, and a strike's effects end by themselves kStrikeMost after the
// strike began (no effect of the sample or of a sensible design comes near
// it). Either way the action's result is the same: only the showing ends.
#include <cstdint>

namespace gv {

class EffectHold {
 public:
  static constexpr std::uint32_t kStrikeMost = 60000;
  // Longest a playing effect waits between two looks at the wish to end it.
  static constexpr std::int32_t kInputSlice = 20;

  // A strike begins now; its effects may play until kStrikeMost after it.
  void BeginStrike();
  void EndStrike();
  bool Striking() const { return striking_; }
  // When the strike under way began (program clock).
  std::uint32_t StrikeStart() const { return start_; }

  // An effect begins or ends playing.
  void BeginEffect();
  void EndEffect();
  bool Playing() const { return playing_; }
  // A click or a key: the playing effect ends at once; nothing when none plays.
  void AskEnd();
  // The playing effect must end now: asked to, or its strike's time is up.
  bool EndsNow() const;
  // `wanted` milliseconds of waiting, cut where the strike's time is up.
  std::int32_t Bounded(std::int32_t wanted) const;
  // Milliseconds a playing effect may wait before its next look: at most
  // the slice, and never past the strike's time.
  std::int32_t NextLook(std::int32_t wanted) const;

 private:
  bool striking_ = false, playing_ = false, endAsked_ = false;
  std::uint32_t start_ = 0;
};

}  // namespace gv
