#pragma once
// An effect animation over the battle field picture: the frames of an
// effect strip (stacked top to bottom, black transparent) shown one after
// another at one place, each on the clean field, with a sound started at
// the beginning. The field picture ends as it began; the back buffer of the
// field drawing is not touched.
#include <cstdint>
#include <string>

#include "battle/EffectHold.h"
#include "common/clsPictureFunctions.h"
#include "platform/PictureCanvas.h"

namespace gv {

// The most runs an effect is played: the designer offers no more.
constexpr std::int16_t kMaxEffectTimes = 9;

// One effect being played, a frame at a time. The counts are bounded as the
// effect is made: no more frames than the strip holds (none when a frame
// would be less than a row high), no more than kMaxEffectTimes runs, no
// negative interval. A damaged effect file can so neither run for hours nor
// hold the window between two frames.
class EffectAnimation {
 public:
  // Saves the 480 x 256 field into aPicBackUp and starts aSound (empty:
  // silence).
  EffectAnimation(PictureCanvas &field, clsPictureFunctions &pictures, std::int16_t aWidth, std::int16_t aHeight,
                  std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames, std::int32_t aInterval,
                  std::int16_t aTimes, PictureCanvas &aPicEffect, PictureCanvas &aPicBackUp, const std::string &aSound);

  // One tick: shows the next frame once the one before has been held its
  // interval, then puts the clean field back unseen; after the last frame's
  // interval, a last refresh shows the clean field. At most one frame a
  // call. False once the animation has ended.
  bool Tick();
  // Milliseconds until the next tick has something to do (0: now).
  std::int32_t MillisecondsToNextTick() const;
  // Ends the animation before its last frame: the clean field is shown.
  void End();

  std::int16_t Frames() const { return frames_; }
  std::int16_t Times() const { return times_; }
  std::int32_t FramesShown() const { return shown_; }

 private:
  PictureCanvas &field_;
  clsPictureFunctions &pictures_;
  PictureCanvas &effect_;
  PictureCanvas &backUp_;
  std::int16_t width_, height_, left_, top_;
  std::int16_t frames_, times_;
  std::int32_t interval_;
  std::int32_t shown_ = 0;
  std::uint32_t frameStart_ = 0;
  bool ended_ = false;
};

// Plays the whole animation: aTimes runs of frames 0 to aFrames - 1 (as
// bounded above), each frame held aInterval milliseconds from its start
// while window events go on, then the clean field; it ends sooner, showing
// the clean field, when `hold` says so (a click or a key, or its strike's
// time used up). Frames are addressed in 32 bits, so a tall strip is no
// overflow.
void PlayEffect(PictureCanvas &field, clsPictureFunctions &pictures, std::int16_t aWidth, std::int16_t aHeight,
                std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames, std::int32_t aInterval,
                std::int16_t aTimes, PictureCanvas &aPicEffect, PictureCanvas &aPicBackUp, const std::string &aSound,
                EffectHold &hold);

}  // namespace gv
