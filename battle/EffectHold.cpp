/*
 * Keeps a strike's start time and a request to end the playing effect, and turns wanted waits into
 * bounded ones.
 */
#include "battle/EffectHold.h"

#include <algorithm>

#include "common/Functions.h"

namespace gv {

void EffectHold::BeginStrike() {
  striking_ = true;
  start_ = TimeNow();
}

void EffectHold::EndStrike() { striking_ = false; }

void EffectHold::BeginEffect() {
  playing_ = true;
  endAsked_ = false;
}

void EffectHold::EndEffect() {
  playing_ = false;
  endAsked_ = false;
}

void EffectHold::AskEnd() {
  // A click while no effect plays is dropped, so it cannot cut short the next effect.
  if (playing_) endAsked_ = true;
}

bool EffectHold::EndsNow() const {
  if (endAsked_) return true;
  return striking_ && TimeNow() - start_ >= kStrikeMost;
}

std::int32_t EffectHold::Bounded(std::int32_t wanted) const {
  if (!striking_) return wanted;
  const std::uint32_t used = TimeNow() - start_;
  // For example, 59990 ms used leaves 10 ms; once kStrikeMost has passed, 0 ms.
  const std::int32_t left = used >= kStrikeMost ? 0 : static_cast<std::int32_t>(kStrikeMost - used);
  return std::min(wanted, left);
}

std::int32_t EffectHold::NextLook(std::int32_t wanted) const {
  // The zero floor keeps a negative wanted value from becoming a negative wait.
  return std::max(Bounded(std::min(wanted, kInputSlice)), 0);
}

}  // namespace gv
