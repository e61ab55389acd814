/*
 * The Qt side of the action display. Effect pictures are read from file into the effect canvas,
 * and effects play through the field's own DrawEffect while an EffectEndInput watches for input.
 * Texts go through the battle text painter. A field without a picture control falls back to the
 * base class's DrawEffect.
 */
#include "battle/ui/QtActionDisplay.h"

#include "battle/clsGorvBattleField.h"
#include "battle/ui/EffectEndInput.h"
#include "common/ui/PictureBox.h"

namespace gv {

PictureSize QtActionDisplay::LoadEffectPicture(PictureCanvas& aPicEffect, const std::string& aPath) {
  TrueColorImage picture;
  // An unreadable file returns an empty size and leaves the canvas as it was.
  if (!PictureBox::ReadPicture(aPath, picture)) return {};
  if (auto* box = dynamic_cast<PictureBox*>(&aPicEffect)) {
    // The box is resized first so it matches the picture it is given.
    box->resize(picture.Width(), picture.Height());
    box->SetPicture(picture);
  } else {
    aPicEffect.Image() = picture;
  }
  return {picture.Width(), picture.Height()};
}

void QtActionDisplay::ClearEffectPicture(PictureCanvas& aPicEffect) {
  if (auto* box = dynamic_cast<PictureBox*>(&aPicEffect))
    box->ClearPicture();
  else
    aPicEffect.Image() = TrueColorImage{};
}

void QtActionDisplay::DrawEffect(const EffectPlay& play, PictureCanvas& aPicEffect, PictureCanvas& aPicBackUp) {
  // With no picture control there is nothing to draw on, so the base class handles the call.
  if (!field_.vPicControl) {
    ActionDisplay::DrawEffect(play, aPicEffect, aPicBackUp);
    return;
  }
  // The filter lives only for this call; it is removed when DrawEffect returns or the effect is
  // ended early.
  EffectEndInput input(field_.Effects());
  field_.DrawEffect(play.width, play.height, play.left, play.top, play.frames, play.interval, play.times, aPicEffect,
                    aPicBackUp, play.sound);
}

void QtActionDisplay::PrintText(PictureCanvas& target, const std::string& text, std::int32_t x, std::int32_t y,
                                double points, std::uint32_t color) {
  painter_.PrintText(target, text, x, y, points, color);
}

}  // namespace gv
