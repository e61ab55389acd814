/*
 * Base display that draws nothing: loads report 0 x 0, clearing and printing do nothing, and
 * effects only spend their frame time on the program clock.
 */
#include "battle/ActionDisplay.h"

#include "common/Functions.h"
#include "platform/Clock.h"

namespace gv {

PictureSize ActionDisplay::LoadEffectPicture(PictureCanvas&, const std::string&) { return {}; }

void ActionDisplay::ClearEffectPicture(PictureCanvas&) {}

void ActionDisplay::DrawEffect(const EffectPlay& play, PictureCanvas&, PictureCanvas&) {
  for (std::int16_t time = 1; time <= play.times; ++time) {
    for (std::int16_t f = 0; f < play.frames; ++f) {
      // The hold is asked before every frame, so a used-up strike ends the play between frames.
      if (play.hold && play.hold->EndsNow()) return;
      const std::uint32_t t = GetClock().Now();
      WaitSince(play.hold ? play.hold->Bounded(play.interval) : play.interval, t);
    }
  }
}

void ActionDisplay::PrintText(PictureCanvas&, const std::string&, std::int32_t, std::int32_t, double, std::uint32_t) {}

}  // namespace gv
