/*
 * Plays an effect strip over the field picture, one frame per tick. The constructor bounds the
 * counts, saves the clean field into the back-up picture and starts the sound. Tick draws frame
 * shown_ % frames_ with black as transparent, refreshes, and then copies the back-up over the
 * field so that the next frame starts clean. PlayEffect brackets the animation with
 * BeginEffect/EndEffect on the hold and keeps ticking until the frames run out or the hold ends
 * it.
 */
#include "battle/EffectAnimation.h"

#include <algorithm>

#include "battle/FieldPictures.h"
#include "common/Functions.h"

namespace gv {
namespace {

constexpr std::int32_t kBlack = 0;

// The frames the strip holds, at most `frames`.
std::int16_t HeldFrames(std::int16_t frames, std::int16_t height, PictureCanvas &strip) {
  // A zero or negative height also yields no frames, which keeps the division below from dividing
  // by zero.
  if (frames <= 0 || height <= 0) return 0;
  const std::int32_t rows = strip.Image().Height();
  // Only whole frames count: a 300-row strip with height 64 holds 4, so asking for 10 frames gives
  // 4.
  return static_cast<std::int16_t>(std::min<std::int32_t>(frames, rows / height));
}

}  // namespace

EffectAnimation::EffectAnimation(PictureCanvas &field, clsPictureFunctions &pictures, std::int16_t aWidth,
                                 std::int16_t aHeight, std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames,
                                 std::int32_t aInterval, std::int16_t aTimes, PictureCanvas &aPicEffect,
                                 PictureCanvas &aPicBackUp, const std::string &aSound)
    : field_(field),
      pictures_(pictures),
      effect_(aPicEffect),
      backUp_(aPicBackUp),
      width_(aWidth),
      height_(aHeight),
      left_(aLeft),
      top_(aTop),
      frames_(HeldFrames(aFrames, aHeight, aPicEffect)),
      times_(std::clamp<std::int16_t>(aTimes, 0, kMaxEffectTimes)),
      interval_(std::max<std::int32_t>(aInterval, 0)) {
  // With no frame there is nothing to repeat, so Tick's first check (0 >= 0) ends the animation at
  // once.
  if (frames_ == 0) times_ = 0;
  backUp_.Image().Copy(field_.Image(), 0, 0, kFieldWidth, kFieldHeight, 0, 0);
  PlayWave(aSound, false, false);
  frameStart_ = TimeNow();
}

std::int32_t EffectAnimation::MillisecondsToNextTick() const {
  // Before the first frame is shown, the first tick is due immediately.
  if (ended_ || shown_ == 0) return 0;
  // The unsigned subtraction still gives the elapsed time when the clock wraps between two ticks.
  const std::int32_t held = static_cast<std::int32_t>(TimeNow() - frameStart_);
  return std::max<std::int32_t>(interval_ - held, 0);
}

void EffectAnimation::End() {
  if (ended_) return;
  // The field picture already holds the clean field again.
  field_.Refresh();
  ended_ = true;
}

bool EffectAnimation::Tick() {
  if (ended_) return false;
  if (MillisecondsToNextTick() > 0) return true;
  // With 4 frames and 3 times, the animation ends on the tick after shown_ reaches 12, once the
  // last frame has been held its interval.
  if (shown_ >= static_cast<std::int32_t>(frames_) * times_) {
    field_.Refresh();
    ended_ = true;
    return false;
  }
  frameStart_ = TimeNow();
  // frames_ is above zero here, since otherwise times_ is 0 and the check above has already ended
  // the animation; with shown_ 5 and 4 frames, frame 1 is read from row 1 x height_.
  const std::int32_t f = shown_ % frames_;
  pictures_.PTDC(field_.Image(), left_, top_, width_, height_, effect_.Image(), 0, f * height_, kBlack);
  field_.Refresh();
  // The screen keeps the frame until the next refresh; the next frame starts
  // clean.
  field_.Image().Copy(backUp_.Image(), 0, 0, kFieldWidth, kFieldHeight, 0, 0);
  ++shown_;
  return true;
}

void PlayEffect(PictureCanvas &field, clsPictureFunctions &pictures, std::int16_t aWidth, std::int16_t aHeight,
                std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames, std::int32_t aInterval,
                std::int16_t aTimes, PictureCanvas &aPicEffect, PictureCanvas &aPicBackUp, const std::string &aSound,
                EffectHold &hold) {
  EffectAnimation animation(field, pictures, aWidth, aHeight, aLeft, aTop, aFrames, aInterval, aTimes, aPicEffect,
                            aPicBackUp, aSound);
  // The scope object calls EndEffect on every exit, even when a tick throws.
  struct Playing {
    EffectHold &hold;
    explicit Playing(EffectHold &h) : hold(h) { hold.BeginEffect(); }
    ~Playing() { hold.EndEffect(); }
  } playing(hold);
  while (!hold.EndsNow() && animation.Tick()) WaitWithEvents(hold.NextLook(animation.MillisecondsToNextTick()));
  animation.End();
}

}  // namespace gv
