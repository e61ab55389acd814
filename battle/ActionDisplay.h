#pragma once
// What an action shows while the battle field resolves it: effect
// animations and the characters of the result texts. The resolution decides
// what is shown, where and for how long; a display only draws. This base
// draws nothing and keeps only the timing on the program clock, so an
// action takes the same time and leaves the same results with or without a
// screen. The player installs a display that draws (battle/ui).
#include <cstdint>
#include <string>

#include "battle/EffectHold.h"
#include "platform/PictureCanvas.h"

namespace gv {

// The size in pixels of a picture loaded into a picture box.
struct PictureSize {
  std::int32_t width = 0, height = 0;
  bool operator==(const PictureSize&) const = default;
};

// One effect to play: frames of width x height from the strip held in the
// effect picture, at (left, top) of the field picture, each shown at least
// `interval` milliseconds, the whole strip `times` times, with the sound;
// `hold`, when given, may end it sooner (its strike's time used up).
struct EffectPlay {
  std::int16_t width = 0, height = 0, left = 0, top = 0, frames = 0;
  std::int32_t interval = 0;
  std::int16_t times = 0;
  std::string sound;
  EffectHold* hold = nullptr;
  bool operator==(const EffectPlay&) const = default;
};

class ActionDisplay {
 public:
  virtual ~ActionDisplay() = default;

  // Puts the picture file into the effect picture box, which takes its
  // size; the size, or 0 x 0 when nothing could be loaded.
  virtual PictureSize LoadEffectPicture(PictureCanvas& aPicEffect, const std::string& aPath);
  // Empties the effect picture box.
  virtual void ClearEffectPicture(PictureCanvas& aPicEffect);
  // Plays the effect and returns when it is over: every frame lasts at
  // least its interval from its start, unless the play's hold ends it
  // sooner. With no frames or no runs nothing is waited for.
  virtual void DrawEffect(const EffectPlay& play, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp);
  // Prints the text with the top left of its line at (x, y) of the picture,
  // in the fixed-pitch battle font at `points` points, in the packed colour.
  virtual void PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y, double points,
                         std::uint32_t color);
};

}  // namespace gv
