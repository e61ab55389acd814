#include "battle/EffectAnimation.h"

#include "battle/FieldPictures.h"
#include "common/Functions.h"

namespace gv {

void PlayEffect(PictureCanvas& field, clsPictureFunctions& pictures, std::int16_t aWidth, std::int16_t aHeight,
                std::int16_t aLeft, std::int16_t aTop, std::int16_t aFrames, std::int32_t aInterval,
                std::int16_t aTimes, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp, const std::string& aSound) {
  aPicBackUp.Image().Copy(field.Image(), 0, 0, kFieldWidth, kFieldHeight, 0, 0);
  PlayWave(aSound, false, false);
  constexpr std::int32_t kBlack = 0;
  for (std::int16_t time = 1; time <= aTimes; ++time)
    for (std::int32_t f = 0; f < aFrames; ++f) {
      const std::uint32_t t = TimeNow();
      pictures.PTDC(field.Image(), aLeft, aTop, aWidth, aHeight, aPicEffect.Image(), 0, f * aHeight, kBlack);
      field.Refresh();
      // The screen keeps the frame until the next refresh; the next frame starts clean.
      field.Image().Copy(aPicBackUp.Image(), 0, 0, kFieldWidth, kFieldHeight, 0, 0);
      WaitSince(aInterval, t);
    }
  field.Refresh();
}

}  // namespace gv
